#pragma once
// The TV-wall task component: the platform's TV-wall list, the current wall
// and its task list, turned into listener calls from the SDK's answers.
#include <map>
#include <vector>

#include "components/Task/ITVMatrixTaskComponent.h"
#include "components/Task/TVWallLayoutXml.h"
#include "components/Task/TVWallTaskText.h"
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

class TVMatrixTask : public IHubComponent, public ITVMatrixTaskComponent {
public:
    TVMatrixTask() = default;
    ~TVMatrixTask() override;

    // The hub's components: login, entity and device information initialise it.
    int Attach(const HubComponents& hub) override;
    void Detach() override;

    int Init(IClientInitComponent* login, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo) override;
    int AddListener(IMatrixTaskListener* listener) override;
    int DelListener(IMatrixTaskListener* listener) override;
    int GetTVWallList() override;
    int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override;
    int SelectTVWall(int wallId) override;
    std::unique_ptr<TVWall_Info> GetCurrentWallLayout() override;
    int BuildScreenInfo() override;
    int GetScreenInfo(TVWallScreenMap* screens) override;
    int GetScreenIdList(std::vector<int>& ids) override;
    int GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens) override;
    int SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens) override;
    int SendTaskToMatrix(const TVWallSendParam& param) override;
    int GetTaskListFromServer(int wallId) override;
    int GetTaskList(std::vector<TVWallTaskEntry>& tasks) override;
    int GetSchemeFile() override;
    int GetCurrentTask() override;
    int SetPlayPort(const char* devId, int port, float speed) override;
    int UnInit() override;

    int CurrentWall();
    static int PavoCallback(int reserved, Pavo::PavoCBMessage* msg, void* user);
    // The answers and notices of the TV-wall commands (8, 11, 12, 602 to 649).
    int DealWithMsg(Pavo::PavoCBMessage* msg);

private:
    void Notify(int cmd, int result, int sequence);
    TVWallScreenCfg PlainScreen(const TVWallScreen_t& s);
    TVWallScreenCfg CombinedScreen(TVWallScreen_Info& s);
    // -1 when the screen is not in the screen map.
    int GetScreenDesc(int screenId, TVWallTaskScreen_t& desc);
    int SaveTVWallTaskSingleScreen(TVWallTask& task, int screenId, int wndId);
    int SendSchemeToDecoders(const TVWallTask& task, const MapToTvWallParam& param);
    int WallVersion(int wallId, bool& listed);
    // The record to the TV-wall module's send-to-wall operation; -1 without it.
    int MapToTvWall(const MapToTvWallParam& p);
    static void FillFromScreen(MapToTvWallParam& p, const TVWallTaskScreen_t& screen);

    qbx::DMutex m_listenerLock;
    std::vector<IMatrixTaskListener*> m_listeners;
    qbx::DMutex m_wallLock;
    std::map<int, TVWallListItem> m_walls;
    qbx::DMutex m_taskLock;
    std::vector<TVWallTaskEntry> m_tasks;
    TVWallLayoutXml m_layout;
    int m_currentWall = 0;
    int m_currentTask = 0;
    int m_nextTaskId = 1;
    TVWallScreenMap m_screens;
    qbx::DMutex m_wndLock;
    TVWallWndChannelMap m_wndChannels;
    TVWallScreenWndMap m_mapBandOprTaskInfo;
    int m_connType = -1;
    IClientInitComponent* m_login = nullptr;
    IDeviceInfoComponent* m_deviceInfo = nullptr;
    Pavo::IPavoGeneral* m_general = nullptr;
    Pavo::IPavoTvWall* m_tvWall = nullptr;
};

} // namespace Wyn
