#pragma once
// The task component as the hub uses it, and its listener.
#include <map>
#include <string>
#include <vector>

#include "control/WynData/IHubComponent.h"
#include "ui/VideoWnd/SmartWndSplitInfo.h"

namespace Wyn {


// Called on the task component's thread.
class ITaskListener {
public:
    virtual ~ITaskListener() = default;
    virtual int OnOpenVideo(const char*, int, int) { return 0; }
    virtual int OnSpliteWindow(SmartWnd_SplitInfo_t) { return 0; }
    virtual int OnSpliteWindow(int) { return 0; }
    virtual int OnRecoverWindow() { return 0; }
    virtual int OnGetPlayWndInfo(int, int*) { return 0; }
    virtual int OnCloseAllWnd() { return 0; }
    virtual int OnTaskNotify(int, int, void*, const char*) { return 0; }
    virtual int OnProjNotify(const char*, int, void*) { return 0; }
};

class IClientInitComponent;

// One entry of a project: a task and its times of day (seconds).
struct ProjTaskEntry {
    int taskId = 0;
    int startTime = 0;
    int endTime = 0;
};

class ITaskComponent : public IHubComponent {
public:
    virtual int SetCapacity(int count) = 0;
    virtual int SetListener(ITaskListener* listener) = 0;
    // Called each time the live view is created.
    virtual int InitLinks(IClientInitComponent* login, IHubComponent* ptz, Pavo::IPavoEntity* entity) = 0;
    // Writes the task list and stores it as "task.xml".
    virtual int SaveTaskList() = 0;

    // Tasks and projects run for a listener (the module's task bridge).
    virtual int DeleteListener(ITaskListener* listener) = 0;
    // Every task of the loaded scheme, by id; -7001 without loaded scheme.
    virtual int GetTaskList(std::map<int, std::string>* tasks) = 0;
    // Empty when there is no such task.
    virtual std::string GetTaskName(int taskId) = 0;
    virtual int StartTask(int taskId, ITaskListener* listener, int flag) = 0;
    virtual int StopTask(ITaskListener* listener, int flag) = 0;
    virtual int PauseTask(ITaskListener* listener) = 0;
    virtual int ResumeTask(ITaskListener* listener) = 0;
    virtual int PauseTaskOrProj(ITaskListener* listener) = 0;
    virtual int ResumeTaskOrProj(ITaskListener* listener) = 0;
    // Id of the task running for the listener, -1 none, -7001 for null.
    virtual int GetRunningTaskId(ITaskListener* listener) = 0;
    // Saves the windows' channels (empty text: free window) as a task file.
    virtual int SaveRealMonitorTask(const char* path, const char* name, int wndCount,
                                    const std::vector<std::string>& channels) = 0;
    virtual int PauseTaskByWndIndex(ITaskListener* listener, int wnd, bool pause) = 0;
    // Appends the project's entries and gives its mode; -7001 for a null name.
    virtual int LoadProjToInfoList(const char* projName, std::vector<ProjTaskEntry>* entries, int* mode) = 0;
    virtual int GetProjNameList(std::vector<std::string>* names) = 0;
    virtual int StartProj(const char* projName, ITaskListener* listener) = 0;
    virtual int StopProj(ITaskListener* listener) = 0;
    // Empty when none runs.
    virtual std::string GetRunningProjName(ITaskListener* listener) = 0;
};

} // namespace Wyn
