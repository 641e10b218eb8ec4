// Intercom calls in the transit module: a call session per call over plain
// UDP RTP (no RTSP), set up through the call server module, the local audio
// sent with the call header, and a keep-alive record every 10 s.
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Module/CallSdp.h"
#include "sdk/Module/CmsRecordOf.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

namespace Pavo {

namespace {

const int kListenAttempts = 4;
const size_t kIdLimit = 255;
const size_t kMaxCallAudio = 65536;
const char* const kPeerCeased = "CallManager.uTxCeased";

uint32_t DecimalId(const std::string& text)
{
    return static_cast<uint32_t>(std::strtoul(text.c_str(), nullptr, 10));
}

std::string Bounded(const std::string& text)
{
    return text.substr(0, kIdLimit);
}

unsigned JsonSessionId(const Json::Value& json)
{
    if (!json.isObject() || !json["params"].isObject())
        return 0;
    const Json::Value& id = json["params"]["SessionID"];
    return id.isUInt() ? id.asUInt() : id.isInt() ? static_cast<unsigned>(id.asInt()) : 0;
}

} // namespace

void TransitModule::PutCallSession(const qbx::DRef<CallSession>& session)
{
    qbx::DRef<CallSession> replaced;
    std::lock_guard<qbx::DMutex> g(m_callMutex);
    qbx::DRef<CallSession>& slot = m_callSessions[session->SessionId()];
    replaced = slot;
    slot = session;
}

void TransitModule::RemoveCallSession(int sessionId)
{
    qbx::DRef<CallSession> gone;
    std::lock_guard<qbx::DMutex> g(m_callMutex);
    auto it = m_callSessions.find(sessionId);
    if (it == m_callSessions.end())
        return;
    gone = it->second;
    m_callSessions.erase(it);
}

void TransitModule::StopCallOnServer(const char* groupId, int value1, int value2)
{
    PavoModule* scs = m_entity ? m_entity->GetServerModule(PAVO_MDL_SCS) : nullptr;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_STOP_CALL);
    StopCallMsg* r = RecordOf<StopCallMsg>(msg.get());
    if (!scs || !r)
        return;
    r->nKind = PAVO_KIND_NOTIFY;
    qbx::DStr::strcpy_x(r->szGroupId, sizeof r->szGroupId, groupId ? groupId : "");
    r->nSipId1 = value1;
    r->nSipId2 = value2;
    msg->SendTo(nullptr, scs, true);
}

int TransitModule::HandleStartCall(PavoMessage* msg)
{
    StartCallMsg* r = RecordOf<StartCallMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    auto session = qbx::DRef<CallSession>::adopt(new CallSession(r->nSequence, MEDIA_KIND_CALL));
    session->SetListener(this);
    session->SetDataCallback(r->pDataCallback, r->pUserParam);
    session->groupId = r->szGroupId;
    PutCallSession(session);
    r->nSessionId = session->SessionId();
    QBX_INFO("sdk", "[PXK] PavoCall::HandleStartCall sessionId[%d] szGroupId[%s]", r->nSessionId, r->szGroupId);
    if (!r->szGroupId[0])
        return 0;
    PavoModule* scs = m_entity ? m_entity->GetServerModule(PAVO_MDL_SCS) : nullptr;
    if (!scs || msg->SendTo(this, scs, false) != 0) {
        RemoveCallSession(session->SessionId());
        return PAVO_RET_SENDDATA_FAILED;
    }
    return 0;
}

int TransitModule::ListenCallRtp(CallSession* session, const char* what)
{
    CRTPSession* rtp = session->Unit() ? session->Unit()->RtpSession() : nullptr;
    for (int i = 0; rtp && i < kListenAttempts; ++i) {
        const int port = AllocRtpPort();
        const int ret = rtp->Listen("0.0.0.0", port);
        if (ret >= 0)
            return port;
        QBX_ERROR("sdk", "[PXK] %s call to listen RTP port failed, port[%d], ret[%d]", what, port, ret);
    }
    return -1;
}

int TransitModule::OnStartCallResponse(PavoMessage* msg)
{
    StartCallMsg* a = RecordOf<StartCallMsg>(msg);
    if (!a)
        return -1;
    QBX_INFO("sdk", "[PXK] TransitModule::OnStartCallResponse sessionId[%d] szGroupId[%s]", a->nSequence, a->szGroupId);
    qbx::DRef<CallSession> s = FindCallSession(a->nSequence);
    if (!s) {
        StopCallOnServer(a->szGroupId, a->nSipId1, a->nSipId2);
        RemoveCallSession(a->nSequence);
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartCallResponse pRealSession is NULL: sequence[%d]", a->nSequence);
        msg->Reply(PAVO_RET_ALREADY_CANCELED);
        return 0;
    }
    if (a->nResult != 0) {
        QBX_INFO("sdk", "[PXK] TransitModule::OnStartCallResponse failed : sequence[%d], retVal[%d]", a->nSequence,
                 a->nResult);
        RemoveCallSession(a->nSequence);
        msg->Reply(a->nResult);
        return 0;
    }
    CRTPCommUnit* unit = s->Unit();
    unit->CreateCallRtpSession();
    unit->ConnectMedia(a->strMedia.c_str(), a->nValue1, a->nValue1 + 1);
    if (ListenCallRtp(s.get(), "Start") < 0) {
        StopCallOnServer(a->szGroupId, a->nSipId1, a->nSipId2);
        RemoveCallSession(a->nSequence);
        QBX_ERROR("sdk", "[PXK] TransitModule::start call RTP listen failed");
        msg->Reply(PAVO_RET_RTP_LISTEN_FAILED);
        return 0;
    }
    unit->Start();
    QBX_INFO("sdk", "[PXK] TransitModule::start call RTP listen end");
    s->callValues[0] = a->nSipId1;
    s->callValues[1] = a->nSipId2;
    s->extraValue = a->nSipId3;
    s->callType = a->nCallType;
    s->audioId = Bounded(a->strAnswer1);
    s->keepAliveId = Bounded(a->strAnswer2);
    s->callState = CallSession::CALL_TALKING;
    // The keep-alive runs before the caller hears of the call.
    StartCallTimer();
    msg->Reply(0);
    return 0;
}

int TransitModule::HandleInviteCall(PavoMessage* msg)
{
    InviteCallMsg* r = RecordOf<InviteCallMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    auto session = qbx::DRef<CallSession>::adopt(new CallSession(r->nSequence, MEDIA_KIND_CALL));
    session->SetListener(this);
    session->SetDataCallback(r->pDataCallback, r->pUserParam);
    session->audioId = Bounded(r->szCallId1);
    session->keepAliveId = Bounded(r->szCallId2);
    session->callValues[0] = r->nSipId1;
    session->callValues[1] = r->nSipId2;
    session->callValues[2] = r->nSipId3;
    PutCallSession(session);
    r->nSessionId = session->SessionId();
    CallSdp::Channel far;
    CallSdp::Lines sdp(r->strSdp.c_str(), static_cast<int>(r->strSdp.size()));
    CallSdp::ParseChannel(sdp, "a=ReceiveChannel: ", far) || CallSdp::ParseChannel(sdp, "a=SendChannel: ", far);
    CRTPCommUnit* unit = session->Unit();
    unit->CreateRtpSession(0);
    unit->ConnectMedia(far.address.c_str(), far.port, far.port + 1);
    StartCallTimer();
    if (ListenCallRtp(session.get(), "Invite") < 0) {
        StopCallOnServer(r->szCallId1, r->nSipId1, r->nSipId2);
        RemoveCallSession(session->SessionId());
        QBX_ERROR("sdk", "[PXK] TransitModule::Invite call RTP listen failed");
        msg->Reply(PAVO_RET_RTP_LISTEN_FAILED);
        return 0;
    }
    session->callType = r->nMode;
    session->callState = r->nMode != 0 ? CallSession::CALL_SECOND_TYPE : CallSession::CALL_TALKING;
    unit->Start();
    QBX_INFO("sdk", "[PXK] TransitModule::RTP listen end");
    PavoModule* scs = m_entity ? m_entity->GetServerModule(PAVO_MDL_SCS) : nullptr;
    if (scs) {
        r->nKind = PAVO_KIND_NOTIFY;
        msg->SendTo(nullptr, scs, true);
    }
    return 0;
}

int TransitModule::HandleStopOrByeCall(PavoMessage* msg, bool bye)
{
    const char* name = bye ? "HandleByeCall" : "HandleStopCall";
    StopCallMsg* stop = bye ? nullptr : RecordOf<StopCallMsg>(msg);
    ByeCallMsg* byeRecord = bye ? RecordOf<ByeCallMsg>(msg) : nullptr;
    if (!stop && !byeRecord)
        return PAVO_RET_MSG_EMPTY;
    const int sessionId = stop ? stop->nSessionId : byeRecord->nSessionId;
    qbx::DRef<CallSession> s = FindCallSession(sessionId);
    if (!s) {
        QBX_ERROR("sdk", "[PXK] TransitModule::%s pCallSession is NULL: sessionId[%d]", name, sessionId);
        return PAVO_RET_UNKNOWN_SESSION;
    }
    RemoveCallSession(sessionId);
    QBX_INFO("sdk", "[PXK] TransitModule::%s: sessionId[%d]", name, sessionId);
    if (stop) {
        stop->nSipId1 = s->callValues[0];
        stop->nSipId2 = s->callValues[1];
    } else {
        byeRecord->nSipId1 = s->callValues[0];
        byeRecord->nSipId2 = s->callValues[1];
    }
    const char* group = stop ? stop->szGroupId : byeRecord->szGroupId;
    PavoModule* scs = m_entity ? m_entity->GetServerModule(PAVO_MDL_SCS) : nullptr;
    if (group[0] && scs) {
        msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
        msg->SendTo(nullptr, scs, true);
    }
    return 0;
}

int TransitModule::HandleModifyCallStatus(PavoMessage* msg)
{
    ModifyCallStatusMsg* r = RecordOf<ModifyCallStatusMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    if (qbx::DRef<CallSession> s = FindCallSession(r->nSessionId))
        s->callState = r->nSessionState;
    return 0;
}

int TransitModule::DealWithSendJson(PavoMessage* msg)
{
    GeneralJsonTransportMsg* r = RecordOf<GeneralJsonTransportMsg>(msg);
    if (!r)
        return PAVO_RET_MSG_EMPTY;
    const unsigned sessionId = JsonSessionId(r->requestJson);
    r->nSequence = static_cast<int32_t>(sessionId);
    qbx::DRef<CallSession> s = FindCallSession(static_cast<int>(sessionId));
    if (!s) {
        QBX_ERROR("sdk", "[PXK] TransitModule::DealWithSendJson pCallSession is NULL: sessionId[%d]", int(sessionId));
        return PAVO_RET_UNKNOWN_SESSION;
    }
    const Json::Value& params = r->requestJson["params"];
    const std::string called = params["CalledUserID"].isString() ? params["CalledUserID"].asString() : std::string();
    const std::string method = r->requestJson["method"].isString() ? r->requestJson["method"].asString() : "";
    QBX_INFO("sdk", "[PXK] TransitModule::DealWithSendJson: method[%s], sessionId[%d]", method.c_str(), int(sessionId));
    PavoModule* scs = m_entity ? m_entity->GetServerModule(PAVO_MDL_SCS) : nullptr;
    if (called.empty() || !scs)
        return 0;
    // Answered when the call server's answer comes back, so not parked here.
    r->transMode = 1;
    return msg->SendTo(this, scs, false) == 0 ? 0 : PAVO_RET_SENDDATA_FAILED;
}

int TransitModule::OnCallJsonResponse(PavoMessage* msg)
{
    GeneralJsonTransportMsg* a = RecordOf<GeneralJsonTransportMsg>(msg);
    if (!a)
        return -1;
    const Json::Value& json = a->responseJson.isObject() ? a->responseJson : a->requestJson;
    if (json["method"].isString() && json["method"].asString() == kPeerCeased)
        if (qbx::DRef<CallSession> s = FindCallSession(static_cast<int>(JsonSessionId(json))))
            s->callState = CallSession::CALL_ENDED_BY_PEER;
    msg->Reply(a->nResult);
    return 0;
}

int TransitModule::SendCallAudio(const char* data, int length)
{
    if (!data || length <= 0 || static_cast<size_t>(length) > kMaxCallAudio)
        return 0;
    std::string packet(CallSession::kHeaderSize + static_cast<size_t>(length), '\0');
    std::memcpy(&packet[CallSession::kHeaderSize], data, static_cast<size_t>(length));
    std::lock_guard<qbx::DMutex> g(m_callMutex);
    for (auto& e : m_callSessions) {
        CallSession* s = e.second.get();
        CRTPSession* rtp = s->Unit() ? s->Unit()->RtpSession() : nullptr;
        if (s->callState != CallSession::CALL_TALKING || !rtp)
            continue;
        CallSession::FillHeader(reinterpret_cast<unsigned char*>(&packet[0]), DecimalId(s->audioId));
        rtp->SendData(reinterpret_cast<const uint8_t*>(packet.data()), static_cast<int>(packet.size()));
    }
    return 0;
}

void TransitModule::SendCallKeepAlive()
{
    std::lock_guard<qbx::DMutex> g(m_callMutex);
    for (auto& e : m_callSessions) {
        CallSession* s = e.second.get();
        if ((s->callState != CallSession::CALL_SECOND_TYPE && s->callType != 0) || !s->Unit() ||
            !s->Unit()->RtpSession())
            continue;
        unsigned char record[CallSession::kHeaderSize];
        CallSession::FillHeader(record, DecimalId(s->keepAliveId));
        s->Unit()->SendRecord(record);
    }
}

void TransitModule::StartCallTimer()
{
    ServerTimerSource* timers = m_timers ? m_timers : &m_entityTimers;
    const int old = m_callTimerId.exchange(-1);
    if (old >= 0)
        timers->DestroyTimer(old);
    m_callTimerId = timers->StartTimer(this, kCallKeepAliveMs);
}

void TransitModule::OnTimer(int timerId)
{
    if (timerId < 0 || timerId != m_callTimerId.load()) {
        PavoModule::OnTimer(timerId);
        return;
    }
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CHECK_HB);
    if (PavoCBMessage* r = msg ? msg->GetInnerMsg() : nullptr) {
        r->nKind = PAVO_KIND_NOTIFY;
        msg->SendTo(nullptr, this, true);
    }
}

} // namespace Pavo
