#pragma once
// The TV-wall task component: the platform's TV-wall list, the current wall
// with its layout, screens, tasks and projects, the window work set of the
// task being edited, sends, locks, and the platform's answers turned into
// listener calls.
#include <list>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/Task/TVWallLayoutXml.h"
#include "components/Task/TVWallScheme.h"
#include "hub/IHubComponent.h"
#include "qbx/DMutex.h"

namespace Pavo {
class IPavoGeneral;
class IPavoTvWall;
class PavoCBMessage;
} // namespace Pavo

namespace Wyn {

struct TVWallListItem {
    int dbid = 0;
    std::string name;
    std::string orgCode;
    int stat = 0;
    int right = 0;
    int version = 0;
};

struct TVWallTaskBrief {
    int id = 0;
    std::string name; // at most 63 bytes
    std::string desc; // at most 255 bytes
};

struct TVWallCurrentTask {
    int TvWallID = -1;
    int Type = -1; // 0 a task runs, 1 a project runs
    int TaskID = -1;
    std::string ProjName;
};

struct TVWallLockStamp {
    int wallId = 0;
    int64_t lockTime = 0; // seconds since 1970
};

// How a decoder reaches a channel's stream.
struct TVWallChnlAccess {
    std::string ip;
    int port = 0;
    std::string username;
    std::string password;
    int channelNum = 0;
};

// The owner-file name of a task: the name with \ / : * ? " < > | and control
// characters replaced by '_', at most 255 bytes; empty when nothing usable is left.
std::string TVWallTaskFileName(const std::string& name);

class TVMatrixTask : public IHubComponent, public ITVMatrixTaskComponent {
public:
    TVMatrixTask();
    ~TVMatrixTask() override;

    // The hub's components: login, entity and device information initialise it.
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(IClientInitComponent* login, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int AddListener(IMatrixTaskListener* listener) override;
    int SetListener(IMatrixTaskListener* listener) override { return AddListener(listener); }
    int DelListener(IMatrixTaskListener* listener) override;
    int LoadSchemeFile(const char* path) override;
    int SaveSchemeFile(const char* path) override;
    int AddTask(const char* name, int tvWallCfgId, const char* desc, IMatrixTaskListener* sender) override;
    int ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* sender) override;
    int ModifyTask(int taskId) override;
    int CheckTaskName(const char* name) override;
    int GetTaskList(std::list<TVWallTaskRef>& tasks) override;
    int LoadTaskToWndInfo(int taskId) override;
    int GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens) override;
    int SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens) override;
    int GetTVWallList() override;
    int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override;
    int BuildScreenInfo() override;
    int SelectTVWall(int wallId) override;
    int SetScreenInfo(const TVWallScreenMap* screens) override;
    int GetScreenInfo(TVWallScreenMap* screens) override;
    int GetTaskTVWallCfgId(int taskId) override;
    std::string GetTaskName(int taskId) override;
    std::string GetTaskDesc(int taskId) override;
    bool IsTaskOnlineSend(int taskId) override;
    int SendTaskToMatrix(const TVWallSendParam& param) override;
    int DeleteTask(int taskId, IMatrixTaskListener* sender) override;
    int DeleteInvalidTasks(bool byConfig, int configId) override;
    int GetSchemeFile() override;
    int GetLastSendTaskId() override { return m_lastSendTaskId; }
    int GetTVWallName(int wallId, std::string& name) override;
    int UnInit() override;
    int PowerControl(const TVWallScreenPowerInfo* info) override;
    int GetTaskListFromServer(int wallId) override;
    int GetTaskInfoFromServer(int wallId, int taskId) override;
    int SetScreenState(int screenId, int ignored, bool enabled, bool online, int maxWndNum) override;
    int SetPlayPort(const char* devId, int port, float speed) override;
    int SetDevTypeWndNum(int deviceType, const TVWallDevWndRule& rule) override;
    int SetConnType(bool viaPlatform) override;
    int SetInstantPlayback(bool on) override { return SetConnType(on); }
    void SetFourWndLimit(bool flag) override { m_fourWndLimit = flag; }
    bool IsTVWallLocked(int wallId) override;
    int SetLock(const TVWallLockParam& param) override;
    bool IsLockRequested(int wallId, int lockFlag) override;
    int AddProject(const char* name, std::list<TVWallPlanItem>& entries, int type) override;
    int ModifyProject(const char* name, std::list<TVWallPlanItem>& entries, int type) override;
    int DeleteProject(const char* name) override;
    int SendProjectToMatrix(const PlanRunRequest* request) override;
    int GetProjectEntries(const char* name, std::list<TVWallPlanItem>* entries) override;
    int GetProjectList(std::map<std::string, int>* projects) override;
    int GetProjectFile(int wallId) override;
    int GetTaskWndLayout(int taskId, TVWallScreenWndMap* screens) override;
    int GetCurrentTask() override;
    int GetCurrentTaskId(int wallId, int* taskId) override;
    int GetCurrentProjectName(int wallId, std::string& name) override;
    bool IsTaskInProject(int wallId, int taskId) override;
    int AddScreenFrame(const TVWallFrameParam& param) override;
    int NotifyTVWallUpdate(int value, IMatrixTaskListener* sender) override;
    int NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* sender) override;
    int GetScreenIdList(std::vector<int>& ids) override;

    // A copy of the current wall from its layout document; none before the layout arrived.
    std::unique_ptr<TVWall_Info> GetCurrentWallLayout();

    int CurrentWall();
    int CurrentTaskId();
    int NextTaskId();
    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    // The answers and notices of the TV-wall commands (8, 11, 12, 602 to 649).
    int DealWithMsg(Pavo::PavoCBMessage* msg);
    // A copy of a scheme made by printing and reading back; empty when too long.
    static std::unique_ptr<TVWallScheme> CloneScheme(TVWallScheme& source);
    // Prints the scheme for each online decoder and sends it with the
    // param's fields: the last send's result, 0 when nothing was sent, -1
    // without device information or for a print longer than 1 MiB.
    static int SendSchemeToDecoders(TVWallScheme& scheme, const MapToTvWallParam& param,
                                    IDeviceInfoComponent* deviceInfo, Pavo::IPavoTvWall* tvWall);
    // Test access to the task scheme and the project scheme.
    TVWallScheme& TaskScheme() { return *m_taskScheme; }
    TVWallScheme& ProjectScheme() { return *m_projScheme; }

private:
    // Calls f on every listener but the sender, under the listener mutex.
    template <class F>
    void ForListeners(IMatrixTaskListener* sender, F f)
    {
        qbx::DMutexGuard guard(m_listenerLock);
        for (IMatrixTaskListener* l : m_listeners)
            if (l != sender)
                f(l);
    }
    void Notify(int cmd, int result, int sequence);
    // Answers (TVMatrixTaskAnswers.cpp).
    void OnWallChange(Pavo::PavoCBMessage* msg);
    void OnTaskInfo(Pavo::PavoCBMessage* msg, bool& notify);
    void OnLockAnswer(Pavo::PavoCBMessage* msg);
    void OnCurrentTasks(Pavo::PavoCBMessage* msg);
    void OnTaskMissing(Pavo::PavoCBMessage* msg);
    // Screens (TVMatrixTaskScreens.cpp).
    TVWallScreenCfg PlainScreen(const TVWallScreen_t& s);
    TVWallScreenCfg CombinedScreen(TVWallScreen_Info& s);
    bool DevTypeRule(int deviceType, int key, int& wndNum) const;
    bool ScreenMatches(const TVWallTaskScreen_t& t, TVWallScreenWnds& out);
    // A task screen that matches a wall screen, its windows when it shows them.
    struct LaidScreen {
        int id = 0;
        TVWallTaskScreen_Info* screen = nullptr;
        TVWallScreenWnds wnds;
    };
    // Makes windows hold the first wndNum windows of screen (none without one),
    // keeping the nodes of the ids that stay; subs is room for the windows.
    static void LayWindows(TVWallTaskScreen_Info* screen, int wndNum, std::vector<TVWallSubTv_Info*>& subs,
                           std::map<int, TVWallSubTv_t>& windows);
    // Saving and sending (TVMatrixTaskSave.cpp).
    int UploadTaskFile();
    int GetScreenDesc(int screenId, TVWallTaskScreen_t& desc);
    int SaveTVWallTask(TVWallTask_Info* task, TVWallScheme* target, int sendMode);
    int SaveTVWallTaskSingleScreen(TVWallTask_Info* task, TVWallScheme* target, int screenId, int wndId);
    void AddWindowChannel(TVWallSubTv_Info& window, const TVWallChannel_t& c, TVWallScheme* target, int visitorMode,
                          bool sending);
    int TrackIdOf(const TVWallChannel_t& c, int& subStream);
    bool GetChnlAccess(const TVWallChannel_t& c, TVWallChnlAccess& access);
    // Fills the external channels' logins from the device information.
    static void FillLogins(TVWallScheme& scheme, IDeviceInfoComponent* deviceInfo);
    int WallVersion(int wallId, bool& listed);
    // The record to the TV-wall module's send-to-wall operation; -1 without it.
    static int MapToTvWall(Pavo::IPavoTvWall* tvWall, const MapToTvWallParam& p);
    static void FillFromScreen(MapToTvWallParam& p, const TVWallTaskScreen_t& screen);
    void SetCurrentTaskRecord(int wallId, const TVWallCurrentTask& record);
    // Projects (TVMatrixTaskProjects.cpp).
    int UploadProjectFile(const char* name, int kind);
    int FillProject(TVWallProject_Info* project, const char* name, std::list<TVWallPlanItem>& entries, int type);

    IDeviceInfoComponent* m_deviceInfo = nullptr;
    std::unique_ptr<TVWallScheme> m_taskScheme;
    qbx::DMutex m_schemeLock;
    int m_lastSendTaskId = 0;
    qbx::DMutex m_listenerLock;
    std::set<IMatrixTaskListener*> m_listeners;
    IClientInitComponent* m_login = nullptr;
    TVWallWndChannelMap m_wndChannels;
    TVWallScreenWndMap m_mapBandOprTaskInfo;
    qbx::DMutex m_wndLock;
    TVWallScreenMap m_screens;
    std::map<int, TVWallListItem> m_walls;
    qbx::DMutex m_wallLock;
    Pavo::IPavoGeneral* m_general = nullptr;
    Pavo::IPavoTvWall* m_tvWall = nullptr;
    std::vector<TVWallTaskBrief> m_tasks;
    TVWallLayoutXml m_layout;
    int m_currentWall = 0;
    int m_currentTask = 0;
    int m_nextTaskId = 1;
    qbx::DMutex m_taskLock;
    std::multimap<int, TVWallDevWndRule> m_devRules;
    bool m_viaPlatform = false;
    int m_connType = -1;
    bool m_fourWndLimit = false;
    std::list<TVWallLockStamp> m_lockedWalls;
    qbx::DMutex m_lockedLock;
    std::map<int, int> m_lockRequests;
    qbx::DMutex m_lockReqLock;
    std::map<int, std::unique_ptr<TVWallScheme>> m_taskCache;
    qbx::DMutex m_cacheLock;
    std::unique_ptr<TVWallScheme> m_projScheme;
    qbx::DMutex m_projectLock;
    qbx::DMutex m_currentLock;
    std::map<int, TVWallCurrentTask> m_currentTasks;
};

} // namespace Wyn
