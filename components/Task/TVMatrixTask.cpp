#include "components/Task/TVMatrixTask.h"

#include <algorithm>
#include <cstring>

#include "components/Login/IClientInitComponent.h"
#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoCmdIds.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace Wyn {

namespace {
const char* kLog = "TVMatrixTask";

std::string TextOf(const char* field, size_t size)
{
    return std::string(field, strnlen(field, size));
}

const size_t kMaxDocument = 1048576;
const int kDevType101 = 101;
const int kDevType301 = 301;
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

std::unique_ptr<TVWall_Info> TVMatrixTask::GetCurrentWallLayout()
{
    qbx::DMutexGuard guard(m_taskLock);
    return m_layout.GetFirstTVWall();
}

namespace {

// The fields every screen takes from its layout record.
TVWallScreenCfg ScreenOf(const TVWallScreen_t& s)
{
    TVWallScreenCfg c;
    c.enabled = true;
    c.decoderId = s.code;
    c.screenId = s.id;
    c.name = s.name;
    c.left = s.left;
    c.top = s.top;
    c.width = s.width;
    c.height = s.height;
    c.unit = s.unit;
    return c;
}

} // namespace

TVWallScreenCfg TVMatrixTask::PlainScreen(const TVWallScreen_t& s)
{
    TVWallScreenCfg c = ScreenOf(s);
    c.tvIdx = s.seq;
    c.maxWndNum = 1;
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(s.code.c_str(), &dev) == 0) {
        c.deviceType = dev.nType;
        if (dev.nType == kDevType101)
            c.wndNum = 4;
        else if (dev.nType == kDevType301)
            c.wndNum = 16;
        int status = 0;
        c.online = m_deviceInfo->GetDeviceStatus(s.code.c_str(), &status) == 0 && status == 1;
    }
    return c;
}

TVWallScreenCfg TVMatrixTask::CombinedScreen(TVWallScreen_Info& screen)
{
    const TVWallScreen_t& s = screen.Info();
    TVWallScreenCfg c = ScreenOf(s);
    c.tvIdx = -1;
    c.isCombined = true;
    c.maxWndNum = 16;
    c.wndNum = 4;
    for (auto sub = screen.GetFirstSubScreen(); sub; sub = screen.GetNextSubScreen()) {
        const TVWallScreen_t& i = sub->Info();
        TVWallCombinedScreen_t e;
        e.tvIdx = i.seq;
        e.screenId = i.id;
        e.left = i.left;
        e.top = i.top;
        e.width = i.width;
        e.height = i.height;
        c.combined.push_back(e);
    }
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(s.code.c_str(), &dev) == 0) {
        c.deviceType = dev.nType;
        const int n = int(c.combined.size());
        if (dev.nType == kDevType101 || dev.nType == kDevType301)
            c.wndNum = n * 16;
        c.maxWndNum = dev.nType == kDevType101 ? 0 : 16;
        int status = 0;
        c.online = m_deviceInfo->GetDeviceStatus(s.code.c_str(), &status) == 0 && status == 1;
    }
    return c;
}

int TVMatrixTask::BuildScreenInfo()
{
    m_screens.clear();
    std::unique_ptr<TVWall_Info> wall;
    {
        qbx::DMutexGuard guard(m_taskLock);
        wall = m_layout.GetFirstTVWall();
    }
    if (!wall)
        return -1;
    std::vector<TVWallScreenCfg> built;
    for (auto s = wall->GetFirstScreen(); s; s = wall->GetNextScreen())
        built.push_back(PlainScreen(s->Info()));
    for (auto g = wall->GetFirstGroup(); g; g = wall->GetNextGroup()) {
        for (auto s = g->GetFirstScreen1(); s; s = g->GetNextScreen1())
            built.push_back(CombinedScreen(*s));
        for (auto s = g->GetFirstScreen2(); s; s = g->GetNextScreen2())
            built.push_back(PlainScreen(s->Info()));
    }
    for (TVWallScreenCfg& c : built)
        m_screens[c.screenId] = std::move(c);
    return 0;
}

int TVMatrixTask::GetScreenInfo(TVWallScreenMap* screens)
{
    if (!screens)
        return -1;
    *screens = m_screens;
    return 0;
}

int TVMatrixTask::GetScreenIdList(std::vector<int>& ids)
{
    int added = 0;
    for (const auto& s : m_screens)
        if (!s.second.decoderId.empty()) {
            ids.push_back(s.first);
            ++added;
        }
    return added;
}

int TVMatrixTask::GetWndInfo(TVWallWndChannelMap* channels, TVWallScreenWndMap* screens)
{
    if (!channels || !screens)
        return -1;
    qbx::DMutexGuard guard(m_wndLock);
    channels->insert(m_wndChannels.begin(), m_wndChannels.end());
    screens->insert(m_mapBandOprTaskInfo.begin(), m_mapBandOprTaskInfo.end());
    return 0;
}

int TVMatrixTask::SetWndInfo(const TVWallWndChannelMap* channels, const TVWallScreenWndMap* screens)
{
    if (!channels || !screens)
        return -1;
    qbx::DMutexGuard guard(m_wndLock);
    m_wndChannels = *channels;
    m_mapBandOprTaskInfo = *screens;
    return 0;
}

int TVMatrixTask::GetScreenDesc(int screenId, TVWallTaskScreen_t& desc)
{
    auto it = m_screens.find(screenId);
    if (it == m_screens.end())
        return -1;
    const TVWallScreenCfg& c = it->second;
    desc = TVWallTaskScreen_t();
    desc.decodeId = c.decoderId;
    desc.name = c.name;
    desc.left = c.left;
    desc.top = c.top;
    desc.width = c.width;
    desc.height = c.height;
    desc.screenId = screenId;
    desc.tvIdx = c.tvIdx == -1 ? screenId : c.tvIdx;
    desc.isCombined = c.tvIdx == -1;
    desc.screenMode = 1;
    // The decoder unit's visitor mode is not known to the device model here: 1.
    desc.visitorMode = 1;
    return 0;
}

int TVMatrixTask::SaveTVWallTaskSingleScreen(TVWallTask& task, int screenId, int wndId)
{
    std::vector<int> ids;
    if (GetScreenIdList(ids) == 0)
        return -2;
    qbx::DMutexGuard guard(m_wndLock);
    task.screens.assign(1, TVWallTaskScreen());
    if (std::find(ids.begin(), ids.end(), screenId) == ids.end())
        return 0;
    TVWallTaskScreen& screen = task.screens[0];
    if (GetScreenDesc(screenId, screen.info) != 0)
        return -1;
    auto entry = m_mapBandOprTaskInfo.find(screenId);
    if (entry == m_mapBandOprTaskInfo.end()) {
        QBX_ERROR(kLog, "cannot find nScreenNo[%d] in m_mapBandOprTaskInfo.size[%d]", screenId,
                  int(m_mapBandOprTaskInfo.size()));
        return -1;
    }
    const TVWallScreenWnds& wnds = entry->second;
    int screenMode = wnds.mode + 1;
    int splitNum = wnds.wndNum;
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(screen.info.decodeId.c_str(), &dev) == 0 &&
        dev.nType == kDevType101) {
        screenMode = 2;
        splitNum = int(wnds.windows.size());
    }
    screen.info.screenMode = screenMode;
    screen.info.splitNum = splitNum;
    std::vector<int> wndIds;
    if (screenMode == 2)
        for (const auto& w : wnds.windows)
            wndIds.push_back(w.first);
    else
        for (int i = 0; i < splitNum; ++i)
            wndIds.push_back(i);
    for (int p = 0; p < splitNum; ++p)
        screen.windows.emplace_back(p < int(wndIds.size()) ? wndIds[size_t(p)] : p);
    for (TVWallSubTv_Info& window : screen.windows) {
        if (window.GetId() != wndId)
            continue;
        auto geometry = wnds.windows.find(wndId);
        if (geometry != wnds.windows.end())
            window.SetInfo(geometry->second);
        auto listed = m_wndChannels.find(TVWallWndKey(screenId, wndId));
        if (listed == m_wndChannels.end() || listed->second.empty())
            continue;
        // The last channel goes first, then the others from the first onward.
        std::vector<const TVWallChannel_t*> order;
        order.push_back(&listed->second.back());
        for (size_t i = 0; i + 1 < listed->second.size(); ++i)
            order.push_back(&listed->second[i]);
        for (const TVWallChannel_t* c : order)
            // The device model gives no track ids here: 701, the value for none known.
            window.AddChannel(c->channelId.c_str(), c->deviceId.c_str(), c->no, c->subStream, c->timeSpan, c->presetPos,
                              c->manufacturerType, 701, c->OsdText.c_str(), c->enableOsd, m_connType);
    }
    return 0;
}

int TVMatrixTask::SendSchemeToDecoders(const TVWallTask& task, const MapToTvWallParam& param)
{
    if (!m_deviceInfo)
        return -1;
    std::vector<std::string> decoders;
    for (const TVWallTaskScreen& s : task.screens)
        if (!s.info.decodeId.empty())
            decoders.push_back(s.info.decodeId);
    std::sort(decoders.begin(), decoders.end());
    decoders.erase(std::unique(decoders.begin(), decoders.end()), decoders.end());
    int result = 0;
    for (const std::string& decoder : decoders) {
        int status = 0;
        if (m_deviceInfo->GetDeviceStatus(decoder.c_str(), &status) != 0 || status != 1)
            continue;
        const std::string text = TVWallTaskTextForDecoder(task, decoder);
        if (text.size() > kMaxDocument)
            return -1;
        if (!m_tvWall)
            continue;
        MapToTvWallParam one;
        one.kind = param.kind;
        one.tvIdx = param.tvIdx;
        one.value = param.value;
        one.taskId = param.taskId;
        one.wallId = param.wallId;
        one.wallVersion = param.wallVersion;
        qbx::DStr::strcpy_x(one.decoderId, sizeof one.decoderId, decoder.c_str());
        one.data = text;
        one.dataLen = int(text.size());
        result = MapToTvWall(one);
    }
    return result;
}

int TVMatrixTask::MapToTvWall(const MapToTvWallParam& p)
{
    if (!m_tvWall)
        return -1;
    Pavo::TvWallMapInfo info;
    info.type = p.kind;
    qbx::DStr::strcpy_x(info.matrixId, sizeof info.matrixId, p.decoderId);
    info.tvIndex = p.tvIdx;
    info.subTvIndex = p.value;
    info.tvType = p.isCombined;
    info.splitNum = p.taskId;
    info.taskData.assign(p.data.begin(), p.data.end());
    info.taskDataLen = p.dataLen;
    info.left = float(p.values[0]);
    info.top = float(p.values[1]);
    info.width = float(p.values[2]);
    info.height = float(p.values[3]);
    info.tvWallDBId = p.wallId;
    info.tvWallVersion = p.wallVersion;
    info.screenId = p.screenId;
    return m_tvWall->MapToTvWall(&info);
}

void TVMatrixTask::FillFromScreen(MapToTvWallParam& p, const TVWallTaskScreen_t& screen)
{
    qbx::DStr::strcpy_x(p.decoderId, sizeof p.decoderId, screen.decodeId.c_str());
    p.tvIdx = screen.tvIdx;
    p.isCombined = screen.isCombined ? 1 : 0;
}

int TVMatrixTask::WallVersion(int wallId, bool& listed)
{
    qbx::DMutexGuard guard(m_wallLock);
    auto it = m_walls.find(wallId);
    listed = it != m_walls.end();
    return listed ? it->second.version : 0;
}

int TVMatrixTask::SendTaskToMatrix(const TVWallSendParam& param)
{
    MapToTvWallParam p;
    p.kind = param.kind;
    p.wallId = param.wallId;
    p.screenId = param.screenId;
    bool listed = false;
    p.wallVersion = WallVersion(param.wallId, listed);
    if (!listed)
        QBX_ERROR(kLog, "SendTaskToMatrix: TVWall id = %d, Get Version is failed", param.wallId);
    TVWallTaskScreen_t screen;
    switch (param.kind) {
    case 1: {
        std::vector<int> ids;
        if (GetScreenIdList(ids) == 0)
            return -2;
        TVWallTask task;
        task.name = "matrix";
        task.id = unsigned(param.extra[0]);
        task.tvWallCfgId = unsigned(param.wallId);
        const int saved = SaveTVWallTaskSingleScreen(task, param.screenId, param.value);
        if (saved != 0)
            return saved;
        return SendSchemeToDecoders(task, p);
    }
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 12:
    case 14:
    case 18:
        if (GetScreenDesc(param.screenId, screen) != 0)
            return 0;
        FillFromScreen(p, screen);
        if (param.kind != 12)
            p.value = param.value;
        if (param.kind == 3 || param.kind == 14 || param.kind == 18)
            p.taskId = param.extra[0];
        if (param.kind == 4 || param.kind == 6)
            std::copy(param.extra, param.extra + 4, p.values);
        return MapToTvWall(p);
    case 15:
    case 16:
        p.value = param.value;
        if (param.screenId != -1) {
            if (GetScreenDesc(param.screenId, screen) == 0)
                FillFromScreen(p, screen);
            return MapToTvWall(p);
        }
        {
            std::vector<int> ids;
            GetScreenIdList(ids);
            for (int id : ids) {
                GetScreenDesc(id, screen);
                FillFromScreen(p, screen);
                MapToTvWall(p);
            }
        }
        return 0;
    case 0:
        // Whole tasks are saved and sent by the TV-wall editor, not built here.
        return -1;
    default: return 0;
    }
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
    case Pavo::PAVO_CMD_GET_TV_WALL_INFO:
        if (auto* r = dynamic_cast<Pavo::GetTvWallInfoMsg*>(msg)) {
            int parsed = -1;
            {
                qbx::DMutexGuard guard(m_taskLock);
                if (r->tvWallId != m_currentWall)
                    return 0;
                std::string text(r->layoutText.begin(), r->layoutText.end());
                parsed = m_layout.ParseData(text.c_str());
            }
            Notify(cmd, parsed, msg->nSequence);
            return 0;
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
