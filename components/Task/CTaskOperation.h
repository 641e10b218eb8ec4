#pragma once
// The task component as the hub holds it: the interface over the holder's
// engine. Detach uninitialises the engine; deletion destroys it.
#include "components/Task/CTaskInstance.h"
#include "components/Task/ITaskComponent.h"
#include "hub/IHubComponent.h"

namespace Wyn {

class CTaskOperation : public ITaskComponent, public IHubComponent {
public:
    int Attach(const HubComponents& hub) override;
    void Detach() override;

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

private:
    Task* Engine() { return m_instance.CreateTaskInstance(); }

    CTaskInstance m_instance;
};

} // namespace Wyn
