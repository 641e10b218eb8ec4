#pragma once
// A TV-wall task component without a platform: the screens it is given, and
// every operation, power and frame request handed to it.
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"

namespace tvwalltest {

using namespace Wyn;

class TVMatrixTaskFake : public Wyn::ITVMatrixTaskComponent {
public:
    Wyn::TVWallScreenMap screens;
    Wyn::TVWallWndChannelMap wndChannels;
    Wyn::TVWallScreenWndMap wndScreens;
    std::vector<Wyn::TVWallSendParam> sent;
    std::vector<Wyn::TVWallScreenPowerInfo> power;
    std::vector<Wyn::TVWallFrameParam> frames;
    int loadResult = 0;

    int GetScreenInfo(Wyn::TVWallScreenMap* out) override
    {
        *out = screens;
        return 0;
    }
    int SetScreenInfo(const Wyn::TVWallScreenMap* in) override
    {
        screens = *in;
        return 0;
    }
    int BuildScreenInfo() override { return 0; }
    int SendTaskToMatrix(const Wyn::TVWallSendParam& p) override
    {
        sent.push_back(p);
        return 0;
    }
    int PowerControl(const Wyn::TVWallScreenPowerInfo* p) override
    {
        power.push_back(*p);
        return 0;
    }
    int AddScreenFrame(const Wyn::TVWallFrameParam& p) override
    {
        frames.push_back(p);
        return 0;
    }
    int SetWndInfo(const Wyn::TVWallWndChannelMap* c, const Wyn::TVWallScreenWndMap* s) override
    {
        wndChannels = *c;
        wndScreens = *s;
        return 0;
    }
    int GetWndInfo(Wyn::TVWallWndChannelMap* c, Wyn::TVWallScreenWndMap* s) override
    {
        c->insert(wndChannels.begin(), wndChannels.end());
        s->insert(wndScreens.begin(), wndScreens.end());
        return 0;
    }
    int LoadTaskToWndInfo(int) override { return loadResult; }
    std::string GetTaskName(int) override { return std::string(); }
    std::string GetTaskDesc(int) override { return std::string(); }
    int Init(IClientInitComponent*, Pavo::IPavoEntity*, IDeviceInfoComponent*) override { return 0; }
    int AddListener(IMatrixTaskListener*) override { return 0; }
    int SetListener(IMatrixTaskListener*) override { return 0; }
    int DelListener(IMatrixTaskListener*) override { return 0; }
    int LoadSchemeFile(const char*) override { return 0; }
    int SaveSchemeFile(const char*) override { return 0; }
    int AddTask(const char*, int, const char*, IMatrixTaskListener*) override { return 0; }
    int ModifyTaskBaseInfo(int, const char*, int, IMatrixTaskListener*) override { return 0; }
    int ModifyTask(int) override { return 0; }
    int CheckTaskName(const char*) override { return 0; }
    int GetTaskList(std::list<TVWallTaskRef>&) override { return 0; }
    int GetTVWallList() override { return 0; }
    int GetValidTVWallList(std::vector<std::pair<int, std::string>>&) override { return 0; }
    int SelectTVWall(int) override { return 0; }
    int GetTaskTVWallCfgId(int) override { return 0; }
    bool IsTaskOnlineSend(int) override { return false; }
    int DeleteTask(int, IMatrixTaskListener*) override { return 0; }
    int DeleteInvalidTasks(bool, int) override { return 0; }
    int GetSchemeFile() override { return 0; }
    int GetLastSendTaskId() override { return 0; }
    int GetTVWallName(int, std::string&) override { return 0; }
    int UnInit() override { return 0; }
    int GetTaskListFromServer(int) override { return 0; }
    int GetTaskInfoFromServer(int, int) override { return 0; }
    int SetScreenState(int, int, bool, bool, int) override { return 0; }
    int SetPlayPort(const char*, int, float) override { return 0; }
    int SetDevTypeWndNum(int, const Wyn::TVWallDevWndRule&) override { return 0; }
    int SetConnType(bool) override { return 0; }
    std::vector<bool> instantPlayback;
    int SetInstantPlayback(bool on) override
    {
        instantPlayback.push_back(on);
        return on ? 2 : -1;
    }
    void SetFourWndLimit(bool) override {}
    bool IsTVWallLocked(int) override { return false; }
    int SetLock(const TVWallLockParam&) override { return 0; }
    bool IsLockRequested(int, int) override { return false; }
    int AddProject(const char*, std::list<TVWallPlanItem>&, int) override { return 0; }
    int ModifyProject(const char*, std::list<TVWallPlanItem>&, int) override { return 0; }
    int DeleteProject(const char*) override { return 0; }
    int SendProjectToMatrix(const PlanRunRequest*) override { return 0; }
    int GetProjectEntries(const char*, std::list<TVWallPlanItem>*) override { return 0; }
    int GetProjectList(std::map<std::string, int>*) override { return 0; }
    int GetProjectFile(int) override { return 0; }
    int GetTaskWndLayout(int, TVWallScreenWndMap*) override { return 0; }
    int GetCurrentTask() override { return 0; }
    int GetCurrentTaskId(int, int*) override { return 0; }
    int GetCurrentProjectName(int, std::string&) override { return 0; }
    bool IsTaskInProject(int, int) override { return false; }
    int NotifyTVWallUpdate(int, IMatrixTaskListener*) override { return 0; }
    int NotifyTaskInfoUpdate(int, int, IMatrixTaskListener*) override { return 0; }
    int GetScreenIdList(std::vector<int>&) override { return 0; }
};

} // namespace tvwalltest
