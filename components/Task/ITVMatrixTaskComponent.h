#pragma once
// The TV-wall task component: the platform's TV walls, the current wall with
// its layout, screens, tasks and projects, sends to the wall's decoders,
// locks, and the listeners that hear the platform's answers.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "components/Task/TVWallTaskRecords.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IClientInitComponent;
class IDeviceInfoComponent;

// Listener of the TV-wall task component; called on the SDK's callback
// thread with the component's listener mutex held.
class IMatrixTaskListener {
public:
    virtual ~IMatrixTaskListener() = default;
    // An answer or notice of command id was handled for the current wall.
    virtual int TaskNotify(int cmd, int result, int sequence, int wallId) = 0;
    // kind 0 usable, 1 changed, 2 removed, 3 no longer usable.
    virtual int NotifyTVWallInfo(int kind, int wallId) = 0;
    virtual int LockTvwallResult(int, int, const char*, int, int) { return 0; }
    virtual int NotifyLockTvwall(int, int, int, const char*) { return 0; }
    // kind 0 added, 1 changed, 2 deleted.
    virtual int TaskUpdateNotify(int, int, int) { return 0; }
    virtual int UpdateTVWallInfo(int) { return 0; }
    virtual int UpdateTVTaskInfo(int, int) { return 0; }
};

// A stored task of the current wall as the task list gives it.
struct TVWallTaskRef {
    int id = 0;
    std::string name;
    std::string desc;
    int online = 0;
    std::list<std::string> texts;
};

struct TVWallLockParam {
    int wallId = 0;
    int lockFlag = 0; // 1 lock, 0 unlock
    int retainTime = 0;
};

// A screen switched on or off: the decoder, the screen, the on flag, the wall.
struct TVWallScreenPowerInfo {
    std::string decoderId;
    int screenId = 0;
    int on = 0;
    int wallId = 0;
};

// One item of a plan: relative-time {task, 0, 0, stay}, fixed-time
// {task, begin, end, 0} (seconds since midnight), the leave task {task, 0, 0, 0} last.
struct TVWallPlanItem {
    int32_t taskId = 0;
    int32_t beginTime = 0;
    int32_t endTime = 0;
    int32_t stayTime = 0;
};

// Starts a plan on a wall; the plan dialog sends {0, wall, 0, 0, name, -1, 0, 0, 0}.
struct PlanRunRequest {
    int kind = 0;
    int wallId = 0;
    int screenId = 0;
    int value = 0;
    std::string planName;
    int extra[4] = {-1, 0, 0, 0};
};

struct TVWallFrameParam {
    std::string decoderId;
    int wallId = 0;
    int screenId = 0;
    int wndIndex = 0;
    int target = 0; // screen id of a combined screen, else the decoder output
    int combined = 0;
    int add = 0;
};

class ITVMatrixTaskComponent {
public:
    virtual ~ITVMatrixTaskComponent() = default;
    virtual int Init(IClientInitComponent* login, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) = 0;
    virtual int AddListener(IMatrixTaskListener* listener) = 0;
    virtual int SetListener(IMatrixTaskListener* listener) = 0;
    virtual int DelListener(IMatrixTaskListener* listener) = 0;
    virtual int LoadSchemeFile(const char* path) = 0;
    virtual int SaveSchemeFile(const char* path) = 0;
    // The new task id; -1 when it cannot be stored, -2 without a screen with
    // a decoder, -7602 for a name that gives no owner-file name.
    virtual int AddTask(const char* name, int tvWallCfgId, const char* desc, IMatrixTaskListener* sender) = 0;
    virtual int ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* sender) = 0;
    virtual int ModifyTask(int taskId) = 0;
    virtual int CheckTaskName(const char* name) = 0;
    virtual int GetTaskList(std::list<TVWallTaskRef>& tasks) = 0;
    virtual int LoadTaskToWndInfo(int taskId) = 0;
    // The window work set: Get adds its entries to the maps, Set replaces it; -1 for a missing map.
    virtual int GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens) = 0;
    virtual int SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens) = 0;
    virtual int GetTVWallList() = 0;
    // Id and name of every usable wall (stat and right not 0), in id order; their count.
    virtual int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) = 0;
    virtual int BuildScreenInfo() = 0;
    virtual int SelectTVWall(int wallId) = 0;
    virtual int SetScreenInfo(const TVWallScreenMap* screens) = 0;
    virtual int GetScreenInfo(TVWallScreenMap* screens) = 0;
    // The names the editor's screens use for the two reads above: the current
    // wall's screens, and the current task's windows and screen layouts.
    int GetWallScreens(TVWallScreenMap* screens) { return GetScreenInfo(screens); }
    int GetTVWallTaskInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens)
    {
        return GetWndInfo(channels, screens);
    }
    virtual int GetTaskTVWallCfgId(int taskId) = 0;
    virtual std::string GetTaskName(int taskId) = 0;
    virtual std::string GetTaskDesc(int taskId) = 0;
    virtual bool IsTaskOnlineSend(int taskId) = 0;
    // The request result; 0 when nothing was sent, -1 on failure, -2 when no screen has a decoder.
    virtual int SendTaskToMatrix(const TVWallSendParam& param) = 0;
    virtual int DeleteTask(int taskId, IMatrixTaskListener* sender) = 0;
    virtual int DeleteInvalidTasks(bool byConfig, int configId) = 0;
    virtual int GetSchemeFile() = 0;
    virtual int GetLastSendTaskId() = 0;
    virtual int GetTVWallName(int wallId, std::string& name) = 0;
    virtual int UnInit() = 0;
    // Switches a screen on or off; the request names the screen's decoder
    // output. The platform module's result, -1 without it or for a null record.
    virtual int PowerControl(const TVWallScreenPowerInfo* info) = 0;
    virtual int GetTaskListFromServer(int wallId) = 0;
    virtual int GetTaskInfoFromServer(int wallId, int taskId) = 0;
    virtual int SetScreenState(int screenId, int ignored, bool enabled, bool online, int maxWndNum) = 0;
    // Tells the decoder devId the port a playback reaches it on and its
    // speed (1.0 normal): 0 when sent, -1 without TV-wall module, for a
    // null or empty id, or when the request could not be sent.
    virtual int SetPlayPort(const char* devId, int port, float speed) = 0;
    // Windows per screen of a decoder type, replacing the rule of the same key; 0.
    virtual int SetDevTypeWndNum(int deviceType, const TVWallDevWndRule& rule) = 0;
    virtual int SetConnType(bool viaPlatform) = 0;
    // The instant-playback setting: kept as the connection type (2 set, -1 not); the derived value.
    virtual int SetInstantPlayback(bool on) = 0;
    virtual void SetFourWndLimit(bool flag) = 0;
    virtual bool IsTVWallLocked(int wallId) = 0;
    virtual int SetLock(const TVWallLockParam& param) = 0;
    virtual bool IsLockRequested(int wallId, int lockFlag) = 0;
    // Plans of the current wall, over its one project store. AddProject: 0,
    // -7600 for a name of 64 bytes or more, -7602 for a blank name, -7603 when
    // the name is taken, -7001 without a name or without plan data.
    virtual int AddProject(const char* name, std::list<TVWallPlanItem>& items, int type) = 0;
    // 0, -7001 for a missing or unknown name.
    virtual int ModifyProject(const char* name, std::list<TVWallPlanItem>& items, int type) = 0;
    // 0, -1 for an unknown name, -7001 for a null name.
    virtual int DeleteProject(const char* name) = 0;
    // Sends the plan with its tasks and records it as running; -1 without plan data.
    virtual int SendProjectToMatrix(const PlanRunRequest* request) = 0;
    // Appends the plan's items; 0 for a name and a list (none found: nothing appended), -1 otherwise.
    virtual int GetProjectEntries(const char* name, std::list<TVWallPlanItem>* items) = 0;
    // Plan name to kind (0 fixed time, 1 relative time); -1 for a null map.
    virtual int GetProjectList(std::map<std::string, int>* plans) = 0;
    // Asks the platform for the wall's plan file "tvwallProj_<wall>.xml" (answer: command 11); 0.
    virtual int GetProjectFile(int wallId) = 0;
    virtual int GetTaskWndLayout(int taskId, TVWallScreenWndMap* screens) = 0;
    virtual int GetCurrentTask() = 0;
    virtual int GetCurrentTaskId(int wallId, int* taskId) = 0;
    // The plan recorded as running on the wall, name left as it was when none; 0.
    virtual int GetCurrentProjectName(int wallId, std::string& name) = 0;
    virtual bool IsTaskInProject(int wallId, int taskId) = 0;
    virtual int AddScreenFrame(const TVWallFrameParam& param) = 0;
    virtual int NotifyTVWallUpdate(int value, IMatrixTaskListener* sender) = 0;
    virtual int NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* sender) = 0;
    // Appends the ids of the screens with a decoder, ascending; the number appended.
    virtual int GetScreenIdList(std::vector<int>& ids) = 0;
};

} // namespace Wyn
