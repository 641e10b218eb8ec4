#include "sdk/Module/PCSClientMdl.h"

#include <ctime>
#include <new>

#include "model/ChannelInfo.h"
#include "model/DGroupParser.h"
#include "model/DeviceInfo.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUBatchGetStatus.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "protocol/messages/CFLCULogin.h"
#include "protocol/messages/CFLCULogout.h"
#include "protocol/messages/CFLDeviceStatus.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CPraserDevStatus.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/toolkit/XMLWinding.h"

namespace Pavo {

namespace {

bool CheckpointDeviceType(int type)
{
    return (type >= 501 && type <= 504) || (type >= 507 && type <= 511);
}

PavoModule* NewPcs(PavoEntityImpl* entity)
{
    return new (std::nothrow) PCSClientMdl(entity);
}

} // namespace

void RegisterPcsModule()
{
    RegisterServerModule(PAVO_MDL_PCS, &NewPcs);
}

PCSClientMdl::PCSClientMdl(PavoEntityImpl* entity)
    : ServerSession(kUnitClient), PavoModule(PAVO_MDL_PCS, entity), m_entityTimers(entity), m_timers(&m_entityTimers),
      m_rtpServer(new CThreadMutex, true), m_rtpThread(&m_rtpServer)
{
}

PCSClientMdl::~PCSClientMdl()
{
    Stop();
    QBX_INFO("sdk", "[PXK] PCSClientMdl::~PCSClientMdl");
}

int PCSClientMdl::Start()
{
    SetSessionEngine(GetNetEngine());
    m_rtpThread.Start();
    if (!m_winding)
        m_winding.reset(new (std::nothrow) PavoToolKit::XMLWinding);
    return PavoModule::Start();
}

void PCSClientMdl::KillTimer(std::atomic<int>& timer)
{
    int id = timer.exchange(-1);
    if (id >= 0)
        m_timers->DestroyTimer(id);
}

void PCSClientMdl::Stop()
{
    m_rtpThread.Stop();
    DisconnectServer();
    PavoModule::Stop();
    // Once the module thread is gone: a close notice it handles starts the reconnect timer.
    KillTimer(m_timerReconnect);
    KillTimer(m_timerHeartBeat);
    ReleaseSocketHandler();
    ResetPcsSession();
    std::map<int, qbx::DRef<BayPicSession>> sessions;
    {
        std::lock_guard<std::mutex> g(m_sessionsMutex);
        sessions.swap(m_picSessions);
    }
    for (auto& entry : sessions)
        entry.second->Close(&m_rtpServer);
    m_winding.reset();
    QBX_INFO("sdk", "[PXK] PCSClientMdl::Stop");
}

int PCSClientMdl::NewSequence()
{
    return m_entity ? m_entity->GetSequence() : 1;
}

int PCSClientMdl::PushCallback(PavoMessage* msg)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!callback || !msg || !msg->GetInnerMsg())
        return -1;
    msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
    return msg->SendTo(nullptr, callback, true);
}

void PCSClientMdl::ResetPcsSession()
{
    m_loggedIn = false;
    m_strServerIp.clear();
    m_nServerPort = 0;
    m_userName.clear();
    m_password.clear();
}

void PCSClientMdl::OnTimer(int timerId)
{
    int cmd = timerId >= 0 && timerId == m_timerHeartBeat   ? PAVO_CMD_CHECK_HB
              : timerId >= 0 && timerId == m_timerReconnect ? PAVO_CMD_RECON_SERVER
                                                            : 0;
    if (!cmd)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(cmd);
    if (note.get() && Filter(note->GetInnerMsg()))
        note->SendTo(nullptr, this, true);
}

void PCSClientMdl::StartReconTimer()
{
    if (m_timerReconnect == -1)
        m_timerReconnect = m_timers->StartTimer(this, kReconnectPeriodMs);
    QBX_INFO("sdk", "[PXK] PCSClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms = %d",
             m_timerReconnect.load(), kReconnectPeriodMs);
}

bool PCSClientMdl::ConnectToPcsServer(int reconnect)
{
    if (!ConnectFirstReachable(m_addresses, kProbeTimeoutMs, [](size_t, const char* ip, int port) {
            QBX_INFO("sdk", "CheckTcpConnect ip[%s] port[%d]", ip, port);
        }))
        return false;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PCS_LOGIN);
    PcsLoginMsg* login = RecordOf<PcsLoginMsg>(msg.get());
    if (login) {
        login->nKind = PAVO_KIND_REQUEST;
        qbx::DStr::strcpy_x(login->szServerIp, sizeof login->szServerIp, m_strServerIp.c_str());
        login->nPort = m_nServerPort;
        login->nReconnect = reconnect;
        m_loginPending = msg->SendTo(this, this, true) == 0;
    }
    return true;
}

void PCSClientMdl::OnServerList(PavoMessage* msg)
{
    GetServerListMsg* list = RecordOf<GetServerListMsg>(msg);
    if (!list || list->nResult != 0)
        return;
    if (!list->servers.empty())
        m_hasPictureServer = true;
    // Each entry is one listed server: its addresses replace the module's.
    for (const PavoServerEntry& server : list->servers) {
        PavoServerEntry entry = server;
        // A server listed at the loopback address sits with the central server.
        if (std::string(entry.serverIp) == "127.0.0.1" && m_entity)
            if (PavoModule* cms = m_entity->GetServerModule(PAVO_MDL_CMS))
                if (ServerSession* session = dynamic_cast<ServerSession*>(cms))
                    if (!session->GetServerIp().empty())
                        qbx::DStr::strcpy_x(entry.serverIp, sizeof entry.serverIp, session->GetServerIp().c_str());
        m_addresses.assign(1, entry);
        if (!ConnectToPcsServer(0))
            StartReconTimer();
    }
}

int PCSClientMdl::OnPcsLogin(PavoMessage* msg)
{
    PcsLoginMsg* login = RecordOf<PcsLoginMsg>(msg);
    if (!login)
        return PAVO_RET_MSG_INVALID_CMD;
    if (m_loggedIn)
        return PAVO_RET_ALREADY_LOGIN;
    if (m_strServerIp != login->szServerIp || m_nServerPort != login->nPort)
        DisconnectServer();
    if (!IsConnected() && ConnectServer(login->szServerIp, login->nPort) != 0)
        return PAVO_RET_NET_CONNECT_FAILED;
    m_strServerIp = login->szServerIp;
    m_nServerPort = login->nPort;
    m_userName = login->szUserName;
    m_password = login->szPassword;
    CFLCULoginRequest* req = new (std::nothrow) CFLCULoginRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = NewSequence();
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    qbx::DStr::strcpy_x(req->username, sizeof req->username, login->szUserName);
    qbx::DStr::strcpy_x(req->password, sizeof req->password, login->szPassword);
    int ret = SendPdu(req);
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

void PCSClientMdl::OnLoginResponse(CFLMessage* message, PavoMessage* parked)
{
    CFLCULoginResponse* answer = dynamic_cast<CFLCULoginResponse*>(message);
    PcsLoginMsg* login = RecordOf<PcsLoginMsg>(parked);
    if (!answer || !login) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    SetSessionValue(message->session());
    SetLoginTime(int64_t(time(nullptr)));
    m_loggedIn = true;
    login->nValue = int32_t(answer->id);
    parked->Reply(0);
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (m_trafficFlowValue == 1) {
        qbx::DRef<PavoMessage> renew = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_TRAFFIC_FLOW);
        if (SubscribeTrafficFlowMsg* r = RecordOf<SubscribeTrafficFlowMsg>(renew.get())) {
            r->nKind = PAVO_KIND_REQUEST;
            r->nSubscribe = m_trafficFlowValue;
            renew->SendTo(callback, this, true);
        }
    }
    if (m_areaSpeedValue != 0) {
        qbx::DRef<PavoMessage> renew = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_AREA_SPEED_DETECT);
        if (SubscribeAreaSpeedDetectMsg* r = RecordOf<SubscribeAreaSpeedDetectMsg>(renew.get())) {
            r->nKind = PAVO_KIND_REQUEST;
            r->nSubscribe = m_areaSpeedValue;
            renew->SendTo(callback, this, true);
        }
    }
    if (m_timerHeartBeat == -1) {
        int period = int((uint64_t(answer->expires) * 1000) >> 2);
        m_timerHeartBeat = m_timers->StartTimer(this, period);
        QBX_INFO("sdk", "[PXK] PCSClientMdl::OnLoginResponse(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
                 m_timerHeartBeat.load(), period);
    }
}

int PCSClientMdl::OnPcsLogout(PavoMessage* msg)
{
    if (!m_loggedIn)
        return PAVO_RET_ALREADY_LOGOUT;
    CFLCULogoutRequest* req = new (std::nothrow) CFLCULogoutRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = NewSequence();
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    req->id = m_logoutValue;
    int ret = SendPdu(req);
    if (ret == 0) {
        m_loggedIn = false;
        PushWaitingMsg(sequence, msg);
    }
    return ret;
}

int PCSClientMdl::RefreshBayDeviceStatus(PavoMessage* msg)
{
    if (!m_loggedIn) {
        msg->Reply(PAVO_RET_PCS_NOT_LOGIN);
        return 0;
    }
    int store = 2;
    if (OrgChangeMsg* change = RecordOf<OrgChangeMsg>(msg))
        if (change->changeKind == 1 || change->changeKind == 2)
            store = 3;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(store) : nullptr;
    if (!org)
        return 0;
    std::vector<DevStatusItem> items;
    {
        org->Lock();
        int count = org->GetDevIdCount();
        std::vector<qbx::DStr> ids(count > 0 ? size_t(count) : 0);
        if (count <= 0 || org->GetDevIdList(ids.data(), count) != 0)
            ids.clear();
        org->Unlock();
        for (const qbx::DStr& id : ids) {
            Zqo::DeviceInfo device;
            if (org->GetDeviceInfo(&device, id.c_str()) != 0 || !CheckpointDeviceType(device.nType))
                continue;
            DevStatusItem item;
            qbx::DStr::strcpy_x(item.devId, sizeof item.devId, id.c_str());
            items.push_back(item);
            int channels = org->GetSecondChnlCount(id.c_str(), 1);
            for (int pos = 0; pos < channels; ++pos) {
                Zqo::BayChannelInfo channel;
                if (org->GetSecondChnlInfo(id.c_str(), 1, pos, &channel, int(sizeof channel)) != 0)
                    continue;
                DevStatusItem c;
                qbx::DStr::strcpy_x(c.devId, sizeof c.devId, channel.strChannelId.c_str());
                items.push_back(c);
            }
        }
    }
    if (items.empty())
        return 0;
    std::vector<char> xml(kStatusXmlCapacity);
    int length = 0;
    if (CPraserDevStatus::BuildDevStatusXml(items, xml.data(), int(xml.size()), length) != 0)
        return 0;
    CFLCUBatchGetStatusRequest* req = new (std::nothrow) CFLCUBatchGetStatusRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = NewSequence();
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(sequence));
    std::string body = "count=" + std::to_string(unsigned(length)) + "&data=";
    body.append(xml.data(), size_t(length - 1));
    int ret = SendPduWithData(req, body.data(), int(body.size()));
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

void PCSClientMdl::StoreStatus(const char* id, int status)
{
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (!org || !id)
        return;
    int value = status == 1 ? 1 : 2;
    Zqo::DeviceInfo device;
    if (org->GetDeviceInfo(&device, id) == 0) {
        org->SetDeviceStatus(id, value);
        return;
    }
    // Checkpoint channels stand in the second list of their device.
    if (org->SetChnlStatus(id, value) != 0)
        org->SetSecondChnlStatus(id, value);
}

void PCSClientMdl::OnBatchGetStatusResponse(const char* body, int bodyLength, PavoMessage* parked)
{
    CFLCUBatchGetStatusResponse answer;
    std::vector<DevStatusItem> items;
    if (!body || bodyLength <= 0 || answer.parseBody(body, bodyLength) != 0 || !answer.getData() ||
        CPraserDevStatus::ParseDevStatusXml(answer.getData(), items) != 0) {
        QBX_ERROR("sdk", "[PXK] PCSClientMdl: batchGetStatus answer of %d bytes not read", bodyLength);
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    for (const DevStatusItem& item : items)
        StoreStatus(item.devId, item.status);
    parked->Reply(0);
}

void PCSClientMdl::OnDeviceStatusResponse(CFLMessage* message)
{
    CFLDeviceStatusRequest* report = dynamic_cast<CFLDeviceStatusRequest*>(message);
    if (!report)
        return;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_DEV_STATUS_NOTIFY);
    DevStatusNotifyMsg* record = RecordOf<DevStatusNotifyMsg>(note.get());
    if (!record)
        return;
    qbx::DStr::strcpy_x(record->szDeviceId, sizeof record->szDeviceId, report->id);
    // Only the low 8 bits of the status are the reported byte. The callback
    // module writes the record's status into the store: it holds the store's
    // value (1 online, 2 offline), not the byte.
    const int reported = int(report->status & 0xFFu);
    record->nStatus = reported == 1 ? 1 : 2;
    record->nReporter = 2;
    StoreStatus(record->szDeviceId, reported);
    QBX_INFO("sdk", "pes report alarmhost/pe(%s) status: %d", record->szDeviceId, reported);
    PushCallback(note.get());
}

int PCSClientMdl::onRawData(const char* data, int length)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_PDU);
    NetPduMsg* record = RecordOf<NetPduMsg>(msg.get());
    if (!record)
        return -1;
    if (!data || length < 1)
        return 0;
    record->SetData(length, data);
    msg->SendTo(nullptr, this, true);
    return 0;
}

void PCSClientMdl::DealWithNetClose(int sid, int)
{
    if (sid != GetSocketId())
        return;
    DisconnectServer();
    // The address and the user belong to the module thread: its close notice clears them.
    m_loggedIn = false;
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PCS_CLOSE);
    if (note.get() && Filter(note->GetInnerMsg()))
        note->SendTo(nullptr, this, true);
}

void PCSClientMdl::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    if (!message)
        return;
    if (message->messageType() != CFL_MESSAGE_RESPONSE)
        OnRequest(message, body, bodyLength);
    else
        OnAnswer(message, body, bodyLength);
}

void PCSClientMdl::OnRequest(CFLMessage* message, const char* body, int bodyLength)
{
    // Requests of the picture server are never answered.
    switch (message->operation()) {
    case OP_internalDeviceStatus: OnDeviceStatusResponse(message); break;
    case OP_cuDpAlarm: OnDpAlarm(message); break;
    case OP_cuWantedAlarm: OnWantedAlarm(message); break;
    case OP_cuMfAlarm: OnMfAlarm(message); break;
    case OP_cuOption: OnOptionNotify(message); break;
    case OP_NotifyPoliceSurvery: OnPoliceSurvey(message, body, bodyLength); break;
    case OP_ReportServerStatus: OnReportServerStatus(message, body, bodyLength); break;
    case OP_generalJsonTransport: OnJsonTransport(message, body, bodyLength, nullptr); break;
    case OP_TolvaTTrafficFlow: OnTrafficFlow(message); break;
    case OP_devTrafficFlow: OnDevTrafficFlow(message); break;
    case OP_reportSpanTestInfo: OnSpanTest(message); break;
    case OP_CU_FaceRecognitionAlarm: OnFaceAlarm(message, body, bodyLength); break;
    default: break;
    }
}

void PCSClientMdl::OnAnswer(CFLMessage* message, const char* body, int bodyLength)
{
    if (message->operation() == OP_cuHeartbeat)
        return;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    qbx::DRef<PavoMessage> parked;
    if (!answer || PopWaitingMsg(int(message->sequence()), parked) != 0)
        return;
    // The stop was answered when it was sent: its record is the caller's now.
    if (message->operation() == OP_cuStopCarInfo)
        return;
    int status = answer->statusCode();
    if (parked->GetInnerMsg())
        parked->GetInnerMsg()->nResult = status;
    if (status < 200 || status > 299) {
        if (message->operation() == OP_cuStartCarInfo) {
            OnStartCarInfoResponse(message, parked.get());
            return;
        }
        if (message->operation() == OP_GetServersStatus) {
            parked->Reply(0);
            return;
        }
        parked->Reply(IsPassedOnStatus(status) ? PavoServerRet(kRefusedBase + status) : PAVO_RET_PCS_RET_ERROR);
        return;
    }
    switch (message->operation()) {
    case OP_cuLogin: OnLoginResponse(message, parked.get()); break;
    case OP_cuLogout:
        // Released unanswered.
        break;
    case OP_batchGetStatus: OnBatchGetStatusResponse(body, bodyLength, parked.get()); break;
    case OP_cuStartCarInfo: OnStartCarInfoResponse(message, parked.get()); break;
    case OP_cuOption: OnParkingStatusResponse(message, parked.get()); break;
    case OP_TolvaTSubscribeTrafficFlow: OnSubscribeResponse(message, parked.get()); break;
    case OP_TolvaTWriteTrafficViolation: OnWriteViolationResponse(message, parked.get()); break;
    case OP_TolvaTQueryTrafficViolation: OnQueryViolationResponse(message, parked.get()); break;
    case OP_cuLoadData: OnLoadDataResponse(message, body, bodyLength, parked.get()); break;
    case OP_GetServersStatus: OnServersStatusResponse(message, body, bodyLength, parked.get()); break;
    case OP_GetServerDesc: OnServerDescResponse(message, body, bodyLength, parked.get()); break;
    case OP_generalJsonTransport: OnJsonTransport(message, body, bodyLength, parked.get()); break;
    default: parked->Reply(0); break;
    }
}

int PCSClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_GET_GROUP:
    case PAVO_CMD_ORG_CHANGE: return RefreshBayDeviceStatus(msg);
    case PAVO_CMD_PCS_LOGIN: return OnPcsLogin(msg);
    case PAVO_CMD_PCS_LOGIN_OUT: return OnPcsLogout(msg);
    case PAVO_CMD_START_PIC_MONITOR_EX: return StartBayPicture(msg);
    case PAVO_CMD_STOP_PIC_MONITOR_EX: return StopBayPicture(msg);
    case PAVO_CMD_PARKING_STATUS_QUERY: return QueryParkingStatus(msg);
    case PAVO_CMD_SUBSCRIBE_TRAFFIC_FLOW: return SubscribeTrafficFlow(msg, false);
    case PAVO_CMD_SUBSCRIBE_AREA_SPEED_DETECT: return SubscribeTrafficFlow(msg, true);
    case PAVO_CMD_WRITE_TRAFFIC_VIOLATION: return WriteTrafficViolation(msg);
    case PAVO_CMD_QUERY_TRAFFIC_VIOLATION: return QueryTrafficViolation(msg);
    case PAVO_CMD_QUERY_ALL_WINDING: return QueryAllWinding(msg);
    case PAVO_CMD_FACE_DATA_OPT: return SendFaceDataOpt(msg);
    case PAVO_CMD_QUERY_SERVER_LIST: return QueryServersStatus(msg);
    case PAVO_CMD_QUERY_PTS_INFO:
    case PAVO_CMD_QUERY_PCS_INFO: return QueryServerDesc(msg, false);
    case PAVO_CMD_RESTART_SERVER: return QueryServerDesc(msg, true);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

int PCSClientMdl::DealWithOneResponse(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return -1;
    switch (record->nCmd) {
    case PAVO_CMD_GET_SERVER_LIST: OnServerList(msg); break;
    case PAVO_CMD_PCS_LOGIN: {
        m_loginPending = false;
        PcsLoginMsg* login = RecordOf<PcsLoginMsg>(msg);
        if (login && login->nReconnect == 1) {
            QBX_INFO("sdk", "[PXK] PCSClientMdl::DealWithOneResponse(), m_timerReconnect->KillTimer, id=%d",
                     m_timerReconnect.load());
            KillTimer(m_timerReconnect);
        }
        qbx::DRef<PavoMessage> refresh = PavoMessage::Create(PAVO_CMD_GET_GROUP);
        if (refresh.get() && refresh->GetInnerMsg()) {
            refresh->GetInnerMsg()->nKind = PAVO_KIND_REQUEST;
            refresh->SendTo(this, this, true);
        }
        break;
    }
    case PAVO_CMD_GET_GROUP:
    case PAVO_CMD_ORG_CHANGE:
        if (record->nResult == 0) {
            qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_ORG_CHANGE);
            if (OrgChangeMsg* change = RecordOf<OrgChangeMsg>(note.get())) {
                change->changeKind = 13;
                if (m_entity && m_entity->GetCallbackModule() && m_entity->GetCallbackModule()->Filter(change))
                    PushCallback(note.get());
            }
        }
        break;
    default: break;
    }
    return 0;
}

int PCSClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return -1;
    switch (record->nCmd) {
    case PAVO_CMD_CHECK_HB:
        if (m_loggedIn)
            SendHeartBeat(NewSequence());
        break;
    case PAVO_CMD_RECON_SERVER:
        // A tick queued before an earlier tick's login came back would
        // replace the logged-in connection.
        if (!m_loggedIn && !m_loginPending)
            ConnectToPcsServer(1);
        break;
    case PAVO_CMD_NET_PDU:
        if (NetPduMsg* pdu = RecordOf<NetPduMsg>(msg))
            m_pAssembler->onOwnedData(pdu->Data(), pdu->GetLength());
        break;
    case PAVO_CMD_PCS_CLOSE:
        // Unless a login queued before this notice connected again.
        if (!IsConnected())
            ResetPcsSession();
        m_loginPending = false;
        StartReconTimer();
        PushCallback(msg);
        break;
    default: break;
    }
    return 0;
}

} // namespace Pavo
