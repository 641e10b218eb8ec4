#include "components/DeviceInfo/CDeviceInfo.h"

#include "components/DeviceInfo/DeviceInfoConvert.h"
#include "hub/ComponentResult.h"

#include <memory>

#include <algorithm>
#include <cstring>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoGeneral.h"
#include "sdk/Src/IPavoPec.h"
#include "sdk/Src/IPavoPowerEnergy.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "sdk/Src/PavoRecordsBay.h"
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
const int kDeviceOnline = 1;
const int kAlarmHostType = Zqo::DEVICE_TYPE_ALARM_HOST;
const int kDoorControllerType = 701;
const size_t kEntryLimit = 199;

// Module types the engine listens to, in registration order; the last (alarm) may be missing.
const int kModuleOrder[] = {Pavo::PAVO_FUNC_GENERAL,  Pavo::PAVO_FUNC_PTZ,  Pavo::PAVO_FUNC_REAL,
                            Pavo::PAVO_FUNC_PLAYBACK, Pavo::PAVO_FUNC_TALK, Pavo::PAVO_FUNC_PEC,
                            Pavo::PAVO_FUNC_BAY,      Pavo::PAVO_FUNC_ALARM};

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

} // namespace

CDeviceInfo::CDeviceInfo() : qbx::DMessageQueue(1, 65535, 0)
{
    SetThreadName("DeviceInfo");
    m_handlers[kCmdGroup] = &CDeviceInfo::OnGetGroupXmlResult;
    m_handlers[kCmdOrgChange] = &CDeviceInfo::OnOrgChange;
    for (int cmd : {kCmdUserDataChange,
                    int(Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT),
                    int(Pavo::PAVO_CMD_OPEN_VIDEO_EX),
                    int(Pavo::PAVO_CMD_CLOSE_VIDEO_EX),
                    int(Pavo::PAVO_CMD_VIDEO_EXPCTION),
                    kCmdDevStatus,
                    kCmdChnlStatus,
                    int(Pavo::PAVO_CMD_START_PB_BY_FILE_EX),
                    int(Pavo::PAVO_CMD_START_PB_BY_TIME_EX),
                    int(Pavo::PAVO_CMD_STOP_PLAYBACK_EX),
                    int(Pavo::PAVO_CMD_SS_EXPCTION),
                    int(Pavo::PAVO_CMD_START_TALK_EX),
                    int(Pavo::PAVO_CMD_STOP_TALK_EX),
                    int(Pavo::PAVO_CMD_TALK_EXPCTION),
                    int(Pavo::PAVO_CMD_ADS_REPORT_ALARM),
                    int(Pavo::PAVO_CMD_PEC_QUERY_AHOST_DEFENCE),
                    int(Pavo::PAVO_CMD_PEC_QUERY_DOORINFO),
                    int(Pavo::PAVO_CMD_PEC_DEVICE_STATUS),
                    int(Pavo::PAVO_CMD_AHOST_REPORT),
                    int(Pavo::PAVO_CMD_DCTRL_REPORT),
                    int(Pavo::PAVO_CMD_GET_LINK_RESOURCE),
                    int(Pavo::PAVO_CMD_LINK_RES_NOTIFY),
                    int(Pavo::PAVO_CMD_GET_LINK_CHANGE_RESOURCE),
                    int(Pavo::PAVO_CMD_START_PIC_MONITOR_EX),
                    int(Pavo::PAVO_CMD_STOP_PIC_MONITOR_EX),
                    int(Pavo::PAVO_CMD_PIC_RTP_CLOSE)})
        m_handlers[cmd] = &CDeviceInfo::OnStatusNotify;
}

CDeviceInfo::~CDeviceInfo()
{
    DMessageQueue::Stop();
    StopPesRetry();
}

int CDeviceInfo::SetIPavoEntity(Pavo::IPavoEntity* entity)
{
    qbx::DMutexGuard guard(m_sdkLock);
    if (!entity)
        return COMP_BAD_ARGUMENT;
    m_entity = entity;
    for (int type : kModuleOrder) {
        Pavo::IPavoFuncBase* module = entity->GetFuncMdl(type);
        if (!module) {
            QBX_ERROR(kLog, "SetIPavoEntity: function module %d is missing", type);
            return type == Pavo::PAVO_FUNC_ALARM ? -1 : COMP_NO_SDK_MODULE;
        }
        if (std::find(m_modules.begin(), m_modules.end(), module) == m_modules.end()) {
            module->AddCallbackInfo(&CDeviceInfo::PavoCallback, this);
            m_modules.push_back(module);
        }
        if (type == Pavo::PAVO_FUNC_GENERAL)
            m_general = dynamic_cast<Pavo::IPavoGeneral*>(module);
        else if (type == Pavo::PAVO_FUNC_PEC)
            m_pec = dynamic_cast<Pavo::IPavoPec*>(module);
    }
    // The meter commands' answers, for asking again what came before the peripheral login.
    Pavo::IPavoFuncBase* power = entity->GetFuncMdl(Pavo::PAVO_FUNC_POWER_ENERGY);
    {
        qbx::DMutexGuard pes(m_pesLock);
        m_pesPec = m_pec;
        if (power)
            m_power = dynamic_cast<Pavo::IPavoPowerEnergy*>(power);
        if (!m_pesRetry)
            m_pesRetry = qbx::DRef<PesLoginRetry>::adopt(new PesLoginRetry);
    }
    if (power && std::find(m_modules.begin(), m_modules.end(), power) == m_modules.end()) {
        power->AddCallbackInfo(&CDeviceInfo::PavoCallback, this);
        m_modules.push_back(power);
    }
    if (!IsRunning())
        Start();
    return 0;
}

int CDeviceInfo::SetInitCallback(IInitCallback* callback)
{
    // Null is refused, and also forgets the stored callback: the login
    // passes null when it leaves the step and must not be called afterwards.
    qbx::DMutexGuard guard(m_sdkLock);
    m_initCallback = callback;
    return callback ? 0 : COMP_BAD_ARGUMENT;
}

int CDeviceInfo::AddListen(IDeviceInfoListener* listener)
{
    if (!listener)
        return COMP_BAD_ARGUMENT;
    qbx::DMutexGuard guard(m_listenerLock);
    m_listeners.push_back(listener);
    return 0;
}

int CDeviceInfo::DeleteListen(IDeviceInfoListener* listener)
{
    qbx::DMutexGuard guard(m_listenerLock);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (!listener || it == m_listeners.end())
        return COMP_BAD_ARGUMENT;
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
    StopPesRetry();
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
    m_pec = nullptr;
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
    return m_parser;
}

int CDeviceInfo::IsGroupLoaded()
{
    return Parser() && m_groupLoaded ? 1 : 0;
}

int CDeviceInfo::PavoCallback(int, Pavo::PavoCBMessage* msg, void* user)
{
    CDeviceInfo* self = static_cast<CDeviceInfo*>(user);
    if (!msg || !self || self->AskPesAgain(msg) || self->m_handlers.count(msg->nCmd) == 0)
        return 0;
    CPavoMessage* copy = nullptr;
    switch (msg->nCmd) {
    case kCmdOrgChange:
        if (auto* r = dynamic_cast<Pavo::OrgChangeMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->org = qbx::DRef<OrgChangeMsgEx>::adopt(new OrgChangeMsgEx());
            OrgChangeMsgEx* ex = copy->org.get();
            ex->nKind = r->nKind;
            ex->nSequence = r->nSequence;
            ex->nResult = r->nResult;
            ex->changeKind = r->changeKind;
            ex->reloaded = r->reloaded;
            qbx::DStr::strncpy_x(ex->changeText, sizeof ex->changeText, r->changeText, sizeof r->changeText - 1);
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
        if (auto* r = dynamic_cast<Pavo::PicRtpCloseMsg*>(msg)) {
            copy = new CPavoMessage(msg->nCmd);
            copy->sessionId = r->nSessionId;
        }
        break;
    default: copy = new CPavoMessage(msg->nCmd); break;
    }
    if (!copy) {
        QBX_ERROR(kLog, "PavoCallback record of cmd %d is not of its kind, dropped", msg->nCmd);
        return 0;
    }
    copy->nKind = msg->nKind;
    copy->nSequence = msg->nSequence;
    copy->nResult = msg->nResult;
    int ret = 0;
    // nothing to collect the deleted devices from without a parser
    if (copy->org && copy->org->changeKind == 3 && !self->CollectDeleted(copy))
        ret = COMP_BAD_ARGUMENT;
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
    auto it = m_handlers.find(m->nCmd);
    if (it == m_handlers.end())
        OnUnhandledMessage(m);
    else
        (this->*(it->second))(m);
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
            NotifyGroupChange(4, "");
        }
        if (parser) {
            for (const auto& p : pending)
                OnDeviceOnlined(p.first);
        }
        qbx::DMutexGuard guard(m_useLock);
        m_pendingChannels.clear();
    }
    // The login waits for the whole organisation: the tree's arrival alone
    // would let a later failure of the device details leave an empty tree
    // behind a reported success.
    if (callback && m->nKind == Pavo::PAVO_KIND_RESPONSE)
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
    if (info.nType != kAlarmHostType && info.nType != kDoorControllerType)
        return 0;
    Pavo::IPavoPec* pec;
    {
        qbx::DMutexGuard guard(m_sdkLock);
        pec = m_pec;
    }
    if (!pec)
        return 0;
    // The zone or door states come back as their list answers.
    if (info.nType == kAlarmHostType) {
        const int seq = pec->QueryAHostDefence(devId.c_str(), 0);
        QBX_TRACE(kLog, "QueryAHostDefenceInfo, deviceid=%s,nRet=%d", devId.c_str(), seq);
    } else {
        const int seq = pec->QueryDoorInfo(devId.c_str());
        QBX_TRACE(kLog, "QueryDoorStatus, deviceid=%s,nRet=%d", devId.c_str(), seq);
    }
    return 0;
}

bool CDeviceInfo::CollectDeleted(CPavoMessage* m)
{
    Zqo::DGroupParser* parser = Parser();
    if (!parser)
        return false;
    qbx::DMutexGuard lock(parser->Mutex());
    std::vector<std::string> names, channels;
    for (std::string entry : Split(m->org->changeText, ',')) {
        entry = entry.substr(0, kEntryLimit);
        size_t dollar = entry.find('$');
        if (dollar == std::string::npos)
            continue;
        const std::string devId = entry.substr(0, dollar);
        Zqo::DeviceInfo info;
        if (parser->GetDeviceInfo(&info, devId.c_str()) == 0)
            names.push_back(info.strName.c_str());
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
                    Zqo::ChannelInfo* rec = Zqo::NewChannelInfo(unitType);
                    if (rec && parser->GetChnlInfoByPos(devId.c_str(), unitType, u, pos, rec) == 0)
                        channels.push_back(rec->strChannelId.c_str());
                    delete rec;
                }
            }
            if (unitType == 1) {
                int second = parser->GetSecondChnlCount(devId.c_str(), 1);
                for (int pos = 0; pos < second; ++pos) {
                    Zqo::BayChannelInfo bay;
                    if (parser->GetSecondChnlInfo(devId.c_str(), 1, pos, &bay, int(sizeof bay)) == 0)
                        channels.push_back(bay.strChannelId.c_str());
                }
            }
        }
    }
    m->org->strDevNames = Join(names);
    m->org->strChannels = Join(channels);
    return true;
}

void CDeviceInfo::OnOrgChange(CPavoMessage* m)
{
    if (!m->org)
        return;
    const int changeKind = m->org->changeKind;
    switch (changeKind) {
    case 1:
    case 2:
    case 3: HandleDeviceChange(m); break;
    case 4:
    case 5:
    case 6:
    case 14: HandleDepChange(m); break;
    case 7:
    case 8:
    case 9: NotifyGrantChange(); break;
    case 10:
    case 12: NotifyUserDelete(changeKind); break;
    case 13: NotifyBayBatDevStatus(); break;
    default: break;
    }
}

void CDeviceInfo::HandleDeviceChange(CPavoMessage* m)
{
    const OrgChangeMsgEx& org = *m->org;
    const std::vector<std::string> names = Split(org.strDevNames.str(), ',');
    const std::vector<std::string> channels = Split(org.strChannels.str(), ',');
    const int kind = org.changeKind == 1 ? 0 : org.changeKind == 3 ? 1 : 2;
    size_t count = 0;
    for (std::string entry : Split(org.changeText, ',')) {
        entry = entry.substr(0, kEntryLimit);
        size_t dollar = entry.find('$');
        if (dollar == std::string::npos)
            continue;
        const std::string devId = entry.substr(0, dollar);
        std::string dep = entry.substr(dollar + 1);
        if (org.changeKind == 2) {
            size_t next = dep.find('$');
            dep = next == std::string::npos ? std::string() : dep.substr(0, next);
            Zqo::DGroupParser* parser = Parser();
            int status = 0;
            if (parser && parser->GetDeviceStatus(devId.c_str(), &status) == 0 && status == kDeviceOnline)
                OnDeviceOnlined(devId);
        }
        std::string name, ids;
        if (org.changeKind == 3) {
            name = count < names.size() ? names[count] : std::string();
            std::vector<std::string> mine;
            for (const std::string& c : channels) {
                if (IsChannelOf(c, devId))
                    mine.push_back(c);
            }
            ids = Join(mine);
        }
        ++count;
        NotifyDeviceChange(kind, dep, devId, name, ids);
    }
    if (org.changeKind == 3)
        NotifyDeviceDeleteBatch(org.strDevNames.str());
}

void CDeviceInfo::HandleDepChange(CPavoMessage* m)
{
    const OrgChangeMsgEx& org = *m->org;
    for (std::string item : Split(org.changeText, ',')) {
        item = item.substr(0, kEntryLimit);
        int kind = org.reloaded ? 3 : org.changeKind == 5 ? 2 : org.changeKind == 6 ? 1 : 0;
        NotifyGroupChange(kind, item);
    }
}

} // namespace Wyn
