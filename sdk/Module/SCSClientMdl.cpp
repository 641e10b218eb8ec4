#include "sdk/Module/SCSClientMdl.h"
#include "sdk/Module/CallSdp.h"
#include "sdk/Module/JsonShape.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "qbx/DTime.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoUtil.h"
#include <cstdlib>
#include <cstring>

// Field use of the call records: StartCallMsg answer: strMedia remote address,
// nValue1 remote port, nWord1 audio type, nWord2 sample rate, nWord3 sample
// size, strAnswer1 send-channel id, strAnswer2 receive-channel id, nSipId1
// call id, nSipId2 dialog id. Stop/Invite/Bye: nSipId1 call, nSipId2 dialog,
// nSipId3 transaction. CallInviteNotifyMsg: nWord1 group flag, nWord2 audio
// type, strText1 remote address, nValue1 remote port, strText2 call
// identifier, strText3 send-channel id, strText4 receive-channel id, nValue2
// sample rate, strText5 transmitting party, nSipId1..3 call, dialog, transaction,
// nSampleSize sample size.

namespace Pavo {

namespace {

const int kSampleBits = 16;

// The packet's body text read as JSON.
bool ParseBody(const CSIPPacket* p, Json::Value& value)
{
    Json::CharReaderBuilder builder;
    std::string errors;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    const char* body = p->GetBody();
    return body && reader->parse(body, body + std::strlen(body), &value, &errors);
}

void ParseRtpmap(const CallSdp::Lines& sdp, int& audioType, int& rate)
{
    std::string v;
    if (!sdp.Find("a=rtpmap:", v))
        return;
    size_t blank = v.find(' ');
    size_t slash = v.find('/');
    if (blank == std::string::npos || slash == std::string::npos || slash < blank)
        return;
    audioType = SCSClientMdl::AudioTypeOfCodec(v.substr(blank + 1, slash - blank - 1));
    rate = std::atoi(v.c_str() + slash + 1);
}

PavoModule* NewScs(PavoEntityImpl* entity)
{
    return new SCSClientMdl(entity);
}

} // namespace

SCSClientMdl::SCSClientMdl(PavoEntityImpl* entity) : PavoModule(PAVO_MDL_SCS, entity), m_entityTimers(entity) {}

SCSClientMdl::~SCSClientMdl()
{
    Stop();
}

int SCSClientMdl::AudioTypeOfCodec(const std::string& name)
{
    static const char* const kCodecs[] = {"PCM", "G711A", "AMR", "G711U", "G726", "G72353", "G72363", "AAC"};
    for (int i = 0; i < 8; ++i)
        if (name == kCodecs[i])
            return i + 1;
    return 0;
}

int64_t SCSClientMdl::Now() const
{
    return m_clock ? m_clock() : qbx::DTime::GetTick64();
}

void SCSClientMdl::SetUserIdentity(int32_t userId, const char* localAddr, const char* centralAddr)
{
    m_nUserId = userId;
    SetAddresses(localAddr, centralAddr);
}

void SCSClientMdl::ReadIdentity()
{
    if (!m_entity)
        return;
    PavoLoginIdentity identity = m_entity->GetLoginIdentity();
    if (!identity.localAddress.empty())
        SetUserIdentity(int32_t(identity.userId), identity.localAddress.c_str(), identity.serverAddress.c_str());
}

int SCSClientMdl::Start()
{
    ReadIdentity();
    if (m_szLocalIp[0])
        SetThreadName("scsClient");
    return PavoModule::Start();
}

void SCSClientMdl::Stop()
{
    QBX_INFO("sdk", "[PXK] SCSClientMdl::Stop start");
    if (m_timerId != -1) {
        (m_timers ? m_timers : &m_entityTimers)->DestroyTimer(m_timerId);
        m_timerId = -1;
    }
    PavoModule::Stop();
    m_bOnline = false;
    m_strServerIp.clear();
    m_pSip->SetTrustedPeer("", 0);
    m_bHasServer = false;
    m_nServerPort = 0;
    m_nLastRegTime = 0;
    m_server = PavoServerEntry();
    QBX_INFO("sdk", "[PXK] SCSClientMdl::Stop end");
}

std::string SCSClientMdl::OwnUser() const
{
    return std::to_string(m_nUserId) + "#" + m_szLocalIp;
}

std::string SCSClientMdl::OwnHost() const
{
    return std::string(m_szLocalIp) + ":" + std::to_string(m_nListenPort);
}

void SCSClientMdl::FillOwn(CSIPPacket* p, bool withServerPort) const
{
    qbx::DStr::strcpy_x(p->m_fromUser, sizeof p->m_fromUser, OwnUser().c_str());
    qbx::DStr::strcpy_x(p->m_fromHost, sizeof p->m_fromHost, OwnHost().c_str());
    std::string host = withServerPort ? m_strServerIp + ":" + std::to_string(m_nServerPort) : m_strServerIp;
    qbx::DStr::strcpy_x(p->m_toHost, sizeof p->m_toHost, host.c_str());
    qbx::DStr::strcpy_x(p->m_routeHost, sizeof p->m_routeHost, m_strServerIp.c_str());
    p->m_routePort = m_nServerPort;
}

int SCSClientMdl::NotifyCallback(PavoMessage* msg)
{
    PavoModule* callback = m_entity ? m_entity->GetCallbackModule() : nullptr;
    if (!msg || !callback)
        return -1;
    msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
    return msg->SendTo(nullptr, callback, true);
}

void SCSClientMdl::PostLogin()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_SCS_LOGIN);
    ScsLoginMsg* login = msg ? dynamic_cast<ScsLoginMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!login)
        return;
    login->nKind = PAVO_KIND_NOTIFY;
    qbx::DStr::strcpy_x(login->szServerIp, sizeof login->szServerIp, m_strServerIp.c_str());
    login->nPort = m_nServerPort;
    msg->SendTo(nullptr, this, true);
}

void SCSClientMdl::OnTimer(int timerId)
{
    if (timerId == m_timerId && timerId != -1)
        PostLogin();
    else
        PavoModule::OnTimer(timerId);
}

int SCSClientMdl::OnSipEvent(CSIPPacket* packet, void* user)
{
    (void)user;
    if (!packet)
        return -1;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_NET_SIP_PDU);
    NetSipPduMsg* pdu = msg ? dynamic_cast<NetSipPduMsg*>(msg->GetInnerMsg()) : nullptr;
    CSIPPacket* copy = CloneSipPacket(packet);
    if (!pdu || !copy) {
        if (copy)
            copy->release();
        return -1;
    }
    pdu->packet = std::shared_ptr<void>(copy, [](void* p) { static_cast<CSIPPacket*>(p)->release(); });
    pdu->nRegister = packet->m_kind;
    pdu->nResponse = packet->GetDirection();
    return msg->SendTo(nullptr, this, true) == 0 ? 0 : -1;
}

int SCSClientMdl::DealWithOneRequest(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_GENERAL_JSON_TRANSPORT: return DealWithSendJson(msg);
    case PAVO_CMD_START_CALL: return HandleStartCall(msg);
    default: return PAVO_RET_MSG_INVALID_CMD;
    }
}

int SCSClientMdl::DealWithOneResponse(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    if (GetServerListMsg* list = dynamic_cast<GetServerListMsg*>(msg->GetInnerMsg()))
        OnServerList(list);
    return 0;
}

int SCSClientMdl::DealWithOneNotify(PavoMessage* msg)
{
    if (!msg || !msg->GetInnerMsg())
        return PAVO_RET_MSG_EMPTY;
    switch (msg->GetInnerMsg()->nCmd) {
    case PAVO_CMD_SCS_LOGIN: HandleLogin(msg); break;
    case PAVO_CMD_STOP_CALL: HandleStopCall(msg); break;
    case PAVO_CMD_INVITE_CALL: HandleInviteCall(msg); break;
    case PAVO_CMD_BYE_CALL: HandleByeCall(msg); break;
    case PAVO_CMD_NET_SIP_PDU: HandleSipPacket(msg); break;
    default: break;
    }
    return 0;
}

int SCSClientMdl::OnServerList(GetServerListMsg* list)
{
    if (list->nResult != 0 || list->servers.empty() || !m_strServerIp.empty())
        return 0;
    // The central login wrote the addresses before its server lists come.
    ReadIdentity();
    m_server = list->servers.front();
    int best = -1;
    int seen = 0;
    for (const PavoServerEntry& e : list->servers) {
        if (e.name != m_server.name || std::strcmp(e.serverId, m_server.serverId) != 0)
            continue;
        if (++seen > 4)
            break;
        if (!e.serverIp[0])
            continue;
        int mask = CompareDottedIp(e.serverIp, m_szCmsIp);
        if (mask < 0)
            mask = 1;
        if (best < 0 || mask < best) {
            best = mask;
            m_strServerIp = e.serverIp;
            m_nServerPort = e.serverPort;
        }
    }
    if (m_strServerIp.empty())
        return 0;
    m_pSip->SetTrustedPeer(m_strServerIp, m_nServerPort);
    m_bHasServer = true;
    QBX_INFO("sdk", "[PXK] SCSClientMdl::OnServerList call server %s:%d", m_strServerIp.c_str(), m_nServerPort);
    PostLogin();
    if (m_timerId == -1)
        m_timerId = (m_timers ? m_timers : &m_entityTimers)->StartTimer(this, kRegisterPeriodMs);
    return 0;
}

int SCSClientMdl::CheckKeepAlive()
{
    int64_t since = Now() - m_nLastRegTime;
    bool online = m_nLastRegTime != 0 && since >= 0 && since <= kOnlineWindowMs;
    if (online == m_bOnline)
        return 0;
    m_bOnline = online;
    if (online) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::CheckKeepAlive SCS reconnected!");
        SubscribeUserStatus();
    } else {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::CheckKeepAlive SCS disconnected!");
    }
    return NotifyStatus(online ? 0 : 1);
}

int SCSClientMdl::NotifyStatus(int status)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_SCS_MESSAGE_NOTIFY);
    SCSMessageNotifyMsg* note = msg ? dynamic_cast<SCSMessageNotifyMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!note)
        return -1;
    note->body["method"] = "Server.notifyScsStatus";
    note->body["params"]["status"] = status;
    NotifyCallback(msg.get());
    return 0;
}

int SCSClientMdl::HandleLogin(PavoMessage* msg)
{
    ScsLoginMsg* login = dynamic_cast<ScsLoginMsg*>(msg->GetInnerMsg());
    if (!login)
        return -1;
    CheckKeepAlive();
    m_strServerIp = login->szServerIp;
    m_nServerPort = login->nPort;
    m_pSip->SetTrustedPeer(m_strServerIp, m_nServerPort);
    qbx::DRef<CSIPRegRequest> reg = qbx::DRef<CSIPRegRequest>::adopt(new CSIPRegRequest());
    reg->m_kind = SIP_KIND_REGISTER;
    reg->m_regExpires = kRegisterExpires;
    reg->SetSequence(login->nSequence);
    reg->m_contactPort = m_nListenPort;
    qbx::DStr::strcpy_x(reg->m_contactHost, sizeof reg->m_contactHost, m_szLocalIp);
    FillOwn(reg.get(), true);
    {
        std::lock_guard<std::mutex> guard(m_accountMutex);
        qbx::DStr::strcpy_x(reg->m_authUser, sizeof reg->m_authUser, m_authUser.c_str());
        qbx::DStr::strcpy_x(reg->m_authPassword, sizeof reg->m_authPassword, m_authPassword.c_str());
    }
    return SendSipPacket(reg.get());
}

void SCSClientMdl::SetCallServerAccount(const std::string& user, const std::string& password)
{
    std::lock_guard<std::mutex> guard(m_accountMutex);
    m_authUser = user;
    m_authPassword = password;
    if (user.empty())
        m_pSip->ClearAuthenticationInfo();
}

int SCSClientMdl::HandleStartCall(PavoMessage* msg)
{
    StartCallMsg* call = dynamic_cast<StartCallMsg*>(msg->GetInnerMsg());
    if (!call)
        return PAVO_RET_MSG_INVALID_CMD;
    if (!m_bOnline) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::HandleStartCall HandleStartCall failed, Scs is disconnected!");
        return PAVO_RET_ALREADY_LOGOUT;
    }
    std::string sdp = std::string("v=0\r\n") +
                      (call->nCallType == 1 ? "a=CallType: GroupCall\r\n" : "a=CallType: IndividualCall\r\n");
    qbx::DRef<CSIPRequest> req = qbx::DRef<CSIPRequest>::adopt(new CSIPRequest(int(sdp.size()) + 1));
    req->m_kind = SIP_KIND_INVITE;
    req->SetBodyText(sdp.c_str());
    qbx::DStr::strcpy_x(req->m_contentType, sizeof req->m_contentType, "application/sdp");
    req->SetSequence(call->nSequence);
    FillOwn(req.get(), true);
    qbx::DStr::strcpy_x(req->m_toUser, sizeof req->m_toUser, call->szGroupId);
    SendSipPacket(req.get());
    PushWaitingMsg(call->nSequence, msg);
    return 0;
}

int SCSClientMdl::HandleStopCall(PavoMessage* msg)
{
    StopCallMsg* stop = dynamic_cast<StopCallMsg*>(msg->GetInnerMsg());
    if (!stop)
        return -1;
    if (!m_bOnline) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::HandleStopCall HandleStopCall failed, SCSClientMdl is not logined !");
        return PAVO_RET_ALREADY_LOGIN;
    }
    int sequence = m_entity ? m_entity->GetSequence() : 0;
    qbx::DRef<CSIPRequest> bye = qbx::DRef<CSIPRequest>::adopt(new CSIPRequest(0));
    bye->m_kind = SIP_KIND_BYE;
    bye->SetSequence(sequence);
    bye->m_callId = stop->nSipId1;
    bye->m_dialogId = stop->nSipId2;
    FillOwn(bye.get(), true);
    qbx::DStr::strcpy_x(bye->m_toUser, sizeof bye->m_toUser, stop->szGroupId);
    SendSipPacket(bye.get());
    PushWaitingMsg(sequence, msg);
    return 0;
}

int SCSClientMdl::HandleInviteCall(PavoMessage* msg)
{
    InviteCallMsg* invite = dynamic_cast<InviteCallMsg*>(msg->GetInnerMsg());
    if (!invite)
        return -1;
    if (!m_bOnline) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::HandleInviteCall HandleInviteCall failed, SCSClientMdl is not logined !");
        return PAVO_RET_ALREADY_LOGIN;
    }
    qbx::DRef<CSIPResponse> answer = qbx::DRef<CSIPResponse>::adopt(new CSIPResponse(0));
    answer->m_kind = SIP_KIND_INVITE;
    answer->m_success = 1;
    answer->SetSequence(invite->nSequence);
    answer->m_callId = invite->nSipId1;
    answer->m_dialogId = invite->nSipId2;
    answer->m_transactionId = invite->nSipId3;
    SendSipPacket(answer.get());
    PushWaitingMsg(invite->nSequence, msg);
    return 0;
}

int SCSClientMdl::HandleByeCall(PavoMessage* msg)
{
    ByeCallMsg* bye = dynamic_cast<ByeCallMsg*>(msg->GetInnerMsg());
    if (!bye)
        return -1;
    if (!m_bOnline) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::HandleByeCall SCSClientMdl is not logined !");
        return PAVO_RET_ALREADY_LOGIN;
    }
    qbx::DRef<CSIPResponse> answer = qbx::DRef<CSIPResponse>::adopt(new CSIPResponse(0));
    answer->m_kind = SIP_KIND_CALL_INFO;
    answer->m_success = 1;
    answer->SetSequence(bye->nSequence);
    answer->m_transactionId = bye->nSipId3;
    SendSipPacket(answer.get());
    PushWaitingMsg(bye->nSequence, msg);
    return 0;
}

int SCSClientMdl::DealWithSendJson(PavoMessage* msg)
{
    if (!msg)
        return -1;
    GeneralJsonTransportMsg* json = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
    if (!json)
        return -1;
    if (!m_bOnline) {
        QBX_INFO("sdk", "[PXK] SCSClientMdl::DealWithSendJson SCSClientMdl is not connect, send Json request failed!");
        return -1;
    }
    return SendJson(json->requestJson, json->nSequence, msg);
}

int SCSClientMdl::SendJson(const Json::Value& request, int sequence, PavoMessage* park)
{
    Json::StreamWriterBuilder builder;
    builder["indentation"] = "";
    std::string text = Json::writeString(builder, request);
    if (text.size() > size_t(kMaxJsonText))
        text.resize(size_t(kMaxJsonText));
    qbx::DRef<CSIPRequest> req = qbx::DRef<CSIPRequest>::adopt(new CSIPRequest(int(text.size())));
    req->m_kind = SIP_KIND_MESSAGE;
    req->SetBodyText(text.c_str());
    req->SetSequence(sequence);
    FillOwn(req.get(), false);
    if (JsonShape::Text(JsonShape::Member(request, "method")) == "CallManager.uTxCeased")
        qbx::DStr::strcpy_x(
            req->m_toUser, sizeof req->m_toUser,
            JsonShape::Text(JsonShape::Member(JsonShape::Member(request, "params"), "GroupID")).c_str());
    SendSipPacket(req.get());
    PushWaitingMsg(sequence, park);
    return 0;
}

int SCSClientMdl::SubscribeUserStatus()
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GENERAL_JSON_TRANSPORT);
    GeneralJsonTransportMsg* json = msg ? dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg()) : nullptr;
    if (!json) {
        QBX_ERROR("sdk", "[PXK] msg.GetPointer() == 0 || msg->GetInnerMsg() == 0");
        return -1;
    }
    json->requestJson["method"] = "User.subscribeUserStatus";
    json->requestJson["params"]["UserID"] = OwnUser();
    json->requestJson["params"]["Flag"] = 1;
    return SendJson(json->requestJson, 0, msg.get());
}

int SCSClientMdl::HandleSipPacket(PavoMessage* msg)
{
    NetSipPduMsg* pdu = dynamic_cast<NetSipPduMsg*>(msg->GetInnerMsg());
    CSIPPacket* p = pdu ? static_cast<CSIPPacket*>(pdu->packet.get()) : nullptr;
    if (!p)
        return -1;
    if (p->GetDirection() == SIP_DIR_ANSWER)
        return OnAnswer(p);
    if (p->m_kind == SIP_KIND_INVITE)
        return OnIncomingCall(p);
    if (p->m_kind == SIP_KIND_BYE) {
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SCS_MESSAGE_NOTIFY);
        SCSMessageNotifyMsg* n = note ? dynamic_cast<SCSMessageNotifyMsg*>(note->GetInnerMsg()) : nullptr;
        if (!n)
            return -1;
        n->body["method"] = "Scs.NotifyBye";
        n->body["params"]["CallerID"] = p->m_fromUser;
        n->body["params"]["GroupID"] = p->m_toUser;
        n->body["params"]["TransID"] = p->m_transactionId;
        return NotifyCallback(note.get());
    }
    if (p->m_kind == SIP_KIND_MESSAGE && p->GetCapacity() > 0) {
        Json::Value value;
        if (!ParseBody(p, value)) {
            QBX_ERROR("sdk", "[PXK] SCSClientMdl::HandleSipPacket MESSAGE body from %s is not JSON", p->m_contactHost);
            return -1;
        }
        qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_SCS_MESSAGE_NOTIFY);
        SCSMessageNotifyMsg* n = note ? dynamic_cast<SCSMessageNotifyMsg*>(note->GetInnerMsg()) : nullptr;
        if (!n)
            return -1;
        n->body = value;
        return NotifyCallback(note.get());
    }
    return 0;
}

int SCSClientMdl::OnIncomingCall(CSIPPacket* p)
{
    qbx::DRef<PavoMessage> note = PavoMessage::Create(PAVO_CMD_CALL_INVITE_NOTIFY);
    CallInviteNotifyMsg* n = note ? dynamic_cast<CallInviteNotifyMsg*>(note->GetInnerMsg()) : nullptr;
    if (!n)
        return -1;
    n->nWord1 = 1;
    if (p->GetCapacity() > 0 && p->GetBody()[0]) {
        CallSdp::Lines sdp(p->GetBody(), p->GetCapacity());
        int audioType = 0, rate = 0;
        ParseRtpmap(sdp, audioType, rate);
        CallSdp::Channel receive, send;
        CallSdp::ParseChannel(sdp, "a=ReceiveChannel: ", receive);
        std::string s;
        bool group = true;
        if (sdp.Find("s=", s))
            group = s != "SingleCall";
        CallSdp::Channel remote = receive;
        std::string sendId = receive.id;
        if (!group && CallSdp::ParseChannel(sdp, "a=SendChannel: ", send)) {
            remote.address = send.address;
            remote.port = send.port;
            sendId = send.id;
        }
        std::string party;
        sdp.Find("a=TransmitParty: ", party);
        n->nWord1 = group ? 1 : 0;
        n->nWord2 = audioType;
        n->nValue2 = rate;
        n->nSampleSize = kSampleBits;
        n->strText1 = remote.address;
        n->nValue1 = remote.port;
        n->strText2 = group ? p->m_fromUser : p->m_toUser;
        n->strText3 = sendId;
        n->strText4 = receive.id;
        n->strText5 = party;
    }
    n->nSipId1 = p->m_callId;
    n->nSipId2 = p->m_dialogId;
    n->nSipId3 = p->m_transactionId;
    return NotifyCallback(note.get());
}

int SCSClientMdl::OnAnswer(CSIPPacket* packet)
{
    CSIPResponse* p = dynamic_cast<CSIPResponse*>(packet);
    if (!p)
        return -1;
    if (p->m_kind == SIP_KIND_REGISTER) {
        if (p->IsSuccess())
            m_nLastRegTime = Now();
        else if (p->m_statusCode == 400)
            PostLogin();
        return 0;
    }
    qbx::DRef<PavoMessage> parked;
    if (PopWaitingMsg(p->GetSequence(), parked) != 0)
        return -1;
    int result = 0;
    Json::Value value;
    bool hasJson = false;
    if (p->IsSuccess()) {
        if (std::strcmp(p->m_contentType, "application/json") == 0 && p->GetCapacity() > 0) {
            if (!ParseBody(p, value)) {
                QBX_ERROR("sdk", "[PXK] SCSClientMdl::OnAnswer answer body of sequence %d is not JSON",
                          p->GetSequence());
                return -1;
            }
            hasJson = true;
            const Json::Value& verdict = JsonShape::Member(value, "result");
            if (verdict.isString() && verdict.asString() == "false") {
                const Json::Value& code = JsonShape::Member(JsonShape::Member(value, "params"), "ErrorCode");
                result = 1008000 +
                         int(code.isString() ? std::strtoul(code.asCString(), nullptr, 10) : JsonShape::UInt(code));
            }
        }
    } else {
        result = 1008500 + p->m_statusCode;
    }
    if (result != 0) {
        parked->Reply(result);
        return 0;
    }
    if (p->m_kind == SIP_KIND_INVITE) {
        StartCallMsg* call = dynamic_cast<StartCallMsg*>(parked->GetInnerMsg());
        if (call && p->GetCapacity() > 0 && p->GetBody()[0]) {
            CallSdp::Lines sdp(p->GetBody(), p->GetCapacity());
            int audioType = 0, rate = 0;
            ParseRtpmap(sdp, audioType, rate);
            call->nWord1 = audioType;
            call->nWord2 = rate;
            call->nWord3 = kSampleBits;
            CallSdp::Channel send, receive;
            if (CallSdp::ParseChannel(sdp, "a=SendChannel: ", send)) {
                call->strAnswer1 = send.id;
                call->strMedia = send.address;
                call->nValue1 = send.port;
            }
            if (call->nCallType == 1) {
                call->strAnswer2 = call->strAnswer1;
            } else if (CallSdp::ParseChannel(sdp, "a=ReceiveChannel: ", receive)) {
                call->strAnswer2 = receive.id;
                call->strMedia = receive.address;
                call->nValue1 = receive.port;
            }
            call->nSipId1 = p->m_callId;
            call->nSipId2 = p->m_dialogId;
        }
        parked->Reply(0);
        return 0;
    }
    if (p->m_kind == SIP_KIND_MESSAGE) {
        // A JSON body under another content type is kept too, without its result read.
        GeneralJsonTransportMsg* json = dynamic_cast<GeneralJsonTransportMsg*>(parked->GetInnerMsg());
        if (!json || (!hasJson && (p->GetCapacity() <= 0 || !ParseBody(p, value))))
            return 0;
        json->responseJson = value;
        parked->Reply(0);
        return 0;
    }
    parked->Reply(0);
    return 0;
}

void RegisterScsModule()
{
    RegisterServerModule(PAVO_MDL_SCS, &NewScs);
}

} // namespace Pavo
