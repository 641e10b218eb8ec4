#include "components/DeviceInfo/CDeviceInfo.h"

#include <memory>

#include <algorithm>
#include <cstring>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsMedia.h"
#include "sdk/Src/PavoRecordsPec.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRecordsUsers.h"

namespace Wyn {

namespace {

const char* kLog = "CDeviceInfo";

const int kCmdGroup = Pavo::PAVO_CMD_GET_GROUP;
const int kCmdOrgChange = Pavo::PAVO_CMD_ORG_CHANGE;
const int kCmdUserDataChange = Pavo::PAVO_CMD_USER_DATE_CHANGE;
const int kCmdDevStatus = Pavo::PAVO_CMD_DEV_STATUS_NOTIFY;
const int kCmdChnlStatus = Pavo::PAVO_CMD_CHNL_STATUS_NOTIFY;
const int kUserDeleted = 4;
const int kTalkNotCounted = 2;  // talk type left out of the talk state
const int kTalkBit = 0x4;
const int kHostArmed = 8;
const int kHostDisarmed = 0x10;
const int kDeviceOnline = 1;
const int kDeviceOffline = 2;
const size_t kEntryLimit = 199;

// Module types the engine listens to, in registration order; the last (alarm) may be missing.
const int kModuleOrder[] = {Pavo::PAVO_FUNC_GENERAL, Pavo::PAVO_FUNC_PTZ,  Pavo::PAVO_FUNC_REAL,
                            Pavo::PAVO_FUNC_PLAYBACK, Pavo::PAVO_FUNC_TALK, Pavo::PAVO_FUNC_PEC,
                            Pavo::PAVO_FUNC_BAY,      Pavo::PAVO_FUNC_ALARM};

std::string Field(const char* text, size_t size)
{
    return std::string(text, strnlen(text, size));
}

// A camera id of a record: up to its first '#', at most 63 characters.
std::string CameraId(const char* text, size_t size)
{
    std::string id = Field(text, size);
    id.resize(std::min(id.find('#'), std::min(id.size(), size_t(63))));
    return id;
}

std::vector<std::string> Split(const std::string& text, char sep)
{
    std::vector<std::string> out;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(sep, start);
        if (end == std::string::npos)
            end = text.size();
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

std::string Join(const std::vector<std::string>& items)
{
    std::string out;
    for (const std::string& s : items) {
        if (!out.empty())
            out += ',';
        out += s;
    }
    return out;
}

// A channel-record kind for a unit type; null for a type without one.
Zqo::ChannelInfo* NewChannelRecord(int unitType)
{
    switch (unitType) {
    case 1: return new Zqo::EncChannelInfo();
    case 2: return new Zqo::DecChannelInfo();
    case 3: return new Zqo::AlarmInChannelInfo();
    case 4: return new Zqo::AlarmOutChannelInfo();
    case 5: return new Zqo::TvWallInChannelInfo();
    case 6: return new Zqo::TvWallOutChannelInfo();
    case 7: return new Zqo::DoorCtrlChannelInfo();
    case 8: return new Zqo::VoiceChannelInfo();
    case 10: return new Zqo::DynChannelInfo();
    case 14: return new Zqo::RoadGateChannelInfo();
    default: return nullptr;
    }
}

} // namespace

CDeviceInfo::CDeviceInfo() : qbx::DMessageQueue(1, 65535, 0)
{
    SetThreadName("DeviceInfo");
}

CDeviceInfo::~CDeviceInfo()
{
    DMessageQueue::Stop();
}

int CDeviceInfo::SetIPavoEntity(Pavo::IPavoEntity* entity)
{
    qbx::DMutexGuard guard(m_sdkLock);
    if (!entity)
        return -7001;
    m_entity = entity;
    for (int type : kModuleOrder) {
        Pavo::IPavoFuncBase* module = entity->GetFuncModule(type);
        if (!module) {
            QBX_ERROR(kLog, "SetIPavoEntity: function module %d is missing", type);
            return type == Pavo::PAVO_FUNC_ALARM ? -1 : -7003;
        }
        if (std::find(m_modules.begin(), m_modules.end(), module) == m_modules.end()) {
            module->AddCallbackInfo(&CDeviceInfo::PavoCallback, this);
            m_modules.push_back(module);
        }
        if (type == Pavo::PAVO_FUNC_GENERAL)
            m_general = dynamic_cast<Pavo::IPavoGeneral*>(module);
    }
    if (!IsRunning())
        Start();
    return 0;
}

int CDeviceInfo::SetInitCallback(IInitCallback* callback)
{
    qbx::DMutexGuard guard(m_sdkLock);
    m_initCallback = callback;
    return 0;
}

int CDeviceInfo::AddListen(IDeviceInfoListener* listener)
{
    if (!listener)
        return -7001;
    qbx::DMutexGuard guard(m_listenerLock);
    m_listeners.push_back(listener);
    return 0;
}

int CDeviceInfo::DeleteListen(IDeviceInfoListener* listener)
{
    qbx::DMutexGuard guard(m_listenerLock);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (!listener || it == m_listeners.end())
        return -7001;
    m_listeners.erase(it);
    return 0;
}

int CDeviceInfo::ClearStatus()
{
    {
        qbx::DMutexGuard guard(m_useLock);
        m_chnlStates.clear();
    }
    {
        qbx::DMutexGuard guard(m_devStateLock);
        m_devStates.clear();
    }
    {
        qbx::DMutexGuard guard(m_sessionLock);
        m_liveSessions.clear();
        m_playbackSessions.clear();
        m_talkSessions.clear();
    }
    qbx::DMutexGuard guard(m_devStateLock);
    m_mapOnLineTemp.clear();
    return 0;
}

int CDeviceInfo::UnInit()
{
    DMessageQueue::Stop();
    {
        qbx::DMutexGuard guard(m_listenerLock);
        m_listeners.clear();
    }
    qbx::DMutexGuard guard(m_sdkLock);
    m_parser = nullptr;
    m_initCallback = nullptr;
    for (Pavo::IPavoFuncBase* module : m_modules)
        module->DelCallbackInfo(&CDeviceInfo::PavoCallback, this);
    m_modules.clear();
    m_general = nullptr;
    m_entity = nullptr;
    return 0;
}

int CDeviceInfo::GetOrgFromSvr()
{
    qbx::DMutexGuard guard(m_sdkLock);
    m_groupLoaded = false;
    if (!m_general)
        return -1;
    int seq = m_general->GetGroup("001", 0, -1);
    m_orgSequence = seq;
    return seq;
}

Zqo::DGroupParser* CDeviceInfo::Parser()
{
    qbx::DMutexGuard guard(m_sdkLock);
    return m_parser;
}

int CDeviceInfo::IsGroupLoaded()
{
    return Parser() && m_groupLoaded ? 1 : 0;
}

int CDeviceInfo::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    CDeviceInfo* self = static_cast<CDeviceInfo*>(user);
    if (!msg || !self)
        return 0;
    CPavoMessage* copy = nullptr;
    switch (msg->nCmd) {
    case kCmdGroup:
        copy = new CPavoMessage(msg->nCmd);
        break;
    case kCmdOrgChange:
        if (auto* r = dynamic_cast<Pavo::OrgChangeMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->changeType = r->changeKind;
            copy->flag = r->reloaded;
            copy->text = Field(r->changeText, sizeof r->changeText - 1);
        }
        break;
    case kCmdUserDataChange:
        if (auto* r = dynamic_cast<Pavo::UserDateChangeMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->param1 = r->dateParam1;
        }
        break;
    case kCmdDevStatus:
        if (auto* r = dynamic_cast<Pavo::DevStatusNotifyMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = Field(r->szDeviceId, 63);
            copy->status = r->nStatus;
            copy->source = r->nReporter;
        }
        break;
    case kCmdChnlStatus:
        if (auto* r = dynamic_cast<Pavo::ChnlStatusNotifyMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = CameraId(r->szChannelId, sizeof r->szChannelId);
            copy->status = r->nStatus;
        }
        break;
    case Pavo::PAVO_CMD_OPEN_VIDEO_EX:
        if (auto* r = dynamic_cast<Pavo::OpenVideoMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
            copy->flag = r->bOutOfOrg;
        }
        break;
    case Pavo::PAVO_CMD_START_PB_BY_FILE_EX:
        if (auto* r = dynamic_cast<Pavo::StartPbByFileMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
        }
        break;
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX:
        if (auto* r = dynamic_cast<Pavo::StartPbByTimeMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
        }
        break;
    case Pavo::PAVO_CMD_START_PIC_MONITOR_EX:
        if (auto* r = dynamic_cast<Pavo::StartPicMonitorMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
        }
        break;
    case Pavo::PAVO_CMD_CLOSE_VIDEO_EX:
        if (auto* r = dynamic_cast<Pavo::CloseVideoMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
        }
        break;
    case Pavo::PAVO_CMD_STOP_PLAYBACK_EX:
        if (auto* r = dynamic_cast<Pavo::StopPlaybackMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
        }
        break;
    case Pavo::PAVO_CMD_STOP_PIC_MONITOR_EX:
        if (auto* r = dynamic_cast<Pavo::StopPicMonitorMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
        }
        break;
    case Pavo::PAVO_CMD_VIDEO_EXPCTION:
        if (auto* r = dynamic_cast<Pavo::VideoExpctionMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
        }
        break;
    case Pavo::PAVO_CMD_SS_EXPCTION:
        if (auto* r = dynamic_cast<Pavo::SSExpctionMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->text = Field(r->szCameraId, 63);
        }
        break;
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT:
        if (auto* r = dynamic_cast<Pavo::SessionNotfiyMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->sessionKind = r->nSessionKind;
        }
        break;
    case Pavo::PAVO_CMD_START_TALK_EX:
        if (auto* r = dynamic_cast<Pavo::StartTalkMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
            copy->talkType = r->nTalkType;
        }
        break;
    case Pavo::PAVO_CMD_STOP_TALK_EX:
        if (auto* r = dynamic_cast<Pavo::StopTalkMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
            copy->talkType = r->nTalkType;
        }
        break;
    case Pavo::PAVO_CMD_TALK_EXPCTION:
        if (auto* r = dynamic_cast<Pavo::TalkExpctionMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
            copy->id = CameraId(r->szCameraId, sizeof r->szCameraId);
            copy->talkType = r->nTalkType;
        }
        break;
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM:
        if (auto* r = dynamic_cast<Pavo::ADSReportAlarmMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = CameraId(r->szSourceId, sizeof r->szSourceId);
            copy->alarmType = r->nAlarmType;
            copy->status = r->nStatus;
        }
        break;
    case Pavo::PAVO_CMD_PEC_QUERY_AHOST_DEFENCE:
        if (auto* r = dynamic_cast<Pavo::QueryDefInfoMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = Field(r->deviceId, sizeof r->deviceId);
            for (const Pavo::PecDefenceEntry& e : r->defEntries) {
                CPavoMessage::Zone z;
                z.id = CameraId(e.channelId, sizeof e.channelId);
                z.alarmType1 = e.defValue;
                z.alarmType2 = e.defSpecial;
                z.armed = e.armState;
                z.bypass = e.bypassState;
                copy->zones.push_back(z);
            }
        }
        break;
    case Pavo::PAVO_CMD_PEC_QUERY_DOORINFO:
        if (auto* r = dynamic_cast<Pavo::QueryDoorInfoMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = Field(r->deviceId, sizeof r->deviceId);
            for (const Pavo::PecDoorEntry& e : r->doorData)
                copy->doors.push_back({CameraId(e.channelId, sizeof e.channelId), e.doorStatus});
        }
        break;
    case Pavo::PAVO_CMD_PEC_DEVICE_STATUS:
        if (auto* r = dynamic_cast<Pavo::PecDevStatusNotifyMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = Field(r->deviceId, 63);
            copy->status = r->devStatus;
            QBX_TRACE(kLog, "PAVO_CMD_PEC_DEVICE_STATUS, deviceid=%s,status=%d", copy->id.c_str(), copy->status);
        }
        break;
    case Pavo::PAVO_CMD_AHOST_REPORT:
        // reportKind: 1 the host, 2 one zone; reportState: the zone state; reportValue: the status.
        if (auto* r = dynamic_cast<Pavo::AHostReportMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = CameraId(r->deviceId, sizeof r->deviceId);
            copy->level = r->reportKind;
            copy->zoneState = r->reportState;
            copy->status = r->reportValue;
        }
        break;
    case Pavo::PAVO_CMD_DCTRL_REPORT:
        if (auto* r = dynamic_cast<Pavo::DCtrlReportMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->id = CameraId(r->deviceId, sizeof r->deviceId);
            copy->status = r->doorState;
        }
        break;
    case Pavo::PAVO_CMD_GET_LINK_RESOURCE:
    case Pavo::PAVO_CMD_GET_LINK_CHANGE_RESOURCE:
        if (auto* r = dynamic_cast<Pavo::LinkResourceFields*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            const size_t len = std::min(r->data.size(), size_t(std::max(r->dataLen, 0)));
            copy->text = len ? Field(r->data.data(), len) : std::string();
        }
        break;
    case Pavo::PAVO_CMD_LINK_RES_NOTIFY:
        if (auto* r = dynamic_cast<Pavo::LinkResNotifyMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->changeType = r->linkKind;
            copy->text = Field(r->linkText, sizeof r->linkText);
        }
        break;
    case Pavo::PAVO_CMD_PIC_RTP_CLOSE:
        copy = new CPavoMessage(msg->nCmd);
        break;
    default:
        return 0;
    }
    if (!copy) {
        QBX_ERROR(kLog, "PavoCallback record of cmd %d is not of its kind, dropped", msg->nCmd);
        return 0;
    }
    copy->nKind = msg->nKind;
    copy->nSequence = msg->nSequence;
    copy->nResult = msg->nResult;
    int ret = 0;
    if (copy->nCmd == kCmdOrgChange && copy->changeType == 3) {
        if (!self->Parser())
            ret = -7001;  // nothing to collect the deleted devices from
        else
            self->CollectDeleted(copy);
    }
    if (ret == 0)
        self->PushMsg(copy);
    copy->release();
    return ret;
}

void CDeviceInfo::OnMessage(qbx::DMessage* msg)
{
    CPavoMessage* m = dynamic_cast<CPavoMessage*>(msg);
    if (!m)
        return;
    switch (m->nCmd) {
    case kCmdGroup: OnGetGroupXmlResult(m); break;
    case kCmdOrgChange: OnOrgChange(m); break;
    default: OnStatusNotify(m); break;
    }
}

void CDeviceInfo::OnGetGroupXmlResult(CPavoMessage* m)
{
    IInitCallback* callback;
    {
        qbx::DMutexGuard guard(m_sdkLock);
        if (m->nSequence != m_orgSequence) {
            QBX_INFO(kLog, "OnGetGroupXmlResult late organisation answer dropped. seq:%d, awaited:%d", m->nSequence,
                     m_orgSequence);
            return;
        }
        // The tree's arrival (kind 2) comes first; the answer (kind 1), once
        // the device details are in, ends the wait.
        if (m->nKind == Pavo::PAVO_KIND_RESPONSE || m->nResult != 0)
            m_orgSequence = -1;
        callback = m_initCallback;
    }
    if (m->nResult != 0) {
        QBX_ERROR(kLog, "OnGetGroupXmlResult failed. ret:%d", m->nResult);
        if (callback)
            callback->OnInitCallback(MODULE_INIT_TYPE_DEVICEINFO, 1);
        return;
    }
    Zqo::DGroupParser* parser = nullptr;
    {
        qbx::DMutexGuard guard(m_sdkLock);
        if (m_general)
            parser = m_general->GetOrgParser();
        m_parser = parser;
    }
    if (m->nKind == Pavo::PAVO_KIND_RESPONSE) {
        std::map<std::string, int> pending;
        {
            qbx::DMutexGuard guard(m_devStateLock);
            m_groupLoaded = true;
            QBX_TRACE(kLog, "OnGetGroupXmlResult m_mapOnLineTemp, size=%d", int(m_mapOnLineTemp.size()));
            pending.swap(m_mapOnLineTemp);
        }
        if (!parser) {
            QBX_ERROR(kLog, "GetGroupInfo failed!");
        } else {
            qbx::DMutexGuard guard(m_listenerLock);
            for (IDeviceInfoListener* l : m_listeners)
                l->OnGroupChange(4, "");
        }
        if (parser) {
            for (const auto& p : pending)
                OnDeviceOnlined(p.first);
        }
        qbx::DMutexGuard guard(m_useLock);
        m_pendingChannels.clear();
    }
    if (callback)
        callback->OnInitCallback(MODULE_INIT_TYPE_DEVICEINFO, 0);
}

int CDeviceInfo::OnDeviceOnlined(const std::string& devId)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !m_groupLoaded) {
        qbx::DMutexGuard guard(m_devStateLock);
        m_mapOnLineTemp[devId] = 1;
        return -1;
    }
    Zqo::DeviceInfo info;
    int ret = parser->GetDeviceInfo(&info, devId.c_str());
    if (ret != 0) {
        QBX_TRACE(kLog, "OnDeviceOnlined:QueryDevicefailed, deviceid=%s", devId.c_str());
        return ret;
    }
    return 0;
}

void CDeviceInfo::NotifyStatusChange(const std::string& id, int nodeType, int status)
{
    qbx::DMutexGuard guard(m_listenerLock);
    for (IDeviceInfoListener* l : m_listeners)
        l->OnDevStatusChange(id.c_str(), nodeType, status);
}

void CDeviceInfo::NotifyStatusChangeFromPcs(const std::string& id, int nodeType, int status)
{
    qbx::DMutexGuard guard(m_listenerLock);
    for (IDeviceInfoListener* l : m_listeners)
        l->OnStatusChangeFromPCS(id.c_str(), nodeType, status);
}

void CDeviceInfo::NotifyLinkResourceChange(const char* id)
{
    qbx::DMutexGuard guard(m_listenerLock);
    for (IDeviceInfoListener* l : m_listeners)
        l->OnLinkResourceChange(id);
}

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

void CDeviceInfo::PurgeDevice(const std::string& devId, bool fromPec)
{
    const std::string pattern = devId + "$";
    auto holds = [&](const std::string& key) { return key.find(pattern) != std::string::npos; };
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
    for (auto it = m_devStates.begin(); it != m_devStates.end(); ++it) {
        if (holds(it->first)) {
            m_devStates.erase(it);
            break;
        }
    }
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
    default:
        return -1;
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
    const bool playback = m->nCmd == Pavo::PAVO_CMD_START_PB_BY_FILE_EX || m->nCmd == Pavo::PAVO_CMD_START_PB_BY_TIME_EX;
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
                const std::string id = rec.id.c_str();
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
                const std::string devId = m->id.substr(0, m->id.find('$'));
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
    for (const std::string& id : Split(m->text, ',')) {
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
    case Pavo::PAVO_CMD_START_PB_BY_TIME_EX:
        OnSessionOpen(m);
        return;
    case Pavo::PAVO_CMD_CLOSE_VIDEO_EX:
    case Pavo::PAVO_CMD_STOP_PIC_MONITOR_EX:
    case Pavo::PAVO_CMD_STOP_PLAYBACK_EX:
        OnSessionClose(m, m->sessionId);
        return;
    case Pavo::PAVO_CMD_SS_EXPCTION:
        OnSessionClose(m, m->nSequence);
        return;
    case Pavo::PAVO_CMD_VIDEO_EXPCTION:
        OnVideoException(m);
        return;
    case Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT:
        OnRtspDisconnect(m);
        return;
    case Pavo::PAVO_CMD_START_TALK_EX:
    case Pavo::PAVO_CMD_STOP_TALK_EX:
    case Pavo::PAVO_CMD_TALK_EXPCTION:
        OnTalk(m);
        return;
    case Pavo::PAVO_CMD_PEC_DEVICE_STATUS:
        OnPecDeviceStatus(m);
        return;
    case Pavo::PAVO_CMD_AHOST_REPORT:
        OnAlarmHostReport(m);
        return;
    case Pavo::PAVO_CMD_DCTRL_REPORT:
        OnDoorReport(m);
        return;
    case Pavo::PAVO_CMD_PEC_QUERY_AHOST_DEFENCE:
        OnZoneList(m);
        return;
    case Pavo::PAVO_CMD_PEC_QUERY_DOORINFO:
        OnDoorList(m);
        return;
    case Pavo::PAVO_CMD_ADS_REPORT_ALARM:
        OnAlarmReport(m);
        return;
    case Pavo::PAVO_CMD_GET_LINK_RESOURCE:
    case Pavo::PAVO_CMD_GET_LINK_CHANGE_RESOURCE:
        OnLinkAnswer(m);
        return;
    case Pavo::PAVO_CMD_LINK_RES_NOTIFY:
        OnLinkNotice(m);
        return;
    case kCmdUserDataChange:
        if (m->param1 == kUserDeleted) {
            qbx::DMutexGuard guard(m_listenerLock);
            for (IDeviceInfoListener* l : m_listeners)
                l->OnUserDelete(kCmdUserDataChange);
        }
        return;
    default:
        return;
    }
}

void CDeviceInfo::CollectDeleted(CPavoMessage* m)
{
    Zqo::DGroupParser* parser = Parser();
    qbx::DMutexGuard lock(parser->Mutex());
    std::vector<std::string> names, channels;
    for (std::string entry : Split(m->text, ',')) {
        entry = entry.substr(0, kEntryLimit);
        size_t dollar = entry.find('$');
        if (dollar == std::string::npos)
            continue;
        const std::string devId = entry.substr(0, dollar);
        Zqo::DeviceInfo info;
        if (parser->GetDeviceInfo(&info, devId.c_str()) == 0)
            names.push_back(info.name.c_str());
        static const int kUnitTypes[] = {1, 2, 3, 4, 5, 6, 10};
        for (int unitType : kUnitTypes) {
            int units = 0;
            if (parser->GetUnitCount(devId.c_str(), unitType, units) != 0)
                continue;
            if (unitType >= 3 && unitType <= 6)
                units = std::min(units, 1);
            for (int u = 0; u < units; ++u) {
                int n = parser->GetChnlCount(devId.c_str(), unitType, u);
                for (int pos = 0; pos < n; ++pos) {
                    Zqo::ChannelInfo* rec = NewChannelRecord(unitType);
                    if (rec && parser->GetChnlInfoByPos(devId.c_str(), unitType, u, pos, rec) == 0)
                        channels.push_back(rec->id.c_str());
                    delete rec;
                }
            }
            if (unitType == 1) {
                int second = parser->GetSecondChnlCount(devId.c_str(), 1);
                for (int pos = 0; pos < second; ++pos) {
                    Zqo::BayChannelInfo bay;
                    if (parser->GetSecondChnlInfo(devId.c_str(), 1, pos, &bay, 312) == 0)
                        channels.push_back(bay.id.c_str());
                }
            }
        }
    }
    m->deletedNames = Join(names);
    m->deletedChannels = Join(channels);
}

void CDeviceInfo::OnOrgChange(CPavoMessage* m)
{
    switch (m->changeType) {
    case 1:
    case 2:
    case 3:
        HandleDeviceChange(m);
        break;
    case 4:
    case 5:
    case 6:
    case 14:
        HandleDepChange(m);
        break;
    case 7:
    case 8:
    case 9: {
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnGrantChange();
        break;
    }
    case 10:
    case 12: {
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnUserDelete(m->changeType);
        break;
    }
    case 13: {
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnBayBatDevStatusNotify();
        break;
    }
    default:
        break;
    }
}

void CDeviceInfo::HandleDeviceChange(CPavoMessage* m)
{
    const std::vector<std::string> names = Split(m->deletedNames, ',');
    const std::vector<std::string> channels = Split(m->deletedChannels, ',');
    const int kind = m->changeType == 1 ? 0 : m->changeType == 3 ? 1 : 2;
    size_t count = 0;
    for (std::string entry : Split(m->text, ',')) {
        entry = entry.substr(0, kEntryLimit);
        size_t dollar = entry.find('$');
        if (dollar == std::string::npos)
            continue;
        const std::string devId = entry.substr(0, dollar);
        std::string dep = entry.substr(dollar + 1);
        if (m->changeType == 2) {
            size_t next = dep.find('$');
            dep = next == std::string::npos ? std::string() : dep.substr(0, next);
            Zqo::DGroupParser* parser = Parser();
            int status = 0;
            if (parser && parser->GetDeviceStatus(devId.c_str(), &status) == 0 && status == kDeviceOnline)
                OnDeviceOnlined(devId);
        }
        std::string name, ids;
        if (m->changeType == 3) {
            name = count < names.size() ? names[count] : std::string();
            std::vector<std::string> mine;
            for (const std::string& c : channels) {
                if (!c.empty() && c.find(devId) != std::string::npos)
                    mine.push_back(c);
            }
            ids = Join(mine);
        }
        ++count;
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnDeviceChange(kind, dep.c_str(), devId.c_str(), name.c_str(), ids.c_str());
    }
    if (m->changeType == 3) {
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnDeviceDeleteBatch(m->deletedNames.c_str());
    }
}

void CDeviceInfo::HandleDepChange(CPavoMessage* m)
{
    for (std::string item : Split(m->text, ',')) {
        item = item.substr(0, kEntryLimit);
        int kind = m->flag ? 3 : m->changeType == 5 ? 2 : m->changeType == 6 ? 1 : 0;
        qbx::DMutexGuard guard(m_listenerLock);
        for (IDeviceInfoListener* l : m_listeners)
            l->OnGroupChange(kind, item.c_str());
    }
}

int CDeviceInfo::GetDeviceInfo(const char* devId, Zqo::DeviceInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId || !out)
        return -1;
    return parser->GetDeviceInfo(out, devId);
}

int CDeviceInfo::GetDeviceStatus(const char* devId, int* status)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId || !status)
        return -1;
    int ret = parser->GetDeviceStatus(devId, status);
    qbx::DMutexGuard guard(m_devStateLock);
    auto it = m_devStates.find(devId);
    if (*status == kDeviceOnline && it != m_devStates.end()) {
        *status = it->second;
        return 0;
    }
    return ret;
}

int CDeviceInfo::GetChnlStatus(const char* channelId, int* flags)
{
    if (!channelId || !flags)
        return -1;
    qbx::DMutexGuard guard(m_useLock);
    auto it = m_chnlStates.find(channelId);
    if (it == m_chnlStates.end())
        return -1;
    *flags = it->second.flags;
    return 0;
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
        return -7001;
    qbx::DMutexGuard guard(m_linkLock);
    auto it = m_links.find(id);
    if (it == m_links.end() || it->second.empty())
        return -7001;
    *out = it->second;
    return 0;
}

int CDeviceInfo::GetDevIdOfChnl(const std::string& channelId, std::string* devId)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !devId)
        return -1;
    qbx::DStr out;
    int ret = parser->GetDevIdOfChnl(channelId.c_str(), out);
    *devId = out.c_str();
    return ret;
}

int CDeviceInfo::GetChnlInfo(const char* channelId, Zqo::ChannelInfo* out)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser || !channelId || !out)
        return -1;
    return parser->GetChnlInfo(out, channelId);
}

int CDeviceInfo::GetUnitCount(const char* devId, int unitType, int* count)
{
    Zqo::DGroupParser* parser = Parser();
    int n = 0;
    if (!parser || !devId || !count || parser->GetUnitCount(devId, unitType, n) != 0)
        return -1;
    *count = n;
    return 0;
}

int CDeviceInfo::GetChannelCount(const char* devId, int unitType, int unitIndex)
{
    Zqo::DGroupParser* parser = Parser();
    return parser && devId ? parser->GetChnlCount(devId, unitType, unitIndex) : 0;
}

int CDeviceInfo::GetChannelInfoByIndex(const char* devId, int unitType, int unitIndex, int channelIndex,
                                       std::string* id, std::string* name)
{
    Zqo::DGroupParser* parser = Parser();
    std::unique_ptr<Zqo::ChannelInfo> rec(NewChannelRecord(unitType));
    if (!parser || !devId || !rec || parser->GetChnlInfoByIndex(devId, unitType, unitIndex, channelIndex, rec.get()) != 0)
        return -1;
    if (id)
        *id = rec->id.c_str();
    if (name)
        *name = rec->name.c_str();
    return 0;
}

bool CDeviceInfo::IsRight(const char* channelId, int right, int unitType)
{
    Zqo::DGroupParser* parser = Parser();
    Zqo::ChannelInfo* rec = NewChannelRecord(unitType);
    if (!parser || !channelId || !rec || parser->GetChnlInfo(rec, channelId) != 0) {
        delete rec;
        return false;
    }
    bool ok = true;
    if (unitType == 1) {
        const int cameraType = static_cast<Zqo::EncChannelInfo*>(rec)->cameraType;
        QBX_TRACE(kLog, "CCDeviceInfo::IsRight CameraId is %s, Right is %d, CameraType is %d", channelId,
                  int(uint32_t(rec->rights)), cameraType);
        if (right == 8 && cameraType != 1)
            ok = false;
    }
    ok = ok && (uint64_t(int64_t(right)) & rec->rights) != 0;
    delete rec;
    return ok;
}

bool CDeviceInfo::IsDeviceRight(const char* devId, int right, int kind)
{
    Zqo::DeviceInfo info;
    if (kind != 8 || GetDeviceInfo(devId, &info) != 0)
        return false;
    return (uint64_t(int64_t(right)) & info.rights) != 0;
}

} // namespace Wyn
