#include "components/Task/TVMatrixTask.h"

#include <algorithm>
#include <cstring>

#include "components/Task/TVWallText.h"
#include "components/Login/IClientInitComponent.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace Wyn {

namespace {
const char* kLog = "TVMatrixTask";
} // namespace

std::string TVWallTaskFileName(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (std::strchr("\\/:*?\"<>|", c) || static_cast<unsigned char>(c) < 0x20)
            c = '_';
    out = TVWallCutText(out, 255);
    // Nothing but dots and blanks names no file of its own.
    if (out.find_first_not_of(". ") == std::string::npos)
        return std::string();
    return out;
}

TVMatrixTask::TVMatrixTask()
    : m_taskScheme(std::make_unique<TVWallScheme>()), m_projScheme(std::make_unique<TVWallScheme>())
{
}

TVMatrixTask::~TVMatrixTask()
{
    UnInit();
    {
        qbx::DMutexGuard guard(m_schemeLock);
        m_taskScheme.reset();
    }
    {
        qbx::DMutexGuard guard(m_wallLock);
        m_walls.clear();
    }
    {
        qbx::DMutexGuard guard(m_taskLock);
        m_tasks.clear();
    }
    {
        qbx::DMutexGuard guard(m_lockReqLock);
        m_lockRequests.clear();
    }
    {
        qbx::DMutexGuard guard(m_projectLock);
        m_projScheme.reset();
    }
    qbx::DMutexGuard guard(m_cacheLock);
    m_taskCache.clear();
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
    auto* tvWall = dynamic_cast<Pavo::IPavoTvWall*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_TVWALL));
    auto* general = dynamic_cast<Pavo::IPavoGeneral*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_GENERAL));
    if (!tvWall || !general)
        return -1;
    if (m_tvWall)
        m_tvWall->DelCallbackInfo(&TVMatrixTask::PavoCallback, this);
    if (m_general)
        m_general->DelCallbackInfo(&TVMatrixTask::PavoCallback, this);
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
    m_listeners.insert(listener);
    return 0;
}

int TVMatrixTask::DelListener(IMatrixTaskListener* listener)
{
    if (!listener)
        return -1;
    qbx::DMutexGuard guard(m_listenerLock);
    m_listeners.erase(listener);
    return 0;
}

void TVMatrixTask::Notify(int cmd, int result, int sequence)
{
    const int wall = CurrentWall();
    ForListeners(nullptr, [&](IMatrixTaskListener* l) { l->TaskNotify(cmd, result, sequence, wall); });
}

int TVMatrixTask::NotifyTVWallUpdate(int value, IMatrixTaskListener* sender)
{
    if (sender)
        ForListeners(sender, [&](IMatrixTaskListener* l) { l->UpdateTVWallInfo(value); });
    return 0;
}

int TVMatrixTask::NotifyTaskInfoUpdate(int a, int b, IMatrixTaskListener* sender)
{
    if (sender)
        ForListeners(sender, [&](IMatrixTaskListener* l) { l->UpdateTVTaskInfo(a, b); });
    return 0;
}

int TVMatrixTask::SaveSchemeFile(const char* path)
{
    qbx::DMutexGuard guard(m_schemeLock);
    return m_taskScheme ? m_taskScheme->SaveFile(path) : -1;
}

int TVMatrixTask::CheckTaskName(const char* name)
{
    if (!name)
        return -1;
    qbx::DMutexGuard guard(m_taskLock);
    for (const TVWallTaskBrief& t : m_tasks)
        if (t.name == name)
            return 0;
    return -1;
}

int TVMatrixTask::GetTaskList(std::list<TVWallTaskRef>& tasks)
{
    tasks.clear();
    qbx::DMutexGuard guard(m_taskLock);
    for (const TVWallTaskBrief& t : m_tasks) {
        TVWallTaskRef e;
        e.id = t.id;
        e.name = t.name;
        e.desc = t.desc;
        tasks.push_back(e);
    }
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

std::unique_ptr<TVWall_Info> TVMatrixTask::GetCurrentWallLayout()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_layout.GetFirstTVWall();
}

int TVMatrixTask::GetTaskTVWallCfgId(int taskId)
{
    qbx::DMutexGuard guard(m_schemeLock);
    TVWallTask_Info* t = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr;
    return t ? t->Info().tvWallCfgId : -1;
}

std::string TVMatrixTask::GetTaskName(int taskId)
{
    qbx::DMutexGuard guard(m_taskLock);
    for (const TVWallTaskBrief& t : m_tasks)
        if (t.id == taskId)
            return t.name;
    return std::string();
}

std::string TVMatrixTask::GetTaskDesc(int taskId)
{
    qbx::DMutexGuard guard(m_taskLock);
    for (const TVWallTaskBrief& t : m_tasks)
        if (t.id == taskId)
            return t.desc;
    return std::string();
}

bool TVMatrixTask::IsTaskOnlineSend(int taskId)
{
    qbx::DMutexGuard guard(m_schemeLock);
    TVWallTask_Info* t = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr;
    return t && t->Info().isOnlineSend;
}

int TVMatrixTask::GetSchemeFile()
{
    if (m_general)
        m_general->GetOwnerFile("MatrixMonitorScheme.xml", -1);
    return 0;
}

int TVMatrixTask::GetTVWallName(int wallId, std::string& name)
{
    qbx::DMutexGuard guard(m_wallLock);
    auto it = m_walls.find(wallId);
    if (it == m_walls.end())
        return -1;
    name = it->second.name;
    return 0;
}

int TVMatrixTask::PowerControl(const TVWallScreenPowerInfo* info)
{
    if (!m_tvWall || !info)
        return -1;
    const TVWallScreenPowerInfo& param = *info;
    // The decoder switches its outputs: a listed screen is named by its output.
    int output = param.screenId;
    TVWallTaskScreen_t desc;
    if (GetScreenDesc(param.screenId, desc) == 0)
        output = desc.tvIdx;
    return m_tvWall->TvWallPowerControl(param.decoderId.c_str(), param.wallId, output, param.on);
}

int TVMatrixTask::CurrentWall()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_currentWall;
}

int TVMatrixTask::CurrentTaskId()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_currentTask;
}

int TVMatrixTask::NextTaskId()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_nextTaskId;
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

int TVMatrixTask::GetTaskInfoFromServer(int wallId, int taskId)
{
    if (!m_tvWall)
        return -1;
    {
        qbx::DMutexGuard guard(m_taskLock);
        if (wallId != m_currentWall)
            return -1;
        m_currentTask = taskId;
    }
    return m_tvWall->GetTvWallSchemeInfo(wallId, 1, nullptr, taskId);
}

int TVMatrixTask::SetPlayPort(const char* devId, int port, float speed)
{
    if (!m_tvWall || !devId || !*devId)
        return -1;
    return m_tvWall->TvWallSNVDPlayPort(devId, speed, port) < 0 ? -1 : 0;
}

int TVMatrixTask::SetConnType(bool viaPlatform)
{
    m_viaPlatform = viaPlatform;
    m_connType = viaPlatform ? 2 : -1;
    return m_connType;
}

bool TVMatrixTask::IsTVWallLocked(int wallId)
{
    qbx::DMutexGuard guard(m_lockedLock);
    for (const TVWallLockStamp& s : m_lockedWalls)
        if (s.wallId == wallId)
            return true;
    return false;
}

int TVMatrixTask::SetLock(const TVWallLockParam& param)
{
    QBX_TRACE(kLog, "SetLock: TvwallId is [%d], LockFlag is [%d]", param.wallId, param.lockFlag);
    if (!m_login || !m_tvWall)
        return -1;
    ClientInfo info;
    m_login->GetLoginInfo(&info);
    // Recorded before it is sent: an answer that comes back at once finds it.
    {
        qbx::DMutexGuard guard(m_lockReqLock);
        m_lockRequests[param.wallId] = param.lockFlag;
    }
    return m_tvWall->TvWallLock(param.wallId, param.lockFlag, param.retainTime, info.nUserId, info.szUserName,
                                info.nLevel);
}

bool TVMatrixTask::IsLockRequested(int wallId, int lockFlag)
{
    qbx::DMutexGuard guard(m_lockReqLock);
    auto it = m_lockRequests.find(wallId);
    return it != m_lockRequests.end() && it->second == lockFlag;
}

int TVMatrixTask::GetCurrentTask()
{
    return m_tvWall ? m_tvWall->TvWallCurrentTask() : -1;
}

int TVMatrixTask::GetCurrentTaskId(int wallId, int* taskId)
{
    qbx::DMutexGuard guard(m_currentLock);
    auto it = m_currentTasks.find(wallId);
    if (taskId && it != m_currentTasks.end() && it->second.Type == 0)
        *taskId = it->second.TaskID;
    return 0;
}

int TVMatrixTask::GetCurrentProjectName(int wallId, std::string& name)
{
    qbx::DMutexGuard guard(m_currentLock);
    auto it = m_currentTasks.find(wallId);
    if (it != m_currentTasks.end() && it->second.Type == 1)
        name = it->second.ProjName;
    return 0;
}

void TVMatrixTask::SetCurrentTaskRecord(int wallId, const TVWallCurrentTask& record)
{
    qbx::DMutexGuard guard(m_currentLock);
    m_currentTasks[wallId] = record;
}

int TVMatrixTask::AddScreenFrame(const TVWallFrameParam& param)
{
    if (!m_tvWall)
        return -1;
    Pavo::TvWallFrameInfo info;
    TVWallCopyField(info.matrixId, sizeof info.matrixId, param.decoderId.c_str());
    info.tvWallDBId = param.wallId;
    info.screenId = param.screenId;
    info.subTvIndex = param.wndIndex;
    info.tvIndex = param.target;
    info.tvType = param.combined;
    info.frame = uint8_t(param.add != 0 ? 1 : 0);
    return m_tvWall->TvWallScreenAddFrame(&info);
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

} // namespace Wyn
