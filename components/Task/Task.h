#pragma once
// The task engine: the task and real-monitor documents, the listeners' run
// states and the once-a-second beat that tours the windows and switches the
// projects' tasks.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "components/Task/ITaskComponent.h"
#include "components/Task/ITaskPtz.h"
#include "components/Task/PtzTaskCalls.h"
#include "components/Task/MonitorScheme.h"
#include "components/Task/TaskClock.h"
#include "qbx/DMutex.h"
#include "qbx/DThread.h"
#include "sdk/Src/PavoCBMessage.h"

namespace Pavo {
class IPavoGeneral;
}

namespace Wyn {

class Task : public ITaskComponent, public qbx::DThread {
public:
    // The clock is not owned (null: the system clock). Tests run without the
    // worker thread and call Heartbeat themselves.
    explicit Task(TaskClock* clock = nullptr, bool startWorker = true);
    ~Task() override;

    int Init(IClientInitComponent* pClientInitComponent, IPtzComponent* pPTZ, Pavo::IPavoEntity* entity) override;
    int SetMaxWndNum(int nMaxWnd) override;
    int SetListener(ITaskListener* pListener) override;
    int DeleteListener(ITaskListener* pListener) override;
    int ImportTask(const char* szFile) override;
    int ExportTask(const char* szFile) override;
    int AddTask(const char* szName, int nWindows, const char* szDesp, std::list<Task_Wnd_Info>& windows) override;
    int AddTaskEx(const char* szName, int nWindows, const char* szDesp, Task_Info& info) override;
    int ModifyTask(int taskId, const char* szName, int nWindows, const char* szDesp,
                   std::list<Task_Wnd_Info>& windows) override;
    int ModifyTaskEx(int taskId, const char* szName, int nWindows, const char* szDesp, Task_Info& info) override;
    int LoadTaskToInfoList(int taskId, std::list<Task_Wnd_Info>& windows) override;
    int LoadTaskToInfoListEx(int taskId, Task_Info& info) override;
    int GetTaskList(std::map<int, std::string>& tasks) override;
    int GetTaskListEx(std::map<int, std::string>& tasks, bool* bGetFileSuccess) override;
    std::string GetTaskName(int taskId) override;
    std::string GetTaskDesp(int taskId) override;
    int GetProjCurTaskId(ITaskListener* pListener, std::string projName) override;
    int GetProjRunningTaskId(ITaskListener* pListener, std::string projName) override;
    int StartTask(int taskId, ITaskListener* pListener, const char* projName) override;
    int StopTask(ITaskListener* pListener, const char* projName) override;
    int PauseTask(ITaskListener* pListener) override;
    int ResumeTask(ITaskListener* pListener) override;
    int PauseTaskOrProj(ITaskListener* pListener) override;
    int ResumeTaskOrProj(ITaskListener* pListener) override;
    int DeleteTask(int taskId) override;
    int GetRunningTaskId(ITaskListener* pListener) override;
    int GetRunningTaskList(std::vector<int>& taskIds) override;
    int UnInit() override;
    int SaveTaskToServer() override;
    int ReloadTask() override;
    WndSchemeMap& GetWndSchemeMap() override;
    int SaveWndScheme() override;
    int SetWndSchemeState(std::string taskName, bool bOn) override;
    int SetCurWndScheme(const WndSchemeList& steps) override;
    int SaveRealMonitorTask(const char* szSavePath, const char* szName, int nWindows, Task_Info& info) override;
    int StartRealMonitorTask(const char* szFile, int taskId, ITaskListener* pListener) override;
    int PauseTaskByWndIndex(ITaskListener* pListener, int wndIndex, bool bPause) override;
    int AddProject(const char* szName, std::list<Proj_ITask_Info>& items, int mode) override;
    int ModifyProject(const char* szName, std::list<Proj_ITask_Info>& items) override;
    int DelProject(const char* szName) override;
    int LoadProjToInfoList(const char* szName, std::list<Proj_ITask_Info>& items, int& mode) override;
    int GetProjList(std::list<std::string>& names) override;
    int StartProj(std::string projName, ITaskListener* pListener) override;
    int StopProj(ITaskListener* pListener) override;
    int GetRunningProjList(std::list<std::string>& names) override;
    std::string GetRunningProjName(ITaskListener* pListener) override;

    // Only the engine calls it.
    virtual int ModifyRealMonitorTask(int taskId, int nWindows, Task_Info& info);

    // The preset calls of the tour (none: no presets are called); not owned.
    void SetPtzCalls(ITaskPtz* ptz);
    // One beat: project timing, then the tours. Always 0.
    int Heartbeat() override;
    // The answers of the general module (owner files), on the SDK's thread.
    static int OnSdkMessage(int reserved, Pavo::PavoCBMessage* msg, void* user);
    void HandleSdkMessage(Pavo::PavoCBMessage* msg);
    // Path of the local task file; empty in platform mode.
    std::string TaskFile() const;

private:
    struct RunState {
        std::vector<uint32_t> switchTicks;
        std::vector<XmlChannel*> current;
        std::unique_ptr<XmlTask> runningTask;
        std::unique_ptr<XmlTask> runningRealMonitor;
        bool taskRunning = false;
        bool projStep = false; // the running task was started as a project's step
        std::unique_ptr<XmlProject> runningProj;
        bool projRunning = false;
    };
    struct ProjPlan {
        int nextIndex = 0;
        std::vector<Proj_ITask_Info> entries;
        uint32_t startSecond = 0;
    };
    typedef std::map<ITaskListener*, RunState> ListenerMap;

    int CheckName(const char* op, const char* szName);
    void ApplySplit(XmlTask* task, const SmartWnd_SplitInfo_t& split);
    int StoreWindows(XmlTask* task, int nWindows, Task_Info& info);
    int RewriteTask(XmlTask* task, int nWindows, Task_Info& info);
    void ConsumeItems(XmlProject* project, std::list<Proj_ITask_Info>& items);
    void LayOut(ITaskListener* listener, const XmlTask* task, int wndCount);
    void ResetWindows(RunState& state);
    void NotifyTask(int taskId, int type, void* user, const char* projName);
    void NotifyProj(const char* projName, int type, void* user);
    void BuildPlan(ITaskListener* listener, const XmlProject* project);
    void ProjectBeat(ITaskListener* listener, RunState& state, int now);
    void TourBeat(ITaskListener* listener, RunState& state, uint32_t tick);
    void ShowPreset(const XmlChannel* channel, int right);
    bool SchemeOn(const std::string& taskName) const;
    void UploadDocument();
    void ReadWndScheme(const char* text, size_t length);
    std::string LocalTaskFile() const;
    void LoadLocalFile();

    TaskClock* m_clock;
    qbx::DMutex m_docLock;
    qbx::DMutex m_listenerLock;
    qbx::DMutex m_planLock;
    std::unique_ptr<MonitorScheme> m_pMonitorScheme;
    std::unique_ptr<MonitorScheme> m_pRealMonitorInfo;
    std::string m_strTaskFile;
    bool m_localFileUnreadable = false;
    Pavo::IPavoGeneral* m_pIPavoGeneral = nullptr;
    IClientInitComponent* m_clientInit = nullptr;
    IPtzComponent* m_ptz = nullptr;
    ITaskPtz* m_ptzCalls = nullptr;
    PtzTaskCalls m_ptzComponentCalls; // the calls through the PTZ component given to Init
    bool m_fileArrived = false;
    bool m_platformFileUnreadable = false;
    ListenerMap m_listeners;
    std::vector<int> m_pausedWnds;
    int m_maxWnd = 36;
    WndSchemeMap m_wndSchemes;
    std::map<std::string, bool> m_schemeStates;
    WndSchemeList m_curSteps;
    int m_curStepIndex = -1;
    uint32_t m_stepStartTick = 0;
    std::map<ITaskListener*, Proj_ITask_Info> m_projCursors;
    std::map<ITaskListener*, ProjPlan> m_projPlans;
};

} // namespace Wyn
