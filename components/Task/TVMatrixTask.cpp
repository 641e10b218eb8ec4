#include "components/Task/TVMatrixTask.h"

#include <algorithm>

#include "control/WynData/IClientInitComponent.h"
#include "control/WynData/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace Wyn {

namespace {
const char* kLog = "TVMatrixTask";

std::string TextOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}
} // namespace

TVMatrixTask::~TVMatrixTask()
{
    UnInit();
}

int TVMatrixTask::Attach(const HubComponents& hub)
{
    // Login and device information come first in the hub's order; without them the component waits for Init.
    auto* login = hub.get<IClientInitComponent>(HUB_LOGIN);
    auto* deviceInfo = hub.get<IDeviceInfoComponent>(HUB_DEVICE_INFO);
    if (login && deviceInfo && hub.entity && Init(login, hub.entity, deviceInfo) != 0)
        QBX_ERROR(kLog, "Attach: the SDK has no TV-wall module");
    return 0;
}

void TVMatrixTask::Detach()
{
    UnInit();
}

int TVMatrixTask::Init(IClientInitComponent* login, Pavo::IPavoEntity* entity, IDeviceInfoComponent* deviceInfo)
{
    if (!login || !entity || !deviceInfo)
        return -1;
    auto* tvWall = dynamic_cast<Pavo::IPavoTvWall*>(entity->GetFuncModule(Pavo::PAVO_FUNC_TVWALL));
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncModule(Pavo::PAVO_FUNC_GENERAL));
    if (!tvWall || !general)
        return -1;
    UnInit();
    m_login = login;
    m_deviceInfo = deviceInfo;
    m_tvWall = tvWall;
    m_general = general;
    m_tvWall->AddCallbackInfo(&TVMatrixTask::PavoCallback, this);
    m_general->AddCallbackInfo(&TVMatrixTask::PavoCallback, this);
    return 0;
}

int TVMatrixTask::UnInit()
{
    {
        qbx::DMutexGuard guard(m_listenerLock);
        m_listeners.clear();
    }
    if (m_general)
        m_general->DelCallbackInfo(&TVMatrixTask::PavoCallback, this);
    if (m_tvWall)
        m_tvWall->DelCallbackInfo(&TVMatrixTask::PavoCallback, this);
    m_general = nullptr;
    m_tvWall = nullptr;
    m_login = nullptr;
    m_deviceInfo = nullptr;
    return 0;
}

int TVMatrixTask::AddListener(IMatrixTaskListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_listenerLock);
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
    return 0;
}

int TVMatrixTask::DelListener(IMatrixTaskListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_listenerLock);
    m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
    return 0;
}

int TVMatrixTask::GetTVWallList()
{
    return m_tvWall ? m_tvWall->GetTvWallList() : -1;
}

int TVMatrixTask::GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls)
{
    walls.clear();
    qbx::DMutexGuard guard(m_wallLock);
    for (const auto& w : m_walls)
        if (w.second.stat != 0 && w.second.right != 0)
            walls.emplace_back(w.first, w.second.name);
    return int(walls.size());
}

int TVMatrixTask::SelectTVWall(int wallId)
{
    if (!m_tvWall)
        return -1;
    {
        qbx::DMutexGuard guard(m_taskLock);
        m_currentWall = wallId;
    }
    m_tvWall->GetTvWallInfo(wallId, 0);
    return 0;
}

int TVMatrixTask::CurrentWall()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_currentWall;
}

int TVMatrixTask::GetTaskListFromServer(int wallId)
{
    if (!m_tvWall)
        return -1;
    {
        qbx::DMutexGuard guard(m_taskLock);
        m_nextTaskId = 1;
        m_currentTask = 0;
        m_tasks.clear();
    }
    return m_tvWall->GetTvWallSchemeList(wallId);
}

int TVMatrixTask::GetTaskList(std::vector<TVWallTaskEntry>& tasks)
{
    qbx::DMutexGuard guard(m_taskLock);
    tasks = m_tasks;
    return 0;
}

int TVMatrixTask::GetSchemeFile()
{
    if (m_general)
        m_general->GetOwnerFile("MatrixMonitorScheme.xml", -1);
    return 0;
}

int TVMatrixTask::GetCurrentTask()
{
    return m_tvWall ? m_tvWall->TvWallCurrentTask() : -1;
}

int TVMatrixTask::SetPlayPort(const char* devId, int port, float speed)
{
    if (!m_tvWall || !devId || !*devId)
        return -1;
    return m_tvWall->TvWallSNVDPlayPort(devId, speed, port) < 0 ? -1 : 0;
}

int TVMatrixTask::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    auto* self = static_cast<TVMatrixTask*>(user);
    if (!msg || !self)
        return 0;
    const int cmd = msg->nCmd;
    if (cmd == Pavo::PAVO_CMD_ORG_CHANGE || cmd == Pavo::PAVO_CMD_GET_OWNER_FILE ||
        cmd == Pavo::PAVO_CMD_SAVE_OWNER_FILE || (cmd >= 602 && cmd <= 649))
        self->DealWithMsg(msg);
    return 0;
}

void TVMatrixTask::Notify(int cmd, int result, int sequence)
{
    const int wall = CurrentWall();
    qbx::DMutexGuard guard(m_listenerLock);
    for (IMatrixTaskListener* l : m_listeners)
        l->TaskNotify(cmd, result, sequence, wall);
}

int TVMatrixTask::DealWithMsg(Pavo::PavoCBMessage* msg)
{
    const int cmd = msg->nCmd;
    if (msg->nResult != 0) {
        Notify(cmd, msg->nResult, msg->nSequence);
        return 0;
    }
    switch (cmd) {
    case Pavo::PAVO_CMD_GET_TV_WALL_LIST:
        if (auto* r = dynamic_cast<Pavo::GetTvWallListMsg*>(msg)) {
            for (const Pavo::TvWallEntry& e : r->entries) {
                TVWallListItem item;
                item.dbid = e.dbid;
                item.name = TextOf(e.name, sizeof e.name);
                item.orgCode = TextOf(e.orgCode, sizeof e.orgCode);
                item.stat = e.stat;
                item.right = e.right;
                item.version = e.version;
                qbx::DMutexGuard guard(m_wallLock);
                m_walls[item.dbid] = item;
            }
        }
        break;
    case Pavo::PAVO_CMD_GET_TV_WALL_SCHEME_LIST:
        if (auto* r = dynamic_cast<Pavo::GetTvWallSchemeListMsg*>(msg)) {
            qbx::DMutexGuard guard(m_taskLock);
            m_nextTaskId = 1;
            m_currentTask = 0;
            m_tasks.clear();
            if (r->tvWallId != m_currentWall)
                return 0;
            for (const Pavo::TvWallTaskEntry& e : r->tasks) {
                m_tasks.push_back({e.taskId, TextOf(e.name, sizeof e.name), TextOf(e.desc, sizeof e.desc)});
                if (e.taskId >= m_nextTaskId)
                    m_nextTaskId = e.taskId + 1;
            }
        }
        break;
    case Pavo::PAVO_CMD_ORG_CHANGE:
    case Pavo::PAVO_CMD_GET_OWNER_FILE:
    case Pavo::PAVO_CMD_SAVE_OWNER_FILE:
        // Org changes, scheme files and task uploads belong to the TV-wall editor.
        return 0;
    default: break;
    }
    Notify(cmd, 0, msg->nSequence);
    return 0;
}

} // namespace Wyn
