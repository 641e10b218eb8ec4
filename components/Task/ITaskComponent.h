#pragma once
// The task component: monitor tasks and projects, stored in the user's task
// file and run in the video grids of its listeners.
//
// Texts are NUL-terminated UTF-8. Results: 0 success, -7001 missing argument,
// missing object, unregistered listener or failed look-up, -7600 name too
// long, -7601 description too long, -7602 name empty or only blanks, -7603
// name already used.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "components/Task/ITaskListener.h"
#include "components/Task/TaskRecords.h"
#include "hub/ComponentResult.h"

namespace Pavo {
class IPavoEntity;
}

namespace Wyn {

class IClientInitComponent;
class IPtzComponent;

enum TaskResult {
    TASK_ERR_FAILED = COMP_BAD_ARGUMENT,
    TASK_ERR_NAME_TOO_LONG = -7600,
    TASK_ERR_DESP_TOO_LONG = -7601,
    TASK_ERR_NAME_EMPTY = -7602,
    TASK_ERR_NAME_USED = -7603,
};

class ITaskComponent {
public:
    virtual ~ITaskComponent() = default;

    // Platform mode with an entity ("task.xml" and "wndscheme.xml" are
    // requested), local mode without. May be called again.
    virtual int Init(IClientInitComponent* pClientInitComponent, IPtzComponent* pPTZ, Pavo::IPavoEntity* entity) = 0;
    // Window capacity of every listener's grid (36 at first).
    virtual int SetMaxWndNum(int nMaxWnd) = 0;
    // Registers a grid; a second call resets its run state.
    virtual int SetListener(ITaskListener* pListener) = 0;
    virtual int DeleteListener(ITaskListener* pListener) = 0;

    // Replaces the task document by a file; the load result.
    virtual int ImportTask(const char* szFile) = 0;
    virtual int ExportTask(const char* szFile) = 0;
    // The windows are consumed.
    virtual int AddTask(const char* szName, int nWindows, const char* szDesp, std::list<Task_Wnd_Info>& windows) = 0;
    virtual int AddTaskEx(const char* szName, int nWindows, const char* szDesp, Task_Info& info) = 0;
    virtual int ModifyTask(int taskId, const char* szName, int nWindows, const char* szDesp,
                           std::list<Task_Wnd_Info>& windows) = 0;
    // Null szName or szDesp keeps the stored one.
    virtual int ModifyTaskEx(int taskId, const char* szName, int nWindows, const char* szDesp, Task_Info& info) = 0;
    // Appends the task's windows.
    virtual int LoadTaskToInfoList(int taskId, std::list<Task_Wnd_Info>& windows) = 0;
    // Fills split (count -1 when none) and windows.
    virtual int LoadTaskToInfoListEx(int taskId, Task_Info& info) = 0;
    // Inserts (id, name) of every task; present keys keep their value.
    virtual int GetTaskList(std::map<int, std::string>& tasks) = 0;
    // Also tells whether the platform's task file has arrived.
    virtual int GetTaskListEx(std::map<int, std::string>& tasks, bool* bGetFileSuccess) = 0;
    virtual std::string GetTaskName(int taskId) = 0;
    virtual std::string GetTaskDesp(int taskId) = 0;
    // Task id of the listener's current entry of that project; -1.
    virtual int GetProjCurTaskId(ITaskListener* pListener, std::string projName) = 0;
    // Id of the task that project projName shows on the listener now; -1 when
    // it runs no such task, for a null listener or an empty name.
    virtual int GetProjRunningTaskId(ITaskListener* pListener, std::string projName) = 0;

    // projName may be null.
    virtual int StartTask(int taskId, ITaskListener* pListener, const char* projName) = 0;
    virtual int StopTask(ITaskListener* pListener, const char* projName) = 0;
    virtual int PauseTask(ITaskListener* pListener) = 0;
    virtual int ResumeTask(ITaskListener* pListener) = 0;
    virtual int PauseTaskOrProj(ITaskListener* pListener) = 0;
    virtual int ResumeTaskOrProj(ITaskListener* pListener) = 0;
    virtual int DeleteTask(int taskId) = 0;
    // The listener's running task id; -1 none; -7001 for an unknown listener.
    virtual int GetRunningTaskId(ITaskListener* pListener) = 0;
    virtual int GetRunningTaskList(std::vector<int>& taskIds) = 0;
    virtual int UnInit() = 0;

    // Uploads the task document as "task.xml" (platform mode).
    virtual int SaveTaskToServer() = 0;
    virtual int ReloadTask() = 0;
    virtual WndSchemeMap& GetWndSchemeMap() = 0;
    virtual int SaveWndScheme() = 0;
    virtual int SetWndSchemeState(std::string taskName, bool bOn) = 0;
    virtual int SetCurWndScheme(const WndSchemeList& steps) = 0;

    // Stores the windows as task szName of the real-monitor document and
    // writes that document to szSavePath.
    virtual int SaveRealMonitorTask(const char* szSavePath, const char* szName, int nWindows, Task_Info& info) = 0;
    // Reads such a file and shows its task once in the listener's grid.
    virtual int StartRealMonitorTask(const char* szFile, int taskId, ITaskListener* pListener) = 0;
    virtual int PauseTaskByWndIndex(ITaskListener* pListener, int wndIndex, bool bPause) = 0;

    // The entries are consumed.
    virtual int AddProject(const char* szName, std::list<Proj_ITask_Info>& items, int mode) = 0;
    virtual int ModifyProject(const char* szName, std::list<Proj_ITask_Info>& items) = 0;
    virtual int DelProject(const char* szName) = 0;
    // Appends the entries and writes the mode; 0 also for an unknown name.
    virtual int LoadProjToInfoList(const char* szName, std::list<Proj_ITask_Info>& items, int& mode) = 0;
    virtual int GetProjList(std::list<std::string>& names) = 0;
    virtual int StartProj(std::string projName, ITaskListener* pListener) = 0;
    virtual int StopProj(ITaskListener* pListener) = 0;
    virtual int GetRunningProjList(std::list<std::string>& names) = 0;
    // "" when none.
    virtual std::string GetRunningProjName(ITaskListener* pListener) = 0;
};

} // namespace Wyn
