// Saving the work set into tasks, uploading the current task, and sending
// tasks, single windows and screen controls to the wall's decoders.
#include "components/Task/TVMatrixTask.h"

#include <algorithm>
#include <vector>

#include "components/Task/TVWallText.h"
#include "components/DeviceInfo/DeviceUnitTrack.h"
#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoRecordsTvWall.h"

namespace Wyn {

namespace {

const char* kLog = "TVMatrixTask";
const int kDocumentBuffer = 1048576;
const int kDevType101 = 101;
const int kDevType205 = 205;
const int kDevType301 = 301;
const int kTrackNone = 701;

// The 1 MiB print buffer of one document.
struct PrintBuffer {
    std::vector<char> bytes = std::vector<char>(size_t(kDocumentBuffer));
    int length = 0;
    const char* text() const { return bytes.data(); }
};

} // namespace

int TVMatrixTask::UploadTaskFile()
{
    if (!m_general)
        return 0;
    PrintBuffer out;
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (!m_taskScheme)
            return 0;
        m_taskScheme->ToString(out.bytes.data(), &out.length);
    }
    if (out.length > kDocumentBuffer)
        return -1;
    std::string name, desc;
    int wall = 0, task = 0;
    {
        qbx::DMutexGuard guard(m_taskLock);
        wall = m_currentWall;
        task = m_currentTask;
        for (const TVWallTaskBrief& t : m_tasks)
            if (t.id == task) {
                name = t.name;
                desc = t.desc;
                break;
            }
    }
    const std::string file = TVWallTaskFileName(name);
    if (file.empty())
        return -1;
    m_general->SaveOwnerFile(file.c_str(), out.text(), out.length, 1, wall, task, desc.c_str(), -1);
    return 0;
}

int TVMatrixTask::LoadSchemeFile(const char* path)
{
    int loaded = -1;
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (!m_taskScheme)
            return -1;
        loaded = m_taskScheme->LoadFile(path);
    }
    UploadTaskFile();
    return loaded;
}

int TVMatrixTask::AddTask(const char* name, int tvWallCfgId, const char* desc, IMatrixTaskListener* sender)
{
    if (!name)
        return -1;
    if (TVWallTaskFileName(name).empty())
        return -7602;
    std::vector<int> ids;
    const int count = GetScreenIdList(ids);
    if (count == 0)
        return -2;
    const int id = NextTaskId();
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (!m_taskScheme)
            return -1;
        TVWallTask_Info* old = m_taskScheme->GetFirstTask();
        const int oldId = old ? old->GetId() : 0;
        const bool hadOld = old != nullptr;
        TVWallTask_Info* task = m_taskScheme->AddTask(name, count, tvWallCfgId);
        if (!task)
            return -1;
        task->SetDesc(desc ? desc : "");
        if (hadOld)
            m_taskScheme->DeleteTask(oldId);
        task->SetId(id);
        m_taskScheme->ChnlExterns().Clear();
        SaveTVWallTask(task, m_taskScheme.get(), 0);
    }
    int oldCurrent = 0;
    {
        qbx::DMutexGuard guard(m_taskLock);
        TVWallTaskBrief brief;
        brief.id = id;
        brief.name = TVWallCutText(name, 63);
        brief.desc = TVWallCutText(desc ? desc : "", 255);
        m_tasks.push_back(brief);
        ++m_nextTaskId;
        oldCurrent = m_currentTask;
        m_currentTask = id;
    }
    if (UploadTaskFile() != 0) {
        {
            qbx::DMutexGuard guard(m_schemeLock);
            m_taskScheme->DeleteTask(id);
        }
        qbx::DMutexGuard guard(m_taskLock);
        --m_nextTaskId;
        m_currentTask = oldCurrent;
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
            if (it->id == id) {
                m_tasks.erase(it);
                break;
            }
        return -1;
    }
    std::unique_ptr<TVWallScheme> copy;
    {
        qbx::DMutexGuard guard(m_schemeLock);
        copy = CloneScheme(*m_taskScheme);
    }
    {
        qbx::DMutexGuard guard(m_cacheLock);
        m_taskCache[id] = std::move(copy);
    }
    if (sender)
        ForListeners(sender, [&](IMatrixTaskListener* l) { l->TaskUpdateNotify(0, tvWallCfgId, id); });
    return id;
}

int TVMatrixTask::ModifyTaskBaseInfo(int taskId, const char* text, int which, IMatrixTaskListener* sender)
{
    const std::string value = text ? text : "";
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (TVWallTask_Info* t = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr) {
            if (which == 0)
                t->SetName(value);
            else if (which == 1)
                t->SetDesc(value);
        }
    }
    bool listed = false;
    TVWallTaskBrief entry;
    int wall = 0;
    {
        qbx::DMutexGuard guard(m_taskLock);
        wall = m_currentWall;
        for (TVWallTaskBrief& t : m_tasks)
            if (t.id == taskId) {
                if (which == 0)
                    t.name = TVWallCutText(value, 63);
                else if (which == 1)
                    t.desc = TVWallCutText(value, 255);
                entry = t;
                listed = true;
                break;
            }
    }
    if (listed && m_tvWall)
        m_tvWall->ModifySchemeBaseInfo(wall, taskId, entry.name.c_str(), entry.desc.c_str());
    ForListeners(sender, [&](IMatrixTaskListener* l) { l->TaskUpdateNotify(1, wall, taskId); });
    return 0;
}

int TVMatrixTask::ModifyTask(int taskId)
{
    {
        qbx::DMutexGuard guard(m_schemeLock);
        TVWallTask_Info* task = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr;
        if (!task)
            return -1;
        task->ClearScreens();
        m_taskScheme->ChnlExterns().Clear();
        SaveTVWallTask(task, m_taskScheme.get(), 0);
    }
    if (UploadTaskFile() != 0)
        return -1;
    std::unique_ptr<TVWallScheme> copy;
    {
        qbx::DMutexGuard guard(m_schemeLock);
        copy = CloneScheme(*m_taskScheme);
    }
    {
        qbx::DMutexGuard guard(m_cacheLock);
        auto it = m_taskCache.find(taskId);
        if (it != m_taskCache.end())
            it->second = std::move(copy);
    }
    bool upload = false;
    {
        qbx::DMutexGuard project(m_projectLock);
        qbx::DMutexGuard scheme(m_schemeLock);
        TVWallTask_Info* kept = m_projScheme ? m_projScheme->FindTask(taskId) : nullptr;
        TVWallTask_Info* edited = m_taskScheme ? m_taskScheme->FindTask(taskId) : nullptr;
        if (kept && edited) {
            kept->ClearScreens();
            kept->CopyFrom(edited);
            TVWallChnlExternList& list = m_taskScheme->ChnlExterns();
            for (TVWallChnlExtern_Info* e = list.GetFirst(); e; e = list.GetNext())
                m_projScheme->AddChnlExtern(*e);
        }
        upload = m_projScheme != nullptr;
    }
    if (upload)
        UploadProjectFile(nullptr, 3);
    return taskId;
}

int TVMatrixTask::DeleteTask(int taskId, IMatrixTaskListener* sender)
{
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (!m_taskScheme)
            return -1;
        m_taskScheme->DeleteTask(taskId);
    }
    const int wall = CurrentWall();
    if (m_tvWall)
        m_tvWall->DelTvWallTask(wall, taskId);
    {
        qbx::DMutexGuard guard(m_taskLock);
        for (auto it = m_tasks.begin(); it != m_tasks.end(); ++it)
            if (it->id == taskId) {
                m_tasks.erase(it);
                break;
            }
        if (m_currentTask == taskId)
            m_currentTask = 0;
    }
    {
        qbx::DMutexGuard guard(m_cacheLock);
        m_taskCache.erase(taskId);
    }
    {
        qbx::DMutexGuard guard(m_projectLock);
        if (m_projScheme)
            m_projScheme->DeleteTask(taskId);
    }
    UploadProjectFile(nullptr, 3);
    if (sender)
        ForListeners(sender, [&](IMatrixTaskListener* l) { l->TaskUpdateNotify(2, wall, taskId); });
    return 0;
}

int TVMatrixTask::DeleteInvalidTasks(bool byConfig, int configId)
{
    std::vector<int> doomed;
    {
        qbx::DMutexGuard guard(m_schemeLock);
        if (!m_taskScheme)
            return -1;
        for (TVWallTask_Info* t = m_taskScheme->GetFirstTask(); t; t = m_taskScheme->GetNextTask()) {
            const int cfg = t->Info().tvWallCfgId;
            bool drop = false;
            if (byConfig) {
                drop = cfg == configId;
            } else {
                qbx::DMutexGuard walls(m_wallLock);
                drop = m_walls.find(cfg) == m_walls.end();
            }
            if (drop)
                doomed.push_back(t->GetId());
        }
        for (int id : doomed)
            m_taskScheme->DeleteTask(id);
    }
    if (!doomed.empty())
        UploadTaskFile();
    return int(doomed.size());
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
    int visitor = 0;
    if (m_deviceInfo &&
        m_deviceInfo->GetDecoderUnitValue(TVWallCutText(c.decoderId, 31).c_str(), c.unit, &visitor) == 0)
        desc.visitorMode = visitor;
    else
        desc.visitorMode = 1;
    return 0;
}

int TVMatrixTask::TrackIdOf(const TVWallChannel_t& c, int& subStream)
{
    if (!m_deviceInfo)
        return kTrackNone;
    const int unitType = m_deviceInfo->GetChannelUnitType(c.channelId);
    int track = -1;
    if (unitType == 1) {
        EncChannelInfo enc;
        if (m_deviceInfo->GetChannelDetail(c.channelId.c_str(), &enc) != 0)
            return kTrackNone;
        int streams = 0;
        m_deviceInfo->GetEncoderUnitValue(enc.strDeviceId.c_str(), enc.nUnitIndex, &streams);
        if ((subStream == 2 && streams != 2 && streams != 3) || (subStream == 3 && streams != 3))
            subStream = 1;
        track = GetUnitTrackId(m_deviceInfo, enc.strDeviceId.c_str(), 1, enc.nUnitIndex);
    } else if (unitType == 5) {
        TvWallInChannelInfo in;
        if (m_deviceInfo->GetChannelDetail(c.channelId.c_str(), &in) != 0)
            return kTrackNone;
        track = GetUnitTrackId(m_deviceInfo, in.strDeviceId.c_str(), 1, in.nUnitIndex);
    }
    return track < 0 ? kTrackNone : track;
}

bool TVMatrixTask::GetChnlAccess(const TVWallChannel_t& c, TVWallChnlAccess& access)
{
    if (!m_deviceInfo)
        return false;
    DeviceInfo dev;
    if (m_deviceInfo->GetChannelDevice(c.channelId, &dev) != 0)
        return false;
    access.channelNum =
        m_deviceInfo->GetUnitChannelTotal(dev.strDeviceId.c_str(), m_deviceInfo->GetChannelUnitType(c.channelId));
    access.username = dev.strUser;
    access.password = dev.strPassword;
    if (m_connType == 2) {
        EncChannelInfo enc;
        if (m_deviceInfo->GetChannelDetail(c.channelId.c_str(), &enc) != 0)
            return false;
        access.ip = enc.strMulticastIp;
        access.port = enc.nMulticastPort;
        return true;
    }
    DeviceInfo owner;
    if (m_deviceInfo->GetDeviceInfo(c.deviceId.c_str(), &owner) != 0)
        return false;
    const bool second = (owner.nType == kDevType101 || owner.nType == kDevType205 || owner.nType == kDevType301 ||
                         owner.strReserved1 == "2") &&
                        dev.strReserved1 == "2";
    access.ip = second ? dev.strDeviceIp : dev.strIp;
    access.port = second ? dev.nDevicePort : dev.nPort;
    return true;
}

void TVMatrixTask::AddWindowChannel(TVWallSubTv_Info& window, const TVWallChannel_t& c, TVWallScheme* target,
                                    int visitorMode, bool sending)
{
    int subStream = c.subStream;
    const int track = TrackIdOf(c, subStream);
    window.AddChannel(c.channelId.c_str(), c.deviceId.c_str(), c.no, subStream, c.timeSpan, c.presetPos,
                      c.manufacturerType, track, c.OsdText.c_str(), c.enableOsd, m_connType);
    TVWallChnlAccess access;
    if (!target || visitorMode != 1 || !GetChnlAccess(c, access))
        return;
    // The source's login travels only to the decoders; stored copies keep none.
    target->AddChnlExtern(c.channelId.c_str(), access.ip.c_str(), access.port, sending ? access.username.c_str() : "",
                          sending ? access.password.c_str() : "", c.no, 0, access.channelNum);
}

int TVMatrixTask::SaveTVWallTask(TVWallTask_Info* task, TVWallScheme* target, int sendMode)
{
    if (!task)
        return -1;
    std::vector<int> ids;
    if (GetScreenIdList(ids) == 0)
        return -2;
    qbx::DMutexGuard guard(m_wndLock);
    task->InitScreens(int(ids.size()));
    for (size_t i = 0; i < ids.size(); ++i) {
        TVWallTaskScreen_Info* screen = task->GetScreen(int(i));
        if (!screen)
            return -1;
        TVWallTaskScreen_t desc;
        GetScreenDesc(ids[i], desc);
        auto entry = m_mapBandOprTaskInfo.find(ids[i]);
        if (entry == m_mapBandOprTaskInfo.end()) {
            QBX_ERROR(kLog, "cannot find nScreenNo[%d] in m_mapBandOprTaskInfo.size[%d]", ids[i],
                      int(m_mapBandOprTaskInfo.size()));
            return -1;
        }
        const TVWallScreenWnds& wnds = entry->second;
        desc.screenMode = wnds.mode + 1;
        desc.splitNum = wnds.wndNum;
        DeviceInfo dev;
        if (sendMode && m_deviceInfo && m_deviceInfo->GetDeviceInfo(desc.decodeId.c_str(), &dev) == 0 &&
            dev.nType == kDevType101) {
            desc.screenMode = 2;
            desc.splitNum = int(wnds.windows.size());
        }
        desc.splitNum = std::max(0, std::min(desc.splitNum, kTVWallMaxSplitNum));
        screen->SetInfo(desc);
        screen->CreateSubTvs(desc.splitNum);
        std::vector<int> wndIds;
        if (desc.screenMode == 2)
            for (const auto& w : wnds.windows)
                wndIds.push_back(w.first);
        else
            for (int w = 0; w < desc.splitNum; ++w)
                wndIds.push_back(w);
        for (int p = 0; p < desc.splitNum && p < int(wndIds.size()); ++p) {
            TVWallSubTv_Info* window = screen->GetSubTv(p);
            const int w = wndIds[size_t(p)];
            auto geometry = wnds.windows.find(w);
            if (geometry != wnds.windows.end()) {
                window->SetId(w);
                window->SetInfo(geometry->second);
            }
            auto listed = m_wndChannels.find(TVWallWndKey(ids[i], w));
            if (listed == m_wndChannels.end())
                continue;
            for (const TVWallChannel_t& c : listed->second)
                AddWindowChannel(*window, c, target, desc.visitorMode, sendMode != 0);
        }
    }
    return 0;
}

int TVMatrixTask::SaveTVWallTaskSingleScreen(TVWallTask_Info* task, TVWallScheme* target, int screenId, int wndId)
{
    if (!task)
        return -1;
    std::vector<int> ids;
    if (GetScreenIdList(ids) == 0)
        return -2;
    qbx::DMutexGuard guard(m_wndLock);
    task->InitScreens(1);
    if (std::find(ids.begin(), ids.end(), screenId) == ids.end())
        return 0;
    TVWallTaskScreen_Info* screen = task->GetScreen(0);
    if (!screen)
        return -1;
    TVWallTaskScreen_t desc;
    GetScreenDesc(screenId, desc);
    auto entry = m_mapBandOprTaskInfo.find(screenId);
    if (entry == m_mapBandOprTaskInfo.end()) {
        QBX_ERROR(kLog, "cannot find nScreenNo[%d] in m_mapBandOprTaskInfo.size[%d]", screenId,
                  int(m_mapBandOprTaskInfo.size()));
        return -1;
    }
    const TVWallScreenWnds& wnds = entry->second;
    desc.screenMode = wnds.mode + 1;
    desc.splitNum = wnds.wndNum;
    DeviceInfo dev;
    if (m_deviceInfo && m_deviceInfo->GetDeviceInfo(desc.decodeId.c_str(), &dev) == 0 && dev.nType == kDevType101) {
        desc.screenMode = 2;
        desc.splitNum = wnds.wndNum;
    }
    desc.splitNum = std::max(0, std::min(desc.splitNum, kTVWallMaxSplitNum));
    screen->SetInfo(desc);
    screen->CreateSubTvs(desc.splitNum);
    std::vector<int> wndIds;
    if (desc.screenMode == 2)
        for (const auto& w : wnds.windows)
            wndIds.push_back(w.first);
    else
        for (int w = 0; w < desc.splitNum; ++w)
            wndIds.push_back(w);
    for (int p = 0; p < desc.splitNum && p < int(wndIds.size()); ++p) {
        TVWallSubTv_Info* window = screen->GetSubTv(p);
        const int w = wndIds[size_t(p)];
        window->SetId(w);
        if (w != wndId)
            continue;
        auto geometry = wnds.windows.find(w);
        if (geometry != wnds.windows.end())
            window->SetInfo(geometry->second);
        auto listed = m_wndChannels.find(TVWallWndKey(screenId, w));
        if (listed == m_wndChannels.end() || listed->second.empty())
            continue;
        // The last channel goes first, then the others from the first onward.
        const std::vector<TVWallChannel_t>& list = listed->second;
        AddWindowChannel(*window, list.back(), target, desc.visitorMode, true);
        for (size_t i = 0; i + 1 < list.size(); ++i)
            AddWindowChannel(*window, list[i], target, desc.visitorMode, true);
    }
    return 0;
}

void TVMatrixTask::FillLogins(TVWallScheme& scheme, IDeviceInfoComponent* deviceInfo)
{
    if (!deviceInfo)
        return;
    TVWallChnlExternList& list = scheme.ChnlExterns();
    for (TVWallChnlExtern_Info* e = list.GetFirst(); e; e = list.GetNext()) {
        DeviceInfo dev;
        if (deviceInfo->GetChnlDeviceInfoEx(e->id, &dev) != 0)
            continue;
        e->username = dev.strUser;
        e->password = dev.strPassword;
    }
}

int TVMatrixTask::SendSchemeToDecoders(TVWallScheme& scheme, const MapToTvWallParam& param,
                                       IDeviceInfoComponent* deviceInfo, Pavo::IPavoTvWall* tvWall)
{
    if (!deviceInfo)
        return -1;
    FillLogins(scheme, deviceInfo);
    PrintBuffer out;
    int result = 0;
    for (const char* decoder = scheme.GetFirstDecoder(); decoder; decoder = scheme.GetNextDecoder()) {
        int status = 0;
        if (deviceInfo->GetDevStatus(decoder, &status) != 0 || status != 1)
            continue;
        scheme.ToStringForDecoder(out.bytes.data(), &out.length, decoder);
        if (out.length > kDocumentBuffer) {
            result = -1;
            break;
        }
        if (!tvWall)
            continue;
        MapToTvWallParam one;
        one.kind = param.kind;
        one.tvIdx = param.tvIdx;
        one.value = param.value;
        one.taskId = param.taskId;
        one.wallId = param.wallId;
        one.wallVersion = param.wallVersion;
        TVWallCopyField(one.decoderId, sizeof one.decoderId, decoder);
        one.data.assign(out.text(), size_t(out.length));
        one.dataLen = out.length;
        result = MapToTvWall(tvWall, one);
    }
    // The logins stay only in the documents sent.
    scheme.ChnlExterns().ClearCredentials();
    return result;
}

int TVMatrixTask::MapToTvWall(Pavo::IPavoTvWall* tvWall, const MapToTvWallParam& p)
{
    if (!tvWall)
        return -1;
    Pavo::TvWallMapInfo info;
    info.type = p.kind;
    TVWallCopyField(info.matrixId, sizeof info.matrixId, p.decoderId);
    info.tvIndex = p.tvIdx;
    info.subTvIndex = p.value;
    info.tvType = p.isCombined;
    info.splitNum = p.taskId;
    info.taskData.assign(p.data.begin(), p.data.end());
    info.taskDataLen = p.dataLen;
    info.left = p.values[0];
    info.top = p.values[1];
    info.width = p.values[2];
    info.height = p.values[3];
    info.tvWallDBId = p.wallId;
    info.tvWallVersion = p.wallVersion;
    info.screenId = p.screenId;
    return tvWall->MapToTvWall(&info);
}

void TVMatrixTask::FillFromScreen(MapToTvWallParam& p, const TVWallTaskScreen_t& screen)
{
    TVWallCopyField(p.decoderId, sizeof p.decoderId, screen.decodeId.c_str());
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
    case 0:
    case 1: {
        std::vector<int> ids;
        const int count = GetScreenIdList(ids);
        if (count == 0)
            return -2;
        TVWallScheme temp;
        TVWallTask_Info* task = temp.AddTask("matrix", param.kind == 0 ? count : 1, param.wallId);
        if (!task)
            return -1;
        task->SetId(param.extra[0]);
        p.taskId = param.extra[0];
        const int saved = param.kind == 0 ? SaveTVWallTask(task, &temp, 1)
                                          : SaveTVWallTaskSingleScreen(task, &temp, param.screenId, param.value);
        if (saved != 0)
            return saved;
        if (param.kind == 0) {
            qbx::DMutexGuard guard(m_currentLock);
            if (param.extra[0] == -1) {
                m_currentTasks.erase(param.wallId);
            } else {
                m_lastSendTaskId = param.extra[0];
                TVWallCurrentTask record;
                record.TvWallID = param.wallId;
                record.Type = 0;
                record.TaskID = param.extra[0];
                m_currentTasks[param.wallId] = record;
            }
        }
        return SendSchemeToDecoders(temp, p, m_deviceInfo, m_tvWall);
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
            std::copy(param.rect, param.rect + 4, p.values);
        return MapToTvWall(m_tvWall, p);
    case 15:
    case 16:
        p.value = param.value;
        if (param.kind == 16 && param.screenId == -1) {
            // Stopping every screen ends a plan running on the wall.
            qbx::DMutexGuard guard(m_currentLock);
            auto it = m_currentTasks.find(param.wallId);
            if (it != m_currentTasks.end() && it->second.Type == 1)
                m_currentTasks.erase(it);
        }
        if (param.screenId != -1) {
            if (GetScreenDesc(param.screenId, screen) == 0)
                FillFromScreen(p, screen);
            return MapToTvWall(m_tvWall, p);
        }
        {
            std::vector<int> ids;
            GetScreenIdList(ids);
            for (int id : ids) {
                GetScreenDesc(id, screen);
                FillFromScreen(p, screen);
                MapToTvWall(m_tvWall, p);
            }
        }
        return 0;
    default: return 0;
    }
}

} // namespace Wyn
