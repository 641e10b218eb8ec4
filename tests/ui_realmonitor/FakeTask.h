#pragma once
// A task component of the live-view tests that records what it is asked.
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "components/Task/ITaskComponent.h"

namespace Wyn {

// A task component that records what it is asked.
class FakeTask : public ITaskComponent {
public:
    std::vector<std::string> calls;
    Task_Info saved; // the last layout saved as "RealMonitorInfo"
    ITaskListener* listener = nullptr;
    int runningTask = -1;
    std::string runningProj;
    int Init(IClientInitComponent* /*pClientInitComponent*/, IPtzComponent* /*pPTZ*/,
             Pavo::IPavoEntity* /*entity*/) override
    {
        return 0;
    }
    int SetMaxWndNum(int /*nMaxWnd*/) override { return 0; }
    int SetListener(ITaskListener* pListener) override
    {
        listener = pListener;
        return 0;
    }
    int DeleteListener(ITaskListener* /*pListener*/) override
    {
        calls.push_back("DeleteListener");
        return 0;
    }
    int ImportTask(const char* /*szFile*/) override { return 0; }
    int ExportTask(const char* /*szFile*/) override { return 0; }
    int AddTask(const char* /*szName*/, int /*nWindows*/, const char* /*szDesp*/,
                std::list<Task_Wnd_Info>& /*windows*/) override
    {
        return 0;
    }
    int AddTaskEx(const char* /*szName*/, int /*nWindows*/, const char* /*szDesp*/, Task_Info& /*info*/) override
    {
        return 0;
    }
    int ModifyTask(int /*taskId*/, const char* /*szName*/, int /*nWindows*/, const char* /*szDesp*/,
                   std::list<Task_Wnd_Info>& /*windows*/) override
    {
        return 0;
    }
    int ModifyTaskEx(int /*taskId*/, const char* /*szName*/, int /*nWindows*/, const char* /*szDesp*/,
                     Task_Info& /*info*/) override
    {
        return 0;
    }
    int LoadTaskToInfoList(int /*taskId*/, std::list<Task_Wnd_Info>& /*windows*/) override { return 0; }
    int LoadTaskToInfoListEx(int /*taskId*/, Task_Info& /*info*/) override { return 0; }
    int GetTaskList(std::map<int, std::string>& tasks) override
    {
        tasks[1] = "Lobby tour";
        tasks[2] = "Night";
        return 0;
    }
    int GetTaskListEx(std::map<int, std::string>& /*tasks*/, bool* /*bGetFileSuccess*/) override { return 0; }
    std::string GetTaskName(int taskId) override { return taskId == 1 ? "Lobby tour" : taskId == 2 ? "Night" : ""; }
    std::string GetTaskDesp(int /*taskId*/) override { return std::string(); }
    int GetProjCurTaskId(ITaskListener* /*pListener*/, std::string /*projName*/) override { return 0; }
    int GetProjRunningTaskId(ITaskListener* /*pListener*/, std::string /*projName*/) override { return -1; }
    int StartTask(int taskId, ITaskListener* /*pListener*/, const char* /*projName*/) override
    {
        calls.push_back("StartTask " + std::to_string(taskId));
        runningTask = taskId;
        return 0;
    }
    int StopTask(ITaskListener* /*pListener*/, const char* /*projName*/) override
    {
        calls.push_back("StopTask");
        runningTask = -1;
        return 0;
    }
    int PauseTask(ITaskListener* /*pListener*/) override
    {
        calls.push_back("PauseTask");
        return 0;
    }
    int ResumeTask(ITaskListener* /*pListener*/) override
    {
        calls.push_back("ResumeTask");
        return 0;
    }
    int PauseTaskOrProj(ITaskListener* /*pListener*/) override { return 0; }
    int ResumeTaskOrProj(ITaskListener* /*pListener*/) override { return 0; }
    int DeleteTask(int /*taskId*/) override { return 0; }
    int GetRunningTaskId(ITaskListener* pListener) override { return pListener ? runningTask : -7001; }
    int GetRunningTaskList(std::vector<int>& /*taskIds*/) override { return 0; }
    int UnInit() override { return 0; }
    int SaveTaskToServer() override { return 0; }
    int ReloadTask() override { return 0; }
    WndSchemeMap& GetWndSchemeMap() override
    {
        static std::remove_reference<WndSchemeMap&>::type v;
        return v;
    }
    int SaveWndScheme() override { return 0; }
    int SetWndSchemeState(std::string /*taskName*/, bool /*bOn*/) override { return 0; }
    int SetCurWndScheme(const WndSchemeList& /*steps*/) override { return 0; }
    int SaveRealMonitorTask(const char* /*szSavePath*/, const char* szName, int /*nWindows*/,
                            Task_Info& info) override
    {
        calls.push_back(std::string("Save ") + szName);
        saved = info;
        return 0;
    }
    int StartRealMonitorTask(const char* /*szFile*/, int /*taskId*/, ITaskListener* /*pListener*/) override
    {
        return 0;
    }
    int PauseTaskByWndIndex(ITaskListener* /*pListener*/, int wndIndex, bool bPause) override
    {
        calls.push_back("PauseWnd " + std::to_string(wndIndex) + (bPause ? " on" : " off"));
        return 0;
    }
    int AddProject(const char* /*szName*/, std::list<Proj_ITask_Info>& /*items*/, int /*mode*/) override { return 0; }
    int ModifyProject(const char* /*szName*/, std::list<Proj_ITask_Info>& /*items*/) override { return 0; }
    int DelProject(const char* /*szName*/) override { return 0; }
    int LoadProjToInfoList(const char* szName, std::list<Proj_ITask_Info>& items, int& /*mode*/) override
    {
        if (!szName)
            return -7001;
        if (std::string(szName) == "Day")
            items.push_back(Proj_ITask_Info{1, 0, 3600, 0});
        return 0;
    }
    int GetProjList(std::list<std::string>& names) override
    {
        names.push_back("Day");
        names.push_back("Empty");
        return 0;
    }
    int StartProj(std::string projName, ITaskListener* /*pListener*/) override
    {
        calls.push_back("StartProj " + projName);
        runningProj = projName;
        return 0;
    }
    int StopProj(ITaskListener* /*pListener*/) override
    {
        calls.push_back("StopProj");
        runningProj.clear();
        return 0;
    }
    int GetRunningProjList(std::list<std::string>& /*names*/) override { return 0; }
    std::string GetRunningProjName(ITaskListener* /*pListener*/) override { return runningProj; }
};

} // namespace Wyn
