#include "components/DeviceInfo/CDeviceInfo.h"

// Session, talk, alarm-host, door, alarm and link state kept from the SDK's
// records, and the queries of that state.
#include <algorithm>
#include <sstream>

#include "hub/ComponentResult.h"
#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoCmdIds.h"
#include "model/ZqoId.h"

namespace Wyn {

namespace {

const char* kLog = "CDeviceInfo";

const int kCmdUserDataChange = Pavo::PAVO_CMD_USER_DATE_CHANGE;
const int kCmdDevStatus = Pavo::PAVO_CMD_DEV_STATUS_NOTIFY;
const int kCmdChnlStatus = Pavo::PAVO_CMD_CHNL_STATUS_NOTIFY;
const int kUserDeleted = 4;
const int kDeviceOnline = 1;
const int kDeviceOffline = 2;
const int kTalkNotCounted = 2; // talk type left out of the talk state
const int kTalkBit = 0x4;
const int kHostArmed = 8;
const int kHostDisarmed = 0x10;

} // namespace

void CDeviceInfo::NotifyEnding(const std::string& id, int nodeType, int status)
{
    if (id.empty())
        return;
    Zqo::DGroupParser* parser = Parser();
    int stored = 0;
    if (parser && parser->GetDeviceStatus(id.c_str(), &stored) == 0 && stored == kDeviceOffline)
        status = kDeviceOffline;
    NotifyStatusChange(id, nodeType, status);
}

bool CDeviceInfo::IsChannelOf(const std::string& channelId, const std::string& devId)
{
    // A key that merely holds "<devId>$" may be a channel of another device (12 and 112$1$0$0).
    const size_t n = devId.size();
    return !devId.empty() && channelId.size() > n + 1 && channelId.compare(0, n, devId) == 0 && channelId[n] == '$' &&
           std::count(channelId.begin() + long(n) + 1, channelId.end(), '$') == 2;
}

void CDeviceInfo::PurgeDevice(const std::string& devId, bool fromPec)
{
    auto holds = [&](const std::string& key) { return IsChannelOf(key, devId); };
    if (fromPec) {
        for (auto it = m_alarms.begin(); it != m_alarms.end();)
            it = holds(it->first) ? m_alarms.erase(it) : std::next(it);
    }
    {
        qbx::DMutexGuard guard(m_useLock);
        for (auto it = m_chnlStates.begin(); it != m_chnlStates.end();)
            it = holds(it->first) ? m_chnlStates.erase(it) : std::next(it);
    }
    if (!fromPec) {
        qbx::DMutexGuard guard(m_sessionLock);
        for (auto* table : {&m_liveSessions, &m_playbackSessions, &m_talkSessions}) {
            for (auto it = table->begin(); it != table->end();)
                it = holds(it->second) ? table->erase(it) : std::next(it);
        }
    }
    qbx::DMutexGuard guard(m_devStateLock);
    for (auto it = m_devStates.begin(); it != m_devStates.end();)
        it = holds(it->first) ? m_devStates.erase(it) : std::next(it);
}

int CDeviceInfo::UpdateChnlUseStatus(int cmd, const std::string& cameraId)
{
    qbx::DMutexGuard guard(m_useLock);
    auto it = m_chnlStates.find(cameraId);
    const bool present = it != m_chnlStates.end();
    switch (cmd) {
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX:
    case Pavo::PAVO_CMD_START_PIC_MONITOR_EX: {
        const int bit = cmd == Pavo::PAVO_CMD_OPEN_VIDEO_EX ? CHNL_STATE_LIVE : CHNL_STATE_PICTURE;
        if (!present) {
            m_chnlStates[cameraId] = ChnlUseState{bit, 1, 0, 0};
            return 1;
        }
        it->second.flags |= bit;
        return ++it->second.liveCount;
    }
    case Pavo::PAVO_CMD_CLOSE_VIDEO_EX:
    case Pavo::PAVO_CMD_STOP_PIC_MONITOR_EX: {
        if (!present)
            return -1;
        const int bit = cmd == Pavo::PAVO_CMD_CLOSE_VIDEO_EX ? CHNL_STATE_LIVE : CHNL_STATE_PICTURE;
        if (--it->second.liveCount <= 0) {
            it->second.flags &= ~bit;
            it->second.liveCount = 0;
        }
        return it->second.liveCount;
    }
    case Pavo::PAVO_CMD_VIDEO_EXPCTION:
        if (!present)
            return -1;
        if (it->second.liveCount > 0) {
            it->second.flags &= ~CHNL_STATE_LIVE;
            it->second.liveCount = 0;
        }
        return it->second.liveCount;
    case Pavo::PAVO_CMD_START_PB_BY_FILE_EX:
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX:
        if (!present) {
            m_chnlStates[cameraId] = ChnlUseState{CHNL_STATE_PLAYBACK, 0, 1, 0};
            return 1;
        }
        it->second.flags |= CHNL_STATE_PLAYBACK;
        return ++it->second.playbackCount;
    case Pavo::PAVO_CMD_STOP_PLAYBACK_EX:
        if (!present)
            return -1;
        if (--it->second.playbackCount <= 0) {
            it->second.flags &= ~CHNL_STATE_PLAYBACK;
            it->second.playbackCount = 0;
        }
        return it->second.playbackCount;
    case Pavo::PAVO_CMD_SS_EXPCTION:
        if (!present)
            return -1;
        if (it->second.playbackCount > 0) {
            it->second.flags &= ~CHNL_STATE_PLAYBACK;
            it->second.playbackCount = 0;
        }
        return it->second.playbackCount;
    default: return -1;
    }
}

bool CDeviceInfo::HasAlarm(const std::string& channelId) const
{
    auto it = m_alarms.find(channelId);
    return it != m_alarms.end() && !it->second.empty();
}

bool CDeviceInfo::UpdateAlarmSet(const std::string& channelId, const CPavoMessage* m, int* flags)
{
    const int type = m->alarmType;
    const bool counted = type == 53 || (type >= 60 && type <= 70) || (type >= 81 && type <= 89);
    if (m->nKind != Pavo::PAVO_KIND_NOTIFY || m->nResult != 0 || !counted)
        return false;
    const int before = *flags;
    if (m->status == 1) {
        m_alarms[channelId][type] = 1;
        *flags |= CHNL_STATE_ALARM;
    } else {
        auto it = m_alarms.find(channelId);
        if (it != m_alarms.end() && it->second.erase(type) && it->second.empty()) {
            m_alarms.erase(it);
            *flags &= ~CHNL_STATE_ALARM;
        }
    }
    return *flags != before;
}

void CDeviceInfo::EndTalkState(const std::string& target)
{
    qbx::DMutexGuard guard(m_devStateLock);
    auto it = m_devStates.find(target);
    if (it == m_devStates.end())
        return;
    if (it->second == kTalkBit)
        m_devStates.erase(it);
    else
        it->second &= ~kTalkBit;
}

void CDeviceInfo::OnSessionOpen(CPavoMessage* m)
{
    if (m->nCmd == Pavo::PAVO_CMD_OPEN_VIDEO_EX && m->flag)
        return;
    const bool playback =
        m->nCmd == Pavo::PAVO_CMD_START_PB_BY_FILE_EX || m->nCmd == Pavo::PAVO_CMD_START_PB_BY_TIME_EX;
    {
        qbx::DMutexGuard guard(m_sessionLock);
        (playback ? m_playbackSessions : m_liveSessions)[m->sessionId] = m->id;
    }
    QBX_INFO(kLog, "OnStatusNotify cmd %d session %d camera %s", m->nCmd, m->sessionId, m->id.c_str());
    if (UpdateChnlUseStatus(m->nCmd, m->id) < 0)
        return;
    NotifyEnding(m->id, 2, 0);
}

void CDeviceInfo::OnSessionClose(CPavoMessage* m, int sessionId)
{
    const bool playback = m->nCmd == Pavo::PAVO_CMD_STOP_PLAYBACK_EX || m->nCmd == Pavo::PAVO_CMD_SS_EXPCTION;
    std::map<int, std::string>& table = playback ? m_playbackSessions : m_liveSessions;
    std::string camera;
    {
        qbx::DMutexGuard guard(m_sessionLock);
        auto it = table.find(sessionId);
        if (it == table.end()) {
            QBX_INFO(kLog, "OnStatusNotify cmd %d session %d not found", m->nCmd, sessionId);
            return;
        }
        camera = it->second;
    }
    if (UpdateChnlUseStatus(m->nCmd, camera) >= 0) {
        qbx::DMutexGuard guard(m_sessionLock);
        table.erase(sessionId);
    }
    NotifyEnding(camera, 2, 0);
}

void CDeviceInfo::OnVideoException(CPavoMessage* m)
{
    std::vector<int> sessions;
    {
        qbx::DMutexGuard guard(m_sessionLock);
        for (const auto& s : m_liveSessions) {
            if (s.second == m->id)
                sessions.push_back(s.first);
        }
    }
    bool removed = false;
    for (int session : sessions) {
        if (UpdateChnlUseStatus(m->nCmd, m->id) >= 0) {
            qbx::DMutexGuard guard(m_sessionLock);
            removed = m_liveSessions.erase(session) > 0 || removed;
        }
    }
    if (removed)
        NotifyEnding(m->id, 2, 0);
}

void CDeviceInfo::OnRtspDisconnect(CPavoMessage* m)
{
    if (m->sessionKind == 1 || m->sessionKind == 2) {
        std::map<int, std::string>& table = m->sessionKind == 1 ? m_liveSessions : m_playbackSessions;
        std::string camera;
        {
            qbx::DMutexGuard guard(m_sessionLock);
            auto it = table.find(m->sessionId);
            if (it == table.end())
                return;
            camera = it->second;
        }
        const int cmd = m->sessionKind == 1 ? Pavo::PAVO_CMD_CLOSE_VIDEO_EX : Pavo::PAVO_CMD_STOP_PLAYBACK_EX;
        if (UpdateChnlUseStatus(cmd, camera) >= 0) {
            qbx::DMutexGuard guard(m_sessionLock);
            table.erase(m->sessionId);
        }
        NotifyEnding(camera, 2, 1);
    } else if (m->sessionKind == 3) {
        std::string target;
        {
            qbx::DMutexGuard guard(m_sessionLock);
            auto it = m_talkSessions.find(m->sessionId);
            if (it == m_talkSessions.end())
                return;
            target = it->second;
            m_talkSessions.erase(it);
            EndTalkState(target);
        }
        NotifyEnding(target, 1, 1);
    }
}

void CDeviceInfo::OnTalk(CPavoMessage* m)
{
    if (m->talkType == kTalkNotCounted)
        return;
    if (m->nCmd == Pavo::PAVO_CMD_START_TALK_EX) {
        {
            qbx::DMutexGuard guard(m_sessionLock);
            m_talkSessions[m->sessionId] = m->id;
            qbx::DMutexGuard states(m_devStateLock);
            m_devStates[m->id] |= kTalkBit;
        }
        NotifyEnding(m->id, 1, 1);
    } else if (m->nCmd == Pavo::PAVO_CMD_STOP_TALK_EX) {
        std::string target;
        {
            qbx::DMutexGuard guard(m_sessionLock);
            auto it = m_talkSessions.find(m->sessionId);
            if (it == m_talkSessions.end())
                return;
            target = it->second;
            m_talkSessions.erase(it);
            EndTalkState(target);
        }
        NotifyEnding(target, 1, 1);
    } else {
        qbx::DMutexGuard guard(m_sessionLock);
        for (auto it = m_talkSessions.begin(); it != m_talkSessions.end();) {
            if (it->second != m->id) {
                ++it;
                continue;
            }
            const std::string target = it->second;
            EndTalkState(target);
            it = m_talkSessions.erase(it);
            NotifyStatusChange(target, 1, 1);
        }
    }
}

void CDeviceInfo::OnPecDeviceStatus(CPavoMessage* m)
{
    QBX_TRACE(kLog, "OnStatusNotify Pec device status, deviceid=%s,status=%d", m->id.c_str(), m->status);
    if (m->id.empty())
        return;
    if (m->status == kDeviceOnline) {
        OnDeviceOnlined(m->id);
    } else {
        {
            qbx::DMutexGuard guard(m_devStateLock);
            m_mapOnLineTemp.erase(m->id);
        }
        PurgeDevice(m->id, true);
    }
    NotifyEnding(m->id, 1, m->status);
}

void CDeviceInfo::OnAlarmHostReport(CPavoMessage* m)
{
    Zqo::DGroupParser* parser = m_groupLoaded ? Parser() : nullptr;
    if (m->level == 1) {
        const int host = m->status == 1 ? kHostArmed : m->status == 2 ? kHostDisarmed : 0;
        const int zone = m->status == 1 ? CHNL_STATE_LIVE : m->status == 2 ? CHNL_STATE_PLAYBACK : 0;
        {
            qbx::DMutexGuard guard(m_devStateLock);
            m_devStates[m->id] = host;
        }
        if (parser) {
            const int n = parser->GetChnlCount(m->id.c_str(), 3, 0);
            for (int pos = 0; pos < n; ++pos) {
                Zqo::AlarmInChannelInfo rec;
                if (parser->GetChnlInfoByPos(m->id.c_str(), 3, 0, pos, &rec) != 0)
                    continue;
                const std::string id = rec.strChannelId.c_str();
                qbx::DMutexGuard guard(m_useLock);
                auto it = m_chnlStates.find(id);
                if (it == m_chnlStates.end()) {
                    m_chnlStates[id] = ChnlUseState{zone, 0, 0, 0};
                    continue;
                }
                if (it->second.flags != CHNL_STATE_OFFLINE)
                    it->second.flags = zone;
                if (HasAlarm(id))
                    it->second.flags |= CHNL_STATE_ALARM;
            }
        }
        NotifyEnding(m->id, 1, host);
        return;
    }
    if (m->level != 2) {
        QBX_ERROR(kLog, "OnStatusNotify alarm host report of unknown level %d, id=%s", m->level, m->id.c_str());
        return;
    }
    if (m->id.find('$') == std::string::npos)
        return;
    const Zqo::ChannelId zone(m->id);
    int flags;
    {
        qbx::DMutexGuard guard(m_useLock);
        auto it = m_chnlStates.find(m->id);
        if (it != m_chnlStates.end()) {
            if (m->zoneState == 1) {
                it->second.flags = CHNL_STATE_LIVE;
            } else if (m->zoneState == 2 && m->status == 1) {
                it->second.flags = CHNL_STATE_OFFLINE;
            } else if (m->zoneState == 2 && m->status == 2 && parser) {
                const std::string devId(zone.DeviceId());
                qbx::DMutexGuard states(m_devStateLock);
                auto dev = m_devStates.find(devId);
                const bool armed = dev != m_devStates.end() && dev->second == kHostArmed;
                it->second.flags = armed ? CHNL_STATE_LIVE : CHNL_STATE_PLAYBACK;
            }
            if (HasAlarm(m->id))
                it->second.flags |= CHNL_STATE_ALARM;
            flags = it->second.flags;
        } else {
            if (m->zoneState == 1)
                flags = CHNL_STATE_LIVE;
            else if (m->zoneState == 2)
                flags = m->status == 1 ? CHNL_STATE_OFFLINE : m->status == 2 ? CHNL_STATE_PLAYBACK : 0;
            else
                flags = 0;
            m_chnlStates[m->id] = ChnlUseState{flags, 0, 0, 0};
        }
    }
    NotifyEnding(m->id, 2, flags);
}

void CDeviceInfo::OnDoorReport(CPavoMessage* m)
{
    {
        qbx::DMutexGuard guard(m_useLock);
        auto it = m_chnlStates.find(m->id);
        if (it != m_chnlStates.end()) {
            if (m->status == 0)
                it->second.flags = CHNL_STATE_PLAYBACK;
            else if (m->status == 1)
                it->second.flags = CHNL_STATE_LIVE;
            if (HasAlarm(m->id))
                it->second.flags |= CHNL_STATE_ALARM;
        } else {
            m_chnlStates[m->id] = ChnlUseState{m->status == 0 ? CHNL_STATE_PLAYBACK : CHNL_STATE_LIVE, 0, 0, 0};
        }
    }
    NotifyEnding(m->id, 2, 0);
}

void CDeviceInfo::OnZoneList(CPavoMessage* m)
{
    QBX_TRACE(kLog, "PAVO_CMD_PEC_QUERY_AHOST_DEFENCE, deviceid=%s,status=%d", m->id.c_str(), m->nResult);
    if (!m_groupLoaded || !Parser())
        return;
    for (const CPavoMessage::Zone& z : m->zones) {
        // A record without a zone id (the list's unused tail) changes nothing.
        if (z.id.empty())
            continue;
        int flags;
        {
            qbx::DMutexGuard guard(m_useLock);
            ChnlUseState& state = m_chnlStates[z.id];
            state.flags = z.bypass == 1 ? CHNL_STATE_OFFLINE : z.armed == 1 ? CHNL_STATE_LIVE : CHNL_STATE_PLAYBACK;
            if (z.alarmType1 != 0 || z.alarmType2 != 0) {
                for (int type : {z.alarmType1, z.alarmType2}) {
                    if (type != 0)
                        m_alarms[z.id][type] = 1;
                }
                state.flags |= CHNL_STATE_ALARM;
            }
            flags = state.flags;
        }
        const int host = z.armed == 1 ? kHostArmed : kHostDisarmed;
        {
            qbx::DMutexGuard guard(m_devStateLock);
            m_devStates[m->id] = host;
        }
        NotifyStatusChange(m->id, 1, host);
        NotifyStatusChange(z.id, 2, flags);
        QBX_TRACE(kLog, "OnStatusNotify zone %s flags %d host %d", z.id.c_str(), flags, host);
    }
}

void CDeviceInfo::OnDoorList(CPavoMessage* m)
{
    QBX_TRACE(kLog, "PAVO_CMD_PEC_QUERY_DOORINFO, deviceid=%s,status=%d", m->id.c_str(), m->nResult);
    for (const CPavoMessage::Door& d : m->doors) {
        if (d.id.empty())
            continue;
        const bool alarm = HasAlarm(d.id);
        int flags;
        {
            qbx::DMutexGuard guard(m_useLock);
            ChnlUseState& state = m_chnlStates[d.id];
            if (d.state == 0)
                state.flags = CHNL_STATE_PLAYBACK;
            else if (d.state == 1)
                state.flags = CHNL_STATE_LIVE;
            if (alarm)
                state.flags |= CHNL_STATE_ALARM;
            flags = state.flags;
        }
        NotifyStatusChange(d.id, 2, flags);
        QBX_TRACE(kLog, "OnStatusNotify door %s flags %d", d.id.c_str(), flags);
    }
}

void CDeviceInfo::OnAlarmReport(CPavoMessage* m)
{
    if (m->id.empty())
        return;
    int flags;
    {
        qbx::DMutexGuard guard(m_useLock);
        ChnlUseState& state = m_chnlStates[m->id];
        flags = state.flags;
        if (!UpdateAlarmSet(m->id, m, &flags))
            return;
        state.flags = flags;
    }
    NotifyEnding(m->id, 2, flags);
}

void CDeviceInfo::OnLinkAnswer(CPavoMessage* m)
{
    const bool whole = m->nCmd == Pavo::PAVO_CMD_GET_LINK_RESOURCE;
    if (whole) {
        qbx::DMutexGuard guard(m_linkLock);
        m_links.clear();
    }
    if (!m->text.empty()) {
        std::vector<PavoToolKit::LinkDevice> entries;
        m_linkCodec.ParseLinkResource(m->text.c_str(), entries);
        if (entries.empty())
            QBX_ERROR(kLog, "OnStatusNotify link answer %d holds no resource", m->nCmd);
        for (const PavoToolKit::LinkDevice& e : entries) {
            std::vector<std::string> ids;
            for (const PavoToolKit::LinkEntry& l : e.links)
                ids.push_back(l.id.c_str());
            {
                qbx::DMutexGuard guard(m_linkLock);
                m_links[e.id.c_str()] = ids;
            }
            if (!whole)
                NotifyLinkResourceChange(e.id.c_str());
        }
    }
    if (whole)
        NotifyLinkResourceChange(nullptr);
}

void CDeviceInfo::OnLinkNotice(CPavoMessage* m)
{
    if (m->changeType != 3)
        return;
    std::istringstream ids(m->text);
    for (std::string id; std::getline(ids, id, ',');) {
        if (id.empty())
            continue;
        {
            qbx::DMutexGuard guard(m_linkLock);
            m_links.erase(id);
        }
        NotifyLinkResourceChange(id.c_str());
    }
}

void CDeviceInfo::OnStatusNotify(CPavoMessage* m)
{
    if (m->nResult != 0) {
        if (m->nCmd == Pavo::PAVO_CMD_PEC_QUERY_AHOST_DEFENCE)
            QBX_ERROR(kLog, "QueryAhostDefence failed, deviceid=%s,ret=%d", m->id.c_str(), m->nResult);
        else if (m->nCmd == Pavo::PAVO_CMD_PEC_QUERY_DOORINFO)
            QBX_ERROR(kLog, "QueryDoorInfo failed, deviceid=%s,ret=%d", m->id.c_str(), m->nResult);
        return;
    }
    switch (m->nCmd) {
    case kCmdDevStatus:
        if (m->id.empty())
            return;
        if (m->status != kDeviceOnline)
            PurgeDevice(m->id, false);
        if (m->source == 2)
            NotifyStatusChangeFromPcs(m->id, 1, m->status);
        NotifyEnding(m->id, 1, m->status);
        return;
    case kCmdChnlStatus: {
        int flags;
        {
            qbx::DMutexGuard guard(m_useLock);
            ChnlUseState& state = m_chnlStates[m->id];
            int next = m->status == 1 ? state.flags & ~CHNL_STATE_OFFLINE : state.flags | CHNL_STATE_OFFLINE;
            if (next == state.flags)
                return;
            state.flags = next;
            flags = next;
            if (m->status == 1 && !m_groupLoaded)
                m_pendingChannels[m->id] = 1;
            else if (m->status != 1)
                m_pendingChannels.erase(m->id);
        }
        NotifyEnding(m->id, 2, flags);
        return;
    }
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX:
    case Pavo::PAVO_CMD_START_PIC_MONITOR_EX:
    case Pavo::PAVO_CMD_START_PB_BY_FILE_EX:
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX: OnSessionOpen(m); return;
    case Pavo::PAVO_CMD_CLOSE_VIDEO_EX:
    case Pavo::PAVO_CMD_STOP_PIC_MONITOR_EX:
    case Pavo::PAVO_CMD_STOP_PLAYBACK_EX: OnSessionClose(m, m->sessionId); return;
    case Pavo::PAVO_CMD_SS_EXPCTION: OnSessionClose(m, m->nSequence); return;
    case Pavo::PAVO_CMD_VIDEO_EXPCTION: OnVideoException(m); return;
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT: OnRtspDisconnect(m); return;
    case Pavo::PAVO_CMD_START_TALK_EX:
    case Pavo::PAVO_CMD_STOP_TALK_EX:
    case Pavo::PAVO_CMD_TALK_EXPCTION: OnTalk(m); return;
    case Pavo::PAVO_CMD_PEC_DEVICE_STATUS: OnPecDeviceStatus(m); return;
    case Pavo::PAVO_CMD_AHOST_REPORT: OnAlarmHostReport(m); return;
    case Pavo::PAVO_CMD_DCTRL_REPORT: OnDoorReport(m); return;
    case Pavo::PAVO_CMD_PEC_QUERY_AHOST_DEFENCE: OnZoneList(m); return;
    case Pavo::PAVO_CMD_PEC_QUERY_DOORINFO: OnDoorList(m); return;
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM: OnAlarmReport(m); return;
    case Pavo::PAVO_CMD_GET_LINK_RESOURCE:
    case Pavo::PAVO_CMD_GET_LINK_CHANGE_RESOURCE: OnLinkAnswer(m); return;
    case Pavo::PAVO_CMD_LINK_RES_NOTIFY: OnLinkNotice(m); return;
    case kCmdUserDataChange:
        if (m->param1 == kUserDeleted) {
            NotifyUserDelete(kCmdUserDataChange);
        }
        return;
    default: return;
    }
}

int CDeviceInfo::GetDevTalkStatusEx(const char* id, int* status)
{
    if (!id || !status || *status != 1)
        return -1;
    qbx::DMutexGuard guard(m_devStateLock);
    auto it = m_devStates.find(id);
    if (it == m_devStates.end())
        return -1;
    *status = it->second;
    QBX_INFO(kLog, "return status[%s][%d]", id, *status);
    return 0;
}

int CDeviceInfo::GetLinkResource(const char* id, std::vector<std::string>* out)
{
    if (!id || !out)
        return COMP_BAD_ARGUMENT;
    qbx::DMutexGuard guard(m_linkLock);
    auto it = m_links.find(id);
    if (it == m_links.end() || it->second.empty())
        return COMP_BAD_ARGUMENT;
    *out = it->second;
    return 0;
}

} // namespace Wyn
