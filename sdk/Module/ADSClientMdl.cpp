#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <new>

namespace Pavo {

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
    DestroyTimers();
    for (SessionMap* map : {&m_registered, &m_loggedIn, &m_reconnect})
        for (auto& s : *map)
            s.second->StopSession();
    QBX_INFO("sdk", "[PXK] ADSClientMdl::StopMdl sessionId[%d]", m_sessionId);
    return 0;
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
    session->SetParkKey(++m_parkKeys);
    for (SessionMap* map : {&m_registered, &m_reconnect}) {
        auto old = map->find(id);
        if (old != map->end() && old->second.get() != session.get())
            old->second->StopSession();
        (*map)[id] = session;
    }
    if (session->ConnectToAdsServer())
        session->SendLoginADSPdu();
    // Also after a login sent: one that is never answered is sent again on
    // the next tick (the first tick with nothing to reconnect ends the timer).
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
            it->second->Assembler()->onOwnedData(pdu->Data(), pdu->GetLength());
        break;
    }
    case PAVO_CMD_NET_SESSION_ON_PDU: {
        NetSessionOnPduMsg* pdu = RecordOf<NetSessionOnPduMsg>(msg);
        auto it = pdu ? m_registered.find(pdu->serverId) : m_registered.end();
        if (it != m_registered.end())
            it->second->DeliverSessionPdu(*pdu);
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
    ADSClientSession* s = session.get();
    if (!s || !s->IsLoggedIn())
        return PAVO_RET_ADSSESSION_NOT_LOGIN;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_SET_ALARM_ENABLE: return s->HandleSetAlarmEnable(msg);
    case PAVO_CMD_QUERY_ALARM_COUNT: return s->HandleQueryAlarmCount(msg);
    case PAVO_CMD_QUERY_ALARM: {
        QueryAlarmMsg* query = RecordOf<QueryAlarmMsg>(msg);
        if (query && query->stCondition.nExQuery != 0)
            return s->HandleQueryAlarmEx(msg);
        return s->HandleQueryAlarm(msg);
    }
    case PAVO_CMD_NOTIFY_SCHEME_INVALIDATE: return s->HandleSchemeInvalidate(msg);
    case PAVO_CMD_CONFIRM_ALARM: return s->HandleConfirmAlarm(msg);
    case PAVO_CMD_QUERY_DOOR_IN_AND_OUT: return s->HandleQueryDoorInAndOut(msg);
    case PAVO_CMD_ADS_TRANSFER_ALARM: return s->HandleTransferAlarm(msg);
    case PAVO_CMD_CLIENT_ALARM_TO_SERVER: return s->HandleClientAlarm(msg);
    case PAVO_CMD_QUERY_ZH_ALARM: return s->HandleQueryZhAlarm(msg);
    case PAVO_CMD_ALARM_PIC_PATH: return s->HandleAlarmPicPath(msg);
    case PAVO_CMD_SET_ALARM_ACCEPT_CAPACITY: return s->HandleSetAlarmAcceptCapacity(msg);
    case PAVO_CMD_TODAY_VIDEO_ALARM: return s->HandleTodayVideoAlarm(msg);
    case PAVO_CMD_VIDEO_ALARM_COUNT: return s->HandleVideoAlarmCount(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

} // namespace Pavo
