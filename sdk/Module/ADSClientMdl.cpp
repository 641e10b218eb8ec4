#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLReportAlarm.h"
#include "model/ChannelInfo.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <cstdio>
#include <new>

namespace Pavo {

namespace {

bool In(int v, int first, int last)
{
    return v >= first && v <= last;
}

bool AlarmInputType(int t)
{
    return t == 2 || In(t, 81, 89) || In(t, 109, 112) || t == 220 || t == 229 || In(t, 17, 19) || In(t, 2602, 2699);
}

bool DeviceSourceType(int t)
{
    return t == 5 || t == 6 || t == 16 || In(t, 1201, 1299);
}

bool DynamicType(int t)
{
    return In(t, 20, 25) || In(t, 1800, 1868) || In(t, 1880, 1905) || In(t, 2000, 2400);
}

bool DoorType(int t)
{
    return In(t, 40, 70);
}

} // namespace

ADSClientMdl::ADSClientMdl(PavoEntityImpl* entity) : ServerClientMdl(PAVO_MDL_ADS, entity) {}

ADSClientMdl::~ADSClientMdl()
{
    QBX_INFO("sdk", "[PXK] ADSClientMdl::~ADSClientMdl sessionId[%d]", m_sessionId);
}

bool ADSClientMdl::IsLoggedIn(const std::string& serverId) const
{
    std::lock_guard<std::mutex> lock(m_viewMutex);
    auto it = m_loggedInView.find(serverId);
    return it != m_loggedInView.end() && it->second;
}

void ADSClientMdl::PublishLoggedIn()
{
    std::lock_guard<std::mutex> lock(m_viewMutex);
    m_loggedInView.clear();
    for (auto& s : m_registered)
        m_loggedInView[s.first] = m_loggedIn.count(s.first) != 0;
}

int ADSClientMdl::StopMdl()
{
    PavoModule::Stop();
    for (std::atomic<int>* timer : {&m_timerHeartBeat, &m_timerReconnect}) {
        int id = timer->exchange(-1);
        if (id >= 0)
            Timers()->DestroyTimer(id);
    }
    for (SessionMap* map : {&m_registered, &m_loggedIn, &m_reconnect})
        for (auto& s : *map)
            s.second->StopSession();
    QBX_INFO("sdk", "[PXK] ADSClientMdl::StopMdl sessionId[%d]", m_sessionId);
    return 0;
}

void ADSClientMdl::OnTimer(int timerId)
{
    int cmd = timerId >= 0 && timerId == m_timerHeartBeat   ? PAVO_CMD_CHECK_HB
              : timerId >= 0 && timerId == m_timerReconnect ? PAVO_CMD_RECON_SERVER
                                                            : 0;
    if (!cmd)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
    if (note.get())
        note->SendTo(nullptr, this, true);
}

void ADSClientMdl::StartHBTimer()
{
    if (m_timerHeartBeat != -1)
        return;
    m_timerHeartBeat = Timers()->StartTimer(this, kHeartbeatPeriodMs);
    QBX_INFO("sdk", "[PXK] ADSClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id=%d, ms=%d",
             m_timerHeartBeat.load(), kHeartbeatPeriodMs);
}

void ADSClientMdl::StartReconTimer()
{
    if (m_timerReconnect != -1)
        return;
    m_timerReconnect = Timers()->StartTimer(this, kReconnectPeriodMs);
    QBX_INFO("sdk", "[PXK] ADSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms=%d",
             m_timerReconnect.load(), kReconnectPeriodMs);
}

int ADSClientMdl::PushCallback(PavoMessage* msg)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!callback || !msg->GetInnerMsg())
        return -1;
    msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
    return msg->SendTo(nullptr, callback, true);
}

void ADSClientMdl::PushStatus(const std::string& serverId, const std::string& address, int status)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_COMM_STATUS);
    ADSCommStatusMsg* record = RecordOf<ADSCommStatusMsg>(note.get());
    if (!record)
        return;
    qbx::DStr::strcpy_x(record->szServerId, sizeof record->szServerId, serverId.c_str());
    qbx::DStr::strcpy_x(record->szIp, sizeof record->szIp, address.c_str());
    record->nStatus = status;
    record->nSequence = m_entity ? m_entity->GetSequence() : 0;
    PushCallback(note.get());
}

void ADSClientMdl::AddAdsServer(SeverChangeNotifyMsg* change)
{
    std::string id = change->szServerId;
    qbx::DRef<ADSClientSession> session = qbx::DRef<ADSClientSession>::adopt(new (std::nothrow) ADSClientSession(
        m_entity, this, change->servers, change->szServerId, m_setup.clientId, m_setup.engine, m_setup.loginText));
    if (!session.get())
        return;
    for (SessionMap* map : {&m_registered, &m_reconnect}) {
        auto old = map->find(id);
        if (old != map->end() && old->second.get() != session.get())
            old->second->StopSession();
        (*map)[id] = session;
    }
    if (session->ConnectToAdsServer())
        session->SendLoginADSPdu();
    else
        StartReconTimer();
    PublishLoggedIn();
}

void ADSClientMdl::RemoveAdsServer(const std::string& serverId)
{
    for (SessionMap* map : {&m_registered, &m_loggedIn, &m_reconnect}) {
        auto it = map->find(serverId);
        if (it == map->end())
            continue;
        it->second->StopSession();
        map->erase(it);
    }
    PublishLoggedIn();
}

void ADSClientMdl::OnAdsReconnect()
{
    QBX_INFO("sdk", "[PXK] ads reconnect begin.");
    if (m_reconnect.empty()) {
        int id = m_timerReconnect.exchange(-1);
        if (id >= 0)
            Timers()->DestroyTimer(id);
        QBX_INFO("sdk", "ADSClientMdl::OnAdsReconnect(), m_timerReconnect->KILL, id=%d", -1);
        QBX_INFO("sdk", "[PXK] no ads server to reconnect.");
        return;
    }
    for (auto& s : m_reconnect)
        if (s.second->ConnectToAdsServer())
            s.second->SendLoginADSPdu();
}

void ADSClientMdl::OnAdsDisconnect(PavoMessage* msg)
{
    ServerDisConnectMsg* lost = RecordOf<ServerDisConnectMsg>(msg);
    if (!lost)
        return;
    std::string id = lost->szServerId;
    m_loggedIn.erase(id);
    auto it = m_registered.find(id);
    if (it != m_registered.end())
        m_reconnect[id] = it->second;
    StartReconTimer();
    PublishLoggedIn();
    PushStatus(id, lost->szServerIp, 2);
}

int ADSClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return -1;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_NET_PDU: {
        NetPduMsg* pdu = RecordOf<NetPduMsg>(msg);
        auto it = pdu ? m_registered.find(pdu->serverId) : m_registered.end();
        if (it != m_registered.end() && it->second->Assembler())
            it->second->Assembler()->onData(pdu->GetData(), pdu->GetLength());
        break;
    }
    case PAVO_CMD_CHECK_HB:
        for (auto& s : m_loggedIn)
            s.second->SendHeartBeat(m_entity ? m_entity->GetSequence() : 0);
        break;
    case PAVO_CMD_RECON_SERVER: OnAdsReconnect(); break;
    case PAVO_CMD_SEVER_CHANGE_NOTIFY: {
        SeverChangeNotifyMsg* change = RecordOf<SeverChangeNotifyMsg>(msg);
        if (!change)
            break;
        if (change->nChangeKind == 2 || change->nChangeKind == 3)
            RemoveAdsServer(change->szServerId);
        if (change->nChangeKind == 1 || change->nChangeKind == 3)
            AddAdsServer(change);
        break;
    }
    case PAVO_CMD_SERVER_DIS_CONNECT: OnAdsDisconnect(msg); break;
    default: break;
    }
    return 0;
}

int ADSClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    if (m_loggedIn.empty())
        return PAVO_RET_ADSSESSION_NOT_FOUND;
    qbx::DRef<ADSClientSession> session = m_loggedIn.begin()->second;
    if (!session.get() || !session->IsLoggedIn())
        return PAVO_RET_ADSSESSION_NOT_LOGIN;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_SET_ALARM_ENABLE: return session->HandleSetAlarmEnable(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

void ADSClientMdl::OnSessionMessage(ADSClientSession* session, CFLMessage* message, const char* body, int bodyLength)
{
    if (!message)
        return;
    if (message->messageType() == CFL_MESSAGE_REQUEST) {
        if (message->operation() == OP_ReportAlarm)
            OnAlarmReportRequest(message, body, bodyLength);
        return;
    }
    if (message->operation() == OP_cuHeartbeat)
        return;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    qbx::DRef<PavoMessage> parked;
    if (!answer || PopWaitingMsg(int(message->sequence()), parked) != 0)
        return;
    int status = answer->statusCode();
    if (status >= 200 && status <= 299 && message->operation() == OP_Login) {
        OnLoginAdsResponse(message, parked.get());
        return;
    }
    (void)session;
    parked->Reply(0);
}

void ADSClientMdl::OnLoginAdsResponse(CFLMessage* message, PavoMessage* parked)
{
    QBX_INFO("sdk", "[PXK] login ads server success.");
    ADSLoginMsg* login = RecordOf<ADSLoginMsg>(parked);
    auto it = login ? m_reconnect.find(login->szServerId) : m_reconnect.end();
    if (it == m_reconnect.end())
        return;
    std::string id = it->first;
    qbx::DRef<ADSClientSession> session = it->second;
    m_loggedIn[id] = session;
    StartHBTimer();
    session->SetLoggedIn(true);
    session->SetSessionValue(message->session());
    session->HandleSendEmptyXml();
    PushStatus(id, session->GetServerIp(), 1);
    m_reconnect.erase(id);
    PublishLoggedIn();
}

bool ADSClientMdl::SourceOf(const std::string& device, int channel, int type, std::string& out)
{
    if (DeviceSourceType(type)) {
        out = device;
        return true;
    }
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!org)
        return false;
    if (AlarmInputType(type)) {
        Zqo::AlarmInChannelInfo info;
        if (org->GetChnlInfoByIndex(device.c_str(), 3, 0, channel, &info) != 0)
            return false;
        out = info.strChannelId.c_str();
        return true;
    }
    if (DynamicType(type) || DoorType(type)) {
        // Not resolved yet: such alarms are dropped with a line.
        QBX_ERROR("sdk", "[PXK] ADSClientMdl: alarm type %d of [%s] not resolved", type, device.c_str());
        return false;
    }
    Zqo::EncChannelInfo info;
    if (org->GetChnlInfoByIndex(device.c_str(), 1, 0, channel, &info) != 0)
        return false;
    out = info.strChannelId.c_str();
    return true;
}

void ADSClientMdl::OnAlarmReportRequest(CFLMessage* message, const char* body, int bodyLength)
{
    CFLReportAlarmRequest* report = dynamic_cast<CFLReportAlarmRequest*>(message);
    if (!report)
        return;
    int ret = report->parseBody(body, bodyLength);
    if (ret != 0) {
        QBX_ERROR("sdk", "[PXK] ADSClientMdl::OnAlarmReportRequest : decode failed! nRet[%d].", ret);
        return;
    }
    std::string source;
    if (!SourceOf(report->DeviceID, int(report->Channel), int(report->Type), source))
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ADS_REPORT_ALARM);
    ADSReportAlarmMsg* r = RecordOf<ADSReportAlarmMsg>(note.get());
    if (!r)
        return;
    qbx::DStr::strcpy_x(r->szSourceId, sizeof r->szSourceId, source.c_str());
    qbx::DStr::strcpy_x(r->szDeviceName, sizeof r->szDeviceName, report->DeviceName.c_str());
    qbx::DStr::strcpy_x(r->szChannelName, sizeof r->szChannelName, report->ChannelName.c_str());
    qbx::DStr::strcpy_x(r->szCoding, sizeof r->szCoding, report->Coding.c_str());
    qbx::DStr::strcpy_x(r->szMessage, sizeof r->szMessage, report->Message.c_str());
    qbx::DStr::strcpy_x(r->szMsgExtra, sizeof r->szMsgExtra, report->msgExtra.c_str());
    qbx::DStr::strcpy_x(r->szAlarmId, sizeof r->szAlarmId, report->AlarmID.c_str());
    r->nAlarmType = int32_t(report->Type);
    r->nStatus = int32_t(report->Status);
    r->nAlarmTime = report->Time;
    r->nDeviceType = int32_t(report->DeviceType);
    r->nLevel = int32_t(report->AlarmLevel);
    r->nChannelAlarmType = int32_t(report->channelAlarmType);
    r->nSequence = m_entity ? m_entity->GetSequence() : 0;
    if (!report->Message.empty() && In(r->nAlarmType, 109, 113)) {
        int a = -1, b = -1;
        if (sscanf(report->Message.c_str(), "%d-%d", &a, &b) == 2) {
            r->nExtraSecond = a;
            r->nExtraFirst = b;
        }
    }
    r->data.Set(report->data(), int32_t(report->dataLength()));
    r->picData.Set(report->picData(), int32_t(report->picDataLength()));
    PushCallback(note.get());
}

} // namespace Pavo
