#include "components/Task/CTaskOperation.h"

#include "components/Task/Task.h"

namespace Wyn {

int CTaskOperation::Attach(const HubComponents&)
{
    return Engine() ? 0 : -1;
}

void CTaskOperation::Detach()
{
    Engine()->UnInit();
}

int CTaskOperation::Init(IClientInitComponent* pClientInitComponent, IPtzComponent* pPTZ, Pavo::IPavoEntity* entity)
{
    return Engine()->Init(pClientInitComponent, pPTZ, entity);
}

int CTaskOperation::SetMaxWndNum(int nMaxWnd)
{
    return Engine()->SetMaxWndNum(nMaxWnd);
}

int CTaskOperation::SetListener(ITaskListener* pListener)
{
    return Engine()->SetListener(pListener);
}

int CTaskOperation::DeleteListener(ITaskListener* pListener)
{
    return Engine()->DeleteListener(pListener);
}

int CTaskOperation::ImportTask(const char* szFile)
{
    return Engine()->ImportTask(szFile);
}

int CTaskOperation::ExportTask(const char* szFile)
{
    return Engine()->ExportTask(szFile);
}

int CTaskOperation::AddTask(const char* szName, int nWindows, const char* szDesp, std::list<Task_Wnd_Info>& windows)
{
    return Engine()->AddTask(szName, nWindows, szDesp, windows);
}

int CTaskOperation::AddTaskEx(const char* szName, int nWindows, const char* szDesp, Task_Info& info)
{
    return Engine()->AddTaskEx(szName, nWindows, szDesp, info);
}

int CTaskOperation::ModifyTask(int taskId, const char* szName, int nWindows, const char* szDesp,
                               std::list<Task_Wnd_Info>& windows)
{
    return Engine()->ModifyTask(taskId, szName, nWindows, szDesp, windows);
}

int CTaskOperation::ModifyTaskEx(int taskId, const char* szName, int nWindows, const char* szDesp, Task_Info& info)
{
    return Engine()->ModifyTaskEx(taskId, szName, nWindows, szDesp, info);
}

int CTaskOperation::LoadTaskToInfoList(int taskId, std::list<Task_Wnd_Info>& windows)
{
    return Engine()->LoadTaskToInfoList(taskId, windows);
}

int CTaskOperation::LoadTaskToInfoListEx(int taskId, Task_Info& info)
{
    return Engine()->LoadTaskToInfoListEx(taskId, info);
}

int CTaskOperation::GetTaskList(std::map<int, std::string>& tasks)
{
    return Engine()->GetTaskList(tasks);
}

int CTaskOperation::GetTaskListEx(std::map<int, std::string>& tasks, bool* bGetFileSuccess)
{
    return Engine()->GetTaskListEx(tasks, bGetFileSuccess);
}

std::string CTaskOperation::GetTaskName(int taskId)
{
    return Engine()->GetTaskName(taskId);
}

std::string CTaskOperation::GetTaskDesp(int taskId)
{
    return Engine()->GetTaskDesp(taskId);
}

int CTaskOperation::GetProjCurTaskId(ITaskListener* pListener, std::string projName)
{
    return Engine()->GetProjCurTaskId(pListener, projName);
}

int CTaskOperation::GetProjRunningTaskId(ITaskListener* pListener, std::string projName)
{
    return Engine()->GetProjRunningTaskId(pListener, projName);
}

int CTaskOperation::StartTask(int taskId, ITaskListener* pListener, const char* projName)
{
    return Engine()->StartTask(taskId, pListener, projName);
}

int CTaskOperation::StopTask(ITaskListener* pListener, const char* projName)
{
    return Engine()->StopTask(pListener, projName);
}

int CTaskOperation::PauseTask(ITaskListener* pListener)
{
    return Engine()->PauseTask(pListener);
}

int CTaskOperation::ResumeTask(ITaskListener* pListener)
{
    return Engine()->ResumeTask(pListener);
}

int CTaskOperation::PauseTaskOrProj(ITaskListener* pListener)
{
    return Engine()->PauseTaskOrProj(pListener);
}

int CTaskOperation::ResumeTaskOrProj(ITaskListener* pListener)
{
    return Engine()->ResumeTaskOrProj(pListener);
}

int CTaskOperation::DeleteTask(int taskId)
{
    return Engine()->DeleteTask(taskId);
}

int CTaskOperation::GetRunningTaskId(ITaskListener* pListener)
{
    return Engine()->GetRunningTaskId(pListener);
}

int CTaskOperation::GetRunningTaskList(std::vector<int>& taskIds)
{
    return Engine()->GetRunningTaskList(taskIds);
}

int CTaskOperation::UnInit()
{
    return Engine()->UnInit();
}

int CTaskOperation::SaveTaskToServer()
{
    return Engine()->SaveTaskToServer();
}

int CTaskOperation::ReloadTask()
{
    return Engine()->ReloadTask();
}

WndSchemeMap& CTaskOperation::GetWndSchemeMap()
{
    return Engine()->GetWndSchemeMap();
}

int CTaskOperation::SaveWndScheme()
{
    return Engine()->SaveWndScheme();
}

int CTaskOperation::SetWndSchemeState(std::string taskName, bool bOn)
{
    return Engine()->SetWndSchemeState(taskName, bOn);
}

int CTaskOperation::SetCurWndScheme(const WndSchemeList& steps)
{
    return Engine()->SetCurWndScheme(steps);
}

int CTaskOperation::SaveRealMonitorTask(const char* szSavePath, const char* szName, int nWindows, Task_Info& info)
{
    return Engine()->SaveRealMonitorTask(szSavePath, szName, nWindows, info);
}

int CTaskOperation::StartRealMonitorTask(const char* szFile, int taskId, ITaskListener* pListener)
{
    return Engine()->StartRealMonitorTask(szFile, taskId, pListener);
}

int CTaskOperation::PauseTaskByWndIndex(ITaskListener* pListener, int wndIndex, bool bPause)
{
    return Engine()->PauseTaskByWndIndex(pListener, wndIndex, bPause);
}

int CTaskOperation::AddProject(const char* szName, std::list<Proj_ITask_Info>& items, int mode)
{
    return Engine()->AddProject(szName, items, mode);
}

int CTaskOperation::ModifyProject(const char* szName, std::list<Proj_ITask_Info>& items)
{
    return Engine()->ModifyProject(szName, items);
}

int CTaskOperation::DelProject(const char* szName)
{
    return Engine()->DelProject(szName);
}

int CTaskOperation::LoadProjToInfoList(const char* szName, std::list<Proj_ITask_Info>& items, int& mode)
{
    return Engine()->LoadProjToInfoList(szName, items, mode);
}

int CTaskOperation::GetProjList(std::list<std::string>& names)
{
    return Engine()->GetProjList(names);
}

int CTaskOperation::StartProj(std::string projName, ITaskListener* pListener)
{
    return Engine()->StartProj(projName, pListener);
}

int CTaskOperation::StopProj(ITaskListener* pListener)
{
    return Engine()->StopProj(pListener);
}

int CTaskOperation::GetRunningProjList(std::list<std::string>& names)
{
    return Engine()->GetRunningProjList(names);
}

std::string CTaskOperation::GetRunningProjName(ITaskListener* pListener)
{
    return Engine()->GetRunningProjName(pListener);
}
} // namespace Wyn
