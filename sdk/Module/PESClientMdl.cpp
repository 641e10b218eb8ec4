#include "sdk/Module/PESClientMdl.h"
#include "sdk/Module/CmsRecordOf.h"
#include "protocol/messages/CuJsonBody.h"
#include "protocol/CFLMessage.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLAllDeviceStatus.h"
#include "protocol/messages/CFLCUDeviceStatus.h"
#include "protocol/messages/CFLCUEnvQuery.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DThread.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include <map>
#include <new>
#include <sstream>
#include <vector>

namespace Pavo {

namespace {

std::vector<std::string> SplitCaret(const char* text)
{
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text ? text : "");
    while (std::getline(in, item, '^'))
        out.push_back(item);
    return out;
}

// A number read whole; 0 for anything else.
int Whole(const std::string& text)
{
    if (text.empty())
        return 0;
    char* end = nullptr;
    long v = strtol(text.c_str(), &end, 10);
    return end && *end == '\0' ? int(v) : 0;
}

} // namespace

PESClientMdl::PESClientMdl(PavoEntityImpl* entity) : ServerClientMdl(PAVO_MDL_PES, entity) {}

PESClientMdl::~PESClientMdl()
{
    QBX_INFO("sdk", "[PXK] PESClientMdl::~PESClientMdl sessionId[%d]", m_sessionId);
}

int PESClientMdl::StopMdl()
{
    PavoModule::Stop();
    DestroyTimers();
    if (m_session.get())
        m_session->StopSession();
    QBX_INFO("sdk", "[PXK] PESClientMdl::StopMdl sessionId[%d]", m_sessionId);
    return 0;
}

void PESClientMdl::StartHBTimer()
{
    if (m_timerHeartBeat != -1)
        return;
    m_timerHeartBeat = Timers()->StartTimer(this, kHeartbeatPeriodMs);
    QBX_INFO("sdk", "[PXK] PESClientMdl::StartHBTimer(), m_timerHeartBeat->SetTimer, id = %d, ms=%d",
             m_timerHeartBeat.load(), kHeartbeatPeriodMs);
}

void PESClientMdl::StartReconTimer()
{
    if (m_timerReconnect != -1)
        return;
    m_timerReconnect = Timers()->StartTimer(this, kReconnectPeriodMs);
    QBX_INFO("sdk", "[PXK] PESClientMdl::StartReconTimer(), m_timerReconnect->SetTimer, id=%d, ms=%d",
             m_timerReconnect.load(), kReconnectPeriodMs);
}

void PESClientMdl::ConnectAndLogin(int waitMs)
{
    qbx::DRef<PESClientSession> session = m_session;
    if (!session.get() || !session->ConnectToPesServer())
        return;
    qbx::DThread::SleepMs(waitMs);
    if (session->GetSocketId() >= 0)
        session->Login();
}

int PESClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return -1;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_SEVER_CHANGE_NOTIFY: {
        SeverChangeNotifyMsg* change = RecordOf<SeverChangeNotifyMsg>(msg);
        if (!change || change->nChangeKind != 1)
            break;
        qbx::DRef<PESClientSession> session = qbx::DRef<PESClientSession>::adopt(new (std::nothrow) PESClientSession(
            m_entity, this, change->servers, change->szServerId, m_setup.clientId, m_setup.engine, m_setup.userName));
        if (!session.get())
            break;
        if (m_session.get())
            m_session->StopSession();
        m_session = session;
        ++m_sessionId;
        m_loggedInView = false;
        ConnectAndLogin(kLoginWaitAfterChangeMs);
        StartReconTimer();
        break;
    }
    case PAVO_CMD_NET_PDU: {
        NetPduMsg* pdu = RecordOf<NetPduMsg>(msg);
        if (pdu && m_session.get() && m_session->ServerId() == pdu->serverId)
            m_session->Assembler()->onOwnedData(pdu->Data(), pdu->GetLength());
        break;
    }
    case PAVO_CMD_NET_SESSION_ON_PDU: {
        NetSessionOnPduMsg* pdu = RecordOf<NetSessionOnPduMsg>(msg);
        if (pdu && m_session.get() && m_session->ServerId() == pdu->serverId)
            m_session->DeliverSessionPdu(*pdu);
        break;
    }
    case PAVO_CMD_CHECK_HB:
        if (m_session.get() && m_session->IsLoggedIn())
            m_session->SendHeartBeat(m_entity ? m_entity->GetSequence() : 0);
        break;
    case PAVO_CMD_RECON_SERVER:
        if (m_session.get() && m_session->IsLoggedIn()) {
            int id = m_timerReconnect.exchange(-1);
            QBX_INFO("sdk", "[PXK] PESClientMdl::OnPESReconnect(), m_timerReconnect->kill, id=%d", id);
            if (id >= 0)
                Timers()->DestroyTimer(id);
        } else {
            ConnectAndLogin(kLoginWaitAfterReconnectMs);
        }
        break;
    case PAVO_CMD_SERVER_DIS_CONNECT:
        m_loggedInView = false;
        StartReconTimer();
        break;
    default: break;
    }
    return 0;
}

int PESClientMdl::DealWithSendJson(PavoMessage* msg)
{
    if (m_session.get())
        m_session->DealWithSendJson(msg);
    return 0;
}

int PESClientMdl::SendEnvQuery(PavoMessage* msg, int devtype, int subType)
{
    PesBaseMsg* record = RecordOf<PesBaseMsg>(msg);
    CFLCUEnvQueryRequest* req = record ? new (std::nothrow) CFLCUEnvQueryRequest() : nullptr;
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    int sequence = m_entity ? m_entity->GetSequence() : 1;
    req->setServer(m_session->GetServerIp().c_str(), m_session->GetServerPort());
    req->setSequence(uint32_t(sequence));
    qbx::DStr::strcpy_x(req->id, sizeof req->id, record->deviceId);
    req->devtype = uint32_t(devtype);
    req->subType = uint32_t(subType);
    int ret = m_session->SendPdu(req);
    if (ret == 0)
        PushWaitingMsg(sequence, msg);
    return ret;
}

int PESClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    if (!m_session.get() || !m_session->IsLoggedIn())
        return PAVO_RET_PES_NOT_LOGIN;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_SET_DOOR_CMD: return SendDoorProgram(msg, false);
    case PAVO_CMD_SET_ROAD_GATE_CMD: return SendDoorProgram(msg, true);
    case PAVO_CMD_SET_AHOST: return SendAlarmHost(msg);
    case PAVO_CMD_QUERY_AHOST_ABILITY: return SendEnvQuery(msg, 103, 3);
    case PAVO_CMD_PEC_QUERY_AHOST_DEFENCE: return SendEnvQuery(msg, 103, 1);
    case PAVO_CMD_PEC_QUERY_DOORINFO: return SendEnvQuery(msg, 101, 5);
    case PAVO_CMD_POWER_GRID_CONTROL: return SendPowerGrid(msg);
    case PAVO_CMD_POWER_ENERGY_CTRL: return SendEnergyControl(msg);
    case PAVO_CMD_POWER_ENERGY_GET_STATUS: return SendEnergyStatus(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

void PESClientMdl::OnSessionMessage(PESClientSession*, CFLMessage* message, const char* body, int bodyLength)
{
    if (!message)
        return;
    if (message->operation() == OP_generalJsonTransport) {
        Json::Value value;
        bool parsed = CuJsonBody::read(message->http(), body, bodyLength, value) == 0;
        DealWithJsonPdu(message->messageType() != CFL_MESSAGE_REQUEST, int(message->sequence()),
                        parsed ? value : Json::Value());
        return;
    }
    if (message->messageType() != CFL_MESSAGE_REQUEST) {
        OnAnswer(message, body, bodyLength);
        return;
    }
    if (message->operation() == OP_cuDeviceStatus) {
        CFLCUDeviceStatusRequest* status = dynamic_cast<CFLCUDeviceStatusRequest*>(message);
        if (status)
            OnDeviceStatus(status->id, status->status == 1 ? 1 : 2);
    } else if (message->operation() == OP_cuEnvReport) {
        OnEnvReport(message);
    } else if (message->operation() == OP_mcdReportDevData) {
        OnMeterData(message);
    } else if (message->operation() == OP_AllDeviceStatus) {
        CFLAllDeviceStatusRequest* all = dynamic_cast<CFLAllDeviceStatusRequest*>(message);
        if (!all)
            return;
        // In byte order of the device ids.
        std::map<std::string, int> states;
        for (const auto& e : all->entries)
            if (e.devId[0])
                states[e.devId] = e.status == 1 ? 1 : 2;
        for (const auto& s : states)
            OnDeviceStatus(s.first.c_str(), s.second);
    }
}

void PESClientMdl::OnDeviceStatus(const char* deviceId, int status)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_PEC_DEVICE_STATUS);
    PecDevStatusNotifyMsg* record = RecordOf<PecDevStatusNotifyMsg>(note.get());
    if (!record) {
        QBX_ERROR("sdk", "[PXK] Process devStatus failed,devId:%s", deviceId);
        return;
    }
    qbx::DStr::strcpy_x(record->deviceId, sizeof record->deviceId, deviceId);
    record->devStatus = status;
    record->nSequence = m_entity ? m_entity->GetSequence() : 0;
    Zqo::DGroupParser* org = m_entity ? m_entity->GetGroupParser(2) : nullptr;
    if (org)
        org->SetDeviceStatus(record->deviceId, status);
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (callback)
        note->SendTo(nullptr, callback, true);
}

void PESClientMdl::OnAnswer(CFLMessage* message, const char* body, int bodyLength)
{
    if (message->operation() == OP_cuHeartbeat)
        return;
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    qbx::DRef<PavoMessage> parked;
    if (!answer || PopWaitingMsg(int(message->sequence()), parked) != 0)
        return;
    int status = answer->statusCode();
    if (status < 200 || status > 299) {
        parked->Reply(PAVO_RET_PES_ERROR);
        return;
    }
    if (message->operation() == OP_cuConnectToDMS) {
        // The login message itself gets no answer.
        if (m_session.get())
            m_session->SetLoggedIn(true);
        m_loggedInView = true;
        StartHBTimer();
        return;
    }
    if (message->operation() == OP_cuEnvQuery) {
        OnEnvAnswer(message, body, bodyLength, parked.get());
        return;
    }
    if (message->operation() == OP_cuGetSCSChnStatus) {
        OnEnergyStatus(message, parked.get());
        return;
    }
    parked->Reply(0);
}

void PESClientMdl::OnEnvAnswer(CFLMessage* message, const char* body, int bodyLength, PavoMessage* parked)
{
    CFLCUEnvQueryResponse* env = dynamic_cast<CFLCUEnvQueryResponse*>(message);
    if (!env || env->parseBody(body, bodyLength) != 0) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    QueryAHostAbilityMsg* ability = RecordOf<QueryAHostAbilityMsg>(parked);
    if (!ability) {
        OnEnvList(env, parked);
        return;
    }
    // An empty first item fills nothing and leaves the query unanswered.
    if (env->envList.empty() || !env->envList[0].Data[0])
        return;
    std::vector<std::string> f = SplitCaret(env->envList[0].Data);
    if (f.empty() || f[0].empty()) {
        parked->Reply(PAVO_RET_DECODE_PDU_FAILED);
        return;
    }
    qbx::DStr::strcpy_x(ability->abilityText, sizeof ability->abilityText, f[0].c_str());
    ability->abilityValue1 = f.size() > 1 ? Whole(f[1]) : 0;
    ability->abilityFlag = uint8_t(f.size() > 2 ? Whole(f[2]) : 0);
    ability->abilityValue2 = f.size() > 3 ? Whole(f[3]) : 0;
    parked->Reply(0);
}

} // namespace Pavo
