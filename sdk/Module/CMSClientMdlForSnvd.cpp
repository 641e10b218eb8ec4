#include "sdk/Module/CMSClientMdlForSnvd.h"
#include "sdk/Module/CmsSessionKit.h"
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLOperationIds.h"
#include "protocol/CFLMessageResponse.h"
#include "protocol/messages/CFLCUGetTVWallConfig.h"
#include "protocol/messages/CFLCUMatrixPlaybackControl.h"
#include "protocol/messages/CFLHeartBeat.h"
#include "protocol/messages/CFLMatrixControl.h"
#include "protocol/messages/CFLRegisterToBls.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include <climits>
#include <cstdlib>
#include <ctime>
#include <new>

namespace Pavo {

namespace {

int MapStatus(int status)
{
    if ((status >= 421 && status <= 439) || (status >= 521 && status <= 572))
        return PAVO_RET_SERVER_BASE + status;
    return PAVO_RET_CMS_RET_ERROR;
}

void CopyTerminated(MatrixControlMsg& r, const char* text, size_t length)
{
    r.taskText.assign(text, text + length);
    r.taskText.push_back('\0');
    r.taskTextSize = int32_t(length + 1);
}

} // namespace

CMSClientMdlForSnvd::CMSClientMdlForSnvd(PavoEntityImpl* entity)
    : ServerSession(kUnitVms), PavoModule(PAVO_MDL_CMS_SNVD, entity)
{
}

CMSClientMdlForSnvd::~CMSClientMdlForSnvd()
{
    Stop();
    QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::~CMSClientMdlForSnvd");
}

void CMSClientMdlForSnvd::Stop()
{
    CmsStopSession(*this, *this, m_timerReConnet, m_timerHeartBeat);
    QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::Stop");
}

int CMSClientMdlForSnvd::NotifyCallback(PavoMessage* msg)
{
    return CmsNotifyCallback(GetEntity(), msg);
}

// --- timers (timer thread: posts only) ---

void CMSClientMdlForSnvd::OnTimer(int timerId)
{
    int notice = 0;
    if (timerId == m_timerHeartBeat && m_bRegistered)
        notice = 5104;
    else if (timerId == m_timerReConnet)
        notice = 5105;
    if (!notice)
        return;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(notice);
    if (msg)
        msg->SendTo(nullptr, this, true);
}

// --- register ---

int CMSClientMdlForSnvd::HandleRegister(PavoMessage* msg)
{
    RegisterToCmsMsg* record = dynamic_cast<RegisterToCmsMsg*>(msg->GetInnerMsg());
    if (!record)
        return PAVO_RET_MSG_INVALID_CMD;
    if (m_bRegistered)
        return PAVO_RET_ALREADY_LOGIN;
    // A register still waiting loses its connection now: it is answered.
    qbx::DRef<PavoMessage> pending;
    if (m_registerSeq != 0 && PopWaitingMsg(m_registerSeq, pending, m_connectionNo) == 0)
        pending->Reply(PAVO_RET_NET_CONNECT_FAILED);
    m_registerSeq = 0;
    DisconnectServer();
    SetSessionEngine(PavoModule::GetNetEngine());
    // A fresh connection: a fresh assembler, and nothing of the earlier one matches.
    ++m_connectionNo;
    m_pAssembler->reset();
    char address[sizeof record->serverAddr + 1] = {};
    qbx::DStr::strcpy_x(address, sizeof address, record->serverAddr);
    m_strServerIp = address;
    m_nServerPort = record->serverPort;
    SetUserId(uint32_t(record->peerId));
    if (ConnectServer(address, record->serverPort) != 0)
        return PAVO_RET_NET_CONNECT_FAILED;
    CFLRegisterToBlsRequest* req = new (std::nothrow) CFLRegisterToBlsRequest();
    if (!req)
        return PAVO_RET_SENDDATA_EMPTY;
    PavoEntityImpl* entity = GetEntity();
    m_registerSeq = entity ? entity->GetSequence() : 0;
    req->setServer(address, record->serverPort);
    req->setSequence(uint32_t(m_registerSeq));
    req->type = 6;
    req->id = uint32_t(record->peerId);
    req->capability = 1000;
    req->session = 0;
    int ret = SendPdu(req);
    if (ret == 0)
        PushWaitingMsg(m_registerSeq, msg, m_connectionNo);
    return ret;
}

void CMSClientMdlForSnvd::OnRegisterAnswer(CFLMessage* message, PavoMessage* parked)
{
    CFLRegisterToBlsResponse* answer = dynamic_cast<CFLRegisterToBlsResponse*>(message);
    SetSessionValue(message->session());
    SetLoginTime(int64_t(time(nullptr)));
    m_bRegistered = true;
    m_registerSeq = 0;
    PavoEntityImpl* entity = GetEntity();
    if (!entity) {
        parked->Reply(0);
        return;
    }
    int64_t period = answer ? int64_t(answer->expires) * 2000 / 3 : 0;
    // No heartbeat for a period that a timer cannot keep (0 would spin).
    m_heartbeatPeriodMs = period > 0 && period <= INT_MAX ? int(period) : 0;
    if (m_heartbeatPeriodMs <= 0) {
        if (m_timerHeartBeat != -1)
            entity->PauseTimer(m_timerHeartBeat);
    } else {
        if (m_timerHeartBeat == -1) {
            m_timerHeartBeat = PavoEntityImpl::StartModuleTimer(this, m_heartbeatPeriodMs, entity);
            QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerHeartBeat->SetTimer, id = %d",
                     m_timerHeartBeat.load());
        } else {
            entity->RestartTimer(m_timerHeartBeat, m_heartbeatPeriodMs);
            QBX_INFO("sdk",
                     "[PXK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerHeartBeat->StartTimer, id = %d",
                     m_timerHeartBeat.load());
        }
    }
    int reconnect = m_timerReConnet;
    if (reconnect != -1) {
        entity->PauseTimer(reconnect);
        QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::OnRegisterToCmsResponse(), m_timerReConnet->StopTimer, id = %d",
                 reconnect);
        // The registration is back.
        qbx::DRef<PavoMessage> back = PavoMessage::Create(PAVO_CMD_REGISTER_TO_CMS);
        RegisterToCmsMsg* r = back ? dynamic_cast<RegisterToCmsMsg*>(back->GetInnerMsg()) : nullptr;
        if (r) {
            qbx::DStr::strcpy_x(r->serverAddr, sizeof r->serverAddr, m_strServerIp.c_str());
            r->serverPort = m_nServerPort;
            r->peerId = int32_t(GetUserId());
            NotifyCallback(back.get());
        }
    }
    // Replied last: the caller finds the heartbeat in place.
    parked->Reply(0);
}

void CMSClientMdlForSnvd::SendHeartbeat()
{
    CFLHeartBeatRequest* req = new (std::nothrow) CFLHeartBeatRequest();
    PavoEntityImpl* entity = GetEntity();
    if (!req || !entity) {
        delete req;
        return;
    }
    req->setServer(m_strServerIp.c_str(), m_nServerPort);
    req->setSequence(uint32_t(entity->GetSequence()));
    SendPdu(req);
}

// --- receive path ---

int CMSClientMdlForSnvd::onRawData(const char* data, int length)
{
    CmsQueueReceived(this, data, length, m_connectionNo);
    return 0;
}

void CMSClientMdlForSnvd::DealWithNetClose(int sid, int error)
{
    QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::DealWithNetClose() sid = %d, error = %d, m_sid = %d, registered = %s",
             sid, error, m_nSid.load(), m_bRegistered ? "true" : "false");
    if (sid != m_nSid)
        return;
    m_bConnected = false;
    // The queue thread owns the registration state: it handles the loss.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_CLOSE);
    if (!msg || !msg->GetInnerMsg())
        return;
    msg->GetInnerMsg()->nSequence = m_connectionNo;
    msg->SendTo(nullptr, this, true);
}

void CMSClientMdlForSnvd::HandleNetClose(int connectionNo)
{
    if (connectionNo != m_connectionNo)
        return; // a later connection was made meanwhile
    PavoEntityImpl* entity = GetEntity();
    if (m_bRegistered) {
        if (entity) {
            if (m_timerReConnet == -1)
                m_timerReConnet = PavoEntityImpl::StartModuleTimer(this, m_reconnectPeriodMs, entity);
            else
                entity->RestartTimer(m_timerReConnet, m_reconnectPeriodMs);
            QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::DealWithNetClose(), m_timerReConnet->start, id = %d , ms = %d",
                     m_timerReConnet.load(), m_reconnectPeriodMs.load());
        }
        SetSessionValue(0);
        m_bRegistered = false;
        DisconnectServer();
        qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_SNVD_CMS_CLOSE);
        NotifyCallback(close.get());
        if (entity && m_timerHeartBeat != -1) {
            entity->PauseTimer(m_timerHeartBeat);
            QBX_INFO("sdk", "[PXK] CMSClientMdlForSnvd::DealWithNetClose(), m_timerHeartBeat->stop, id = %d",
                     m_timerHeartBeat.load());
        }
        return;
    }
    DisconnectServer();
    qbx::DRef<PavoMessage> pending;
    if (m_registerSeq != 0 && PopWaitingMsg(m_registerSeq, pending, m_connectionNo) == 0) {
        m_registerSeq = 0;
        pending->Reply(PAVO_RET_NET_CONNECT_FAILED);
    }
}

int CMSClientMdlForSnvd::onError(intptr_t, intptr_t, int code)
{
    if (CmsStreamBroken(code)) {
        QBX_ERROR("sdk", "[PXK] CMSClientMdlForSnvd: receive stream error %d, closing the session", code);
        DisconnectServer();
        HandleNetClose(m_connectionNo);
    }
    return 0;
}

void CMSClientMdlForSnvd::RouteMessage(CFLMessage* message, const char* body, int bodyLength)
{
    if (message->messageType() != CFL_MESSAGE_REQUEST) {
        RouteAnswer(message);
        return;
    }
    switch (message->operation()) {
    case OP_controlMatrix: OnMatrixControl(message, body, bodyLength); break;
    case OP_getTVWallConfigInfo: OnTvWallConfig(message, body, bodyLength); break;
    case OP_cfl_matrixplaypack: OnMatrixPlayback(message); break;
    default:
        QBX_TRACE("sdk", "[PXK] CMSClientMdlForSnvd: request of operation %u ignored", message->operation());
        break;
    }
}

void CMSClientMdlForSnvd::RouteAnswer(CFLMessage* message)
{
    uint32_t op = message->operation();
    CFLMessageResponse* answer = dynamic_cast<CFLMessageResponse*>(message);
    if (!answer || op == OP_cuHeartbeat || op == OP_cuDeviceGrant || op == OP_cuCancelGrant)
        return;
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(int(message->sequence()), parked, m_connectionNo) != 0)
        return;
    int status = answer->statusCode();
    if (status >= 200 && status <= 299) {
        if (op == OP_register)
            OnRegisterAnswer(message, parked.get());
        else
            parked->Reply(0);
        return;
    }
    QBX_ERROR("sdk", "[PXK] CMSClientMdl::onMessage error nResult[%d] at operation[%u]", status, op);
    if (op == OP_register && m_registerSeq == int(message->sequence()))
        m_registerSeq = 0;
    parked->Reply(MapStatus(status));
}

// --- server requests ---

void CMSClientMdlForSnvd::Answer(CFLMessageRequest* request, const std::function<void(CFLMessage&)>& fill)
{
    CFLMessageResponse* answer = CFLMessageRequest::createResponse(request, 200, "OK");
    if (!answer)
        return;
    if (fill)
        fill(*answer);
    SendPdu(answer);
}

void CMSClientMdlForSnvd::OnMatrixControl(CFLMessage* message, const char* body, int bodyLength)
{
    CFLMatrixControlRequest* request = dynamic_cast<CFLMatrixControlRequest*>(message);
    if (!request)
        return;
    Answer(request, nullptr);
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_MATRIX_CONTROL);
    MatrixControlMsg* r = msg ? dynamic_cast<MatrixControlMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!r)
        return;
    if (request->parseBody(body, uint32_t(bodyLength)) != 0) {
        r->nResult = PAVO_RET_DECODE_PDU_FAILED;
    } else {
        r->nResult = 0;
        r->clientid = int32_t(request->clientid);
        qbx::DStr::strcpy_x(r->matrixId, sizeof r->matrixId, request->matrixId);
        r->type = int32_t(request->type);
        r->tvIndex = int32_t(request->tvIndex);
        r->subTvIndex = int32_t(request->subTvIndex);
        r->splitNum = int32_t(request->splitNum);
        r->left = request->left;
        r->top = request->top;
        r->width = request->width;
        r->height = request->height;
        r->tvType = int32_t(request->tvType);
        const char* task = request->getTask();
        CopyTerminated(*r, task ? task : "", task ? request->getTaskLength() : 0);
    }
    NotifyCallback(msg.get());
}

void CMSClientMdlForSnvd::OnTvWallConfig(CFLMessage* message, const char* body, int bodyLength)
{
    CFLCUGetTVWallConfigRequest* request = dynamic_cast<CFLCUGetTVWallConfigRequest*>(message);
    if (!request)
        return;
    int parsed = request->parseBody(body, bodyLength);
    int peerId = int(GetUserId());
    Answer(request, [&](CFLMessage& m) {
        CFLCUGetTVWallConfigResponse* answer = dynamic_cast<CFLCUGetTVWallConfigResponse*>(&m);
        if (!answer)
            return;
        answer->parm1 = request->parm1;
        qbx::DStr::sprintf_x(answer->strmsg1, sizeof answer->strmsg1, "%d,", peerId);
    });
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_MATRIX_CONTROL);
    MatrixControlMsg* r = msg ? dynamic_cast<MatrixControlMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!r)
        return;
    if (parsed != 0) {
        r->nResult = PAVO_RET_DECODE_PDU_FAILED;
    } else {
        r->nResult = 0;
        r->type = 99;
        r->tvType = 1;
        CopyTerminated(*r, body, size_t(bodyLength > 0 ? bodyLength : 0));
    }
    NotifyCallback(msg.get());
}

void CMSClientMdlForSnvd::OnMatrixPlayback(CFLMessage* message)
{
    CFLCUMatrixPlaybackControlRequest* request = dynamic_cast<CFLCUMatrixPlaybackControlRequest*>(message);
    if (!request)
        return;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_MATRIX_PLAYBACK_CONTROL);
    MatrixPlaybackControlMsg* r = msg ? dynamic_cast<MatrixPlaybackControlMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!r)
        return;
    r->nResult = 0;
    r->speed = request->speed;
    r->port = request->port;
    NotifyCallback(msg.get());
}

// --- dispatch ---

int CMSClientMdlForSnvd::DealWithOneRequest(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return PAVO_RET_MSG_EMPTY;
    if (record->nCmd != PAVO_CMD_REGISTER_TO_CMS)
        return PAVO_RET_MSG_INVALID_CMD;
    return HandleRegister(msg);
}

int CMSClientMdlForSnvd::DealWithOneResponse(PavoMessage*)
{
    return 0;
}

int CMSClientMdlForSnvd::DealWithOneNotify(PavoMessage* msg)
{
    PavoCBMessage* record = msg ? msg->GetInnerMsg() : nullptr;
    if (!record)
        return 0;
    switch (record->nCmd) {
    case PAVO_CMD_NET_PDU: CmsFeedReceived(record, m_connectionNo, *m_pAssembler); return 0;
    case PAVO_CMD_CHECK_HB:
        if (m_bRegistered)
            SendHeartbeat();
        return 0;
    case PAVO_CMD_RECON_SERVER: {
        if (m_timerReConnet == -1 || m_bRegistered)
            return 0;
        qbx::DRef<PavoMessage> again = PavoMessage::Create(PAVO_CMD_REGISTER_TO_CMS);
        RegisterToCmsMsg* r = again ? dynamic_cast<RegisterToCmsMsg*>(again->GetInnerMsg()) : nullptr;
        if (!r)
            return 0;
        qbx::DStr::strcpy_x(r->serverAddr, sizeof r->serverAddr, m_strServerIp.c_str());
        r->serverPort = m_nServerPort;
        r->peerId = int32_t(GetUserId());
        again->SendTo(this, this, true);
        return 0;
    }
    case PAVO_CMD_NET_CLOSE: HandleNetClose(record->nSequence); return 0;
    default: return 0;
    }
}

int CMSClientMdlForSnvd::DealWithSendJson(PavoMessage*)
{
    return -1;
}

static PavoModule* NewSnvdModule(PavoEntityImpl* entity)
{
    return new CMSClientMdlForSnvd(entity);
}

void RegisterSnvdModule()
{
    RegisterServerModule(PAVO_MDL_CMS_SNVD, &NewSnvdModule);
}

} // namespace Pavo
