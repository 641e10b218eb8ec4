#include "sip/ISip.h"
#include "sip/SipDigest.h"
#include "sip/SipText.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <osipparser2/osip_parser.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <random>
#include <thread>
#include <vector>

namespace Pavo {

using namespace SipText;

namespace {

const size_t kMaxSubscriptions = 64;

} // namespace

ISip::ISip(ISipEvent* listener, void* user) : m_listener(listener), m_user(user)
{
    InitParser();
    ClearPending();
    m_wake = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
}

void ISip::Quit()
{
    SignalStop();
    Wake();
    Stop();
}

ISip::~ISip()
{
    ClearPending();
    Quit();
    if (m_sock >= 0)
        ::close(m_sock);
    if (m_wake >= 0)
        ::close(m_wake);
    for (auto& t : m_serverTxns)
        osip_message_free(t.second.request);
}

int ISip::ClearPending()
{
    qbx::DMutexGuard guard(m_mutex);
    m_pending.clear();
    return 0;
}

size_t ISip::PendingCount() const
{
    qbx::DMutexGuard guard(m_mutex);
    return m_pending.size();
}

void ISip::Remember(const std::string& tag, CSIPPacket* packet)
{
    if (!packet)
        return;
    qbx::DMutexGuard guard(m_mutex);
    m_pending[tag] = qbx::DRef<CSIPPacket>(packet);
}

qbx::DRef<CSIPPacket> ISip::TakePending(const std::string& tag)
{
    qbx::DMutexGuard guard(m_mutex);
    auto it = m_pending.find(tag);
    if (it == m_pending.end())
        return qbx::DRef<CSIPPacket>();
    qbx::DRef<CSIPPacket> found = it->second;
    m_pending.erase(it);
    return found;
}

int ISip::SendPacket(CSIPPacket* p)
{
    if (!p)
        return -1;
    if (p->GetDirection() == SIP_DIR_REQUEST) {
        switch (p->m_kind) {
        case SIP_KIND_REGISTER: return Register(p);
        case SIP_KIND_INVITE: return Invite(p);
        case SIP_KIND_CALL_INFO: return SendCallInfo(p);
        case SIP_KIND_SUBSCRIBE:
        case SIP_KIND_INFO:
        case SIP_KIND_NOTIFY:
        case SIP_KIND_MESSAGE:
        case SIP_KIND_DO:
        case SIP_KIND_CALL_MESSAGE: return SendRequest(p);
        case SIP_KIND_BYE: return Bye(p);
        case SIP_KIND_CANCEL: return Cancel(p);
        default: return -1;
        }
    }
    if (p->GetDirection() == SIP_DIR_ANSWER) {
        switch (p->m_kind) {
        case SIP_KIND_INVITE: return AnswerInvite(p);
        case SIP_KIND_CALL_INFO: return AnswerCallRequest(p);
        case SIP_KIND_SUBSCRIBE:
        case SIP_KIND_INFO:
        case SIP_KIND_NOTIFY:
        case SIP_KIND_MESSAGE:
        case SIP_KIND_DO: return AnswerRequest(p);
        default: return -1;
        }
    }
    return -1;
}

int ISip::SendRequest(CSIPPacket* p)
{
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    Peer dest{p->m_routeHost, p->m_routePort};
    if (p->m_kind == SIP_KIND_CALL_MESSAGE) {
        auto call = m_calls.find(p->m_dialogId);
        osip_message_t* msg = call != m_calls.end() ? BuildInDialog(call->second, "MESSAGE") : nullptr;
        if (!msg)
            return -16;
        SetBody(msg, p);
        return SendBuilt(msg, call->second.dest, p->m_kind, p, call->first, true) == 0 ? 0 : -8;
    }
    std::string from = "<" + UriText(p->m_fromUser, p->m_fromHost) + ">";
    std::string to;
    std::string contact;
    std::string fromTag = Token();
    if (p->m_kind == SIP_KIND_NOTIFY) {
        to = "<" + UriText(p->m_toUser, p->m_toHost) + ">" + (p->m_tag[0] ? std::string(";tag=") + p->m_tag : "");
        if (m_localSubscriptionTag[0])
            fromTag = m_localSubscriptionTag;
    } else if (p->m_kind == SIP_KIND_SUBSCRIBE) {
        to = "<" + UriText(p->m_toUser, p->m_subscriptionHost) + ">";
        contact = "<" + UriText(nullptr, p->m_toHost) + ">";
    } else {
        to = "<" + UriText(p->m_toUser, p->m_toHost) + ">";
    }
    if (from.size() > 127 || to.size() > 127)
        return -16;
    const char* method = "MESSAGE";
    switch (p->m_kind) {
    case SIP_KIND_SUBSCRIBE: method = "SUBSCRIBE"; break;
    case SIP_KIND_INFO: method = "INFO"; break;
    case SIP_KIND_NOTIFY: method = "NOTIFY"; break;
    case SIP_KIND_DO: method = "DO"; break;
    default: break;
    }
    std::string requestUri = to.substr(1, to.find('>') - 1);
    std::string callId = Token() + "@" + std::string(p->m_contactHost[0] ? p->m_contactHost : "tolva");
    if (p->m_kind == SIP_KIND_NOTIFY && p->m_callIdNumber[0] && p->m_callIdHost[0])
        callId = std::string(p->m_callIdNumber) + "@" + p->m_callIdHost;
    osip_message_t* msg = NewRequest(method, requestUri, from, to, callId, 1);
    if (!msg)
        return -16;
    osip_from_set_tag(msg->from, osip_strdup(fromTag.c_str()));
    if (p->m_routeHost[0]) {
        std::string route = "<sip:" + std::string(p->m_routeHost) + ":" + std::to_string(p->m_routePort) + ";lr>";
        osip_message_set_route(msg, route.c_str());
    }
    SetBody(msg, p);
    if (p->m_kind == SIP_KIND_NOTIFY && p->m_callIdNumber[0] && p->m_callIdHost[0]) {
        osip_message_set_header(msg, "Subscription-State", "active;expires=80;retry-after=0");
        osip_message_set_header(msg, "Event", "presence");
    }
    if (p->m_kind == SIP_KIND_SUBSCRIBE) {
        osip_message_set_expires(msg, "90");
        osip_message_set_header(msg, "Event", "presence");
        osip_message_set_contact(msg, contact.c_str());
    }
    if (SendBuilt(msg, dest, p->m_kind, p, 0, true) != 0)
        return -8;
    if (p->m_kind == SIP_KIND_SUBSCRIBE) {
        if (m_subscriptions.size() >= kMaxSubscriptions)
            m_subscriptions.erase(m_subscriptions.begin());
        m_subscriptions[callId] = fromTag;
    }
    return 0;
}

int ISip::AnswerRequest(CSIPPacket* p)
{
    return AnswerOutOfDialog(p);
}

int ISip::AnswerOutOfDialog(CSIPPacket* packet)
{
    CSIPResponse* p = dynamic_cast<CSIPResponse*>(packet);
    if (!p)
        return -1;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    int status = p->IsSuccess() ? 200 : p->m_statusCode;
    return AnswerTxn(p->m_transactionId, status, p, false, nullptr);
}

void ISip::FillPacket(CSIPPacket* packet, osip_message_t* msg, const Peer& from)
{
    osip_body_t* body = nullptr;
    if (osip_message_get_body(msg, 0, &body) >= 0 && body && body->body && packet->GetBody())
        std::memcpy(packet->GetBody(), body->body, size_t(packet->GetCapacity()));
    qbx::DStr::strcpy_x(packet->m_contactHost, sizeof packet->m_contactHost, from.ip.c_str());
    packet->m_contactPort = from.port;
    FromTo(msg->from, packet->m_fromUser, sizeof packet->m_fromUser, packet->m_fromHost, sizeof packet->m_fromHost);
    FromTo(msg->to, packet->m_toUser, sizeof packet->m_toUser, packet->m_toHost, sizeof packet->m_toHost);
    std::string expires = Header(msg, "expires");
    if (!expires.empty())
        packet->m_expires = std::atoi(expires.c_str());
    if (msg->content_type && msg->content_type->type && msg->content_type->subtype) {
        char ct[24];
        std::snprintf(ct, sizeof ct, "%s/%s", msg->content_type->type, msg->content_type->subtype);
        qbx::DStr::strcpy_x(packet->m_contentType, sizeof packet->m_contentType, ct);
    }
}

bool ISip::OwnSubscription(const std::string& callId, const std::string& toTag) const
{
    auto it = m_subscriptions.find(callId);
    return it != m_subscriptions.end() && it->second == toTag;
}

void ISip::Deliver(CSIPPacket* packet)
{
    if (m_listener)
        m_listener->OnSipEvent(packet, m_user);
    packet->release();
}

void ISip::OnRequest(osip_message_t* msg, const Peer& from)
{
    std::string method = Str(msg->sip_method);
    std::string branch = TopBranch(msg);
    std::string callIdText = Str(msg->call_id->number) + (msg->call_id->host ? "@" + Str(msg->call_id->host) : "");
    CSIPPacket* packet = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        if (method == "ACK") {
            for (auto& c : m_calls)
                if (c.second.callIdText == callIdText) {
                    c.second.confirmed = true;
                    c.second.inviteTid = 0;
                    m_resends.erase("2xx:" + callIdText);
                }
            return;
        }
        auto seen = m_serverBranches.find(branch + method);
        if (!branch.empty() && seen != m_serverBranches.end()) {
            auto txn = m_serverTxns.find(seen->second);
            if (txn != m_serverTxns.end() && !txn->second.lastAnswer.empty())
                SendText(txn->second.lastAnswer, from);
            return;
        }
        int callNo = 0;
        for (auto& c : m_calls)
            if (c.second.callIdText == callIdText)
                callNo = c.first;
        std::string toTag = Param(msg->to, "tag");
        int length = BodyLength(msg);
        if (method == "CANCEL") {
            auto inv = m_serverBranches.find(branch + "INVITE");
            int tid = NewServerTxn(msg, from, callNo);
            AnswerTxn(tid, 200, nullptr, false, nullptr);
            if (inv != m_serverBranches.end()) {
                AnswerTxn(inv->second, 487, nullptr, false, nullptr);
                m_calls.erase(callNo);
            }
            packet = new CSIPRequest(0);
            packet->m_kind = SIP_KIND_CANCEL;
            packet->m_transactionId = tid;
        } else if (!toTag.empty() && callNo != 0 && method != "INVITE") {
            int tid = NewServerTxn(msg, from, callNo);
            packet = new CSIPRequest(length);
            packet->m_transactionId = tid;
            if (method == "BYE") {
                AnswerTxn(tid, 200, nullptr, false, nullptr);
                m_resends.erase("2xx:" + callIdText);
                m_calls.erase(callNo);
                packet->m_kind = SIP_KIND_BYE;
            } else if (method == "INFO") {
                packet->m_kind = SIP_KIND_CALL_INFO;
            } else if (method == "NOTIFY") {
                packet->m_kind = SIP_KIND_CALL_NOTIFY;
            } else {
                packet->m_kind = SIP_KIND_OTHER;
            }
        } else if (method == "NOTIFY" && !toTag.empty() && OwnSubscription(callIdText, toTag)) {
            // A NOTIFY of a subscription this side made: answered at once, as a BYE is.
            int tid = NewServerTxn(msg, from, 0);
            AnswerTxn(tid, 200, nullptr, false, nullptr);
            packet = new CSIPRequest(length);
            packet->m_kind = SIP_KIND_CALL_NOTIFY;
            packet->m_transactionId = tid;
        } else if (!toTag.empty() && method != "INVITE") {
            // A request for a dialog this side does not know.
            int tid = NewServerTxn(msg, from, 0);
            AnswerTxn(tid, 481, nullptr, false, nullptr);
            QBX_INFO("sip", "[PXK] ISip::OnRequest %s for an unknown dialog answered 481", method.c_str());
            return;
        } else if (method == "INVITE") {
            if (callNo == 0) {
                Call call;
                call.callIdText = callIdText;
                call.remoteTag = Param(msg->from, "tag");
                char* text = nullptr;
                if (msg->from->url && osip_uri_to_str(msg->from->url, &text) == 0 && text)
                    call.remoteUri = text;
                osip_free(text);
                text = nullptr;
                if (msg->to->url && osip_uri_to_str(msg->to->url, &text) == 0 && text)
                    call.localUri = text;
                osip_free(text);
                osip_contact_t* contact = nullptr;
                text = nullptr;
                if (osip_message_get_contact(msg, 0, &contact) >= 0 && contact && contact->url &&
                    osip_uri_to_str(contact->url, &text) == 0 && text)
                    call.remoteTarget = text;
                osip_free(text);
                call.localTag = Token();
                call.dest = from;
                if (msg->req_uri)
                    call.sentBy = HostPort(msg->req_uri);
                call.localCseq = 1;
                callNo = m_nextId++;
                m_calls[callNo] = call;
            }
            int tid = NewServerTxn(msg, from, callNo);
            m_calls[callNo].inviteTid = tid;
            m_calls[callNo].confirmed = false;
            osip_message_t* trying = BuildAnswer(m_serverTxns[tid], 100);
            if (trying) {
                SendText(ToText(trying), from);
                osip_message_free(trying);
            }
            packet = new CSIPRequest(length);
            packet->m_kind = SIP_KIND_INVITE;
            packet->m_transactionId = tid;
        } else {
            int tid = NewServerTxn(msg, from, 0);
            int kind = method == "INFO"        ? SIP_KIND_INFO
                       : method == "NOTIFY"    ? SIP_KIND_NOTIFY
                       : method == "MESSAGE"   ? SIP_KIND_MESSAGE
                       : method == "DO"        ? SIP_KIND_DO
                       : method == "SUBSCRIBE" ? SIP_KIND_SUBSCRIBE
                                               : SIP_KIND_REGISTER;
            if (kind == SIP_KIND_REGISTER) {
                CSIPRegRequest* reg = new CSIPRegRequest();
                osip_authorization_t* auth = nullptr;
                char* text = nullptr;
                if (osip_message_get_authorization(msg, 0, &auth) >= 0 && auth &&
                    osip_authorization_to_str(auth, &text) == 0 && text)
                    qbx::DStr::strcpy_x(reg->m_authorization, sizeof reg->m_authorization, text);
                osip_free(text);
                osip_contact_t* contact = nullptr;
                if (osip_message_get_contact(msg, 0, &contact) >= 0 && contact && contact->url) {
                    qbx::DStr::strcpy_x(reg->m_contactAddress, sizeof reg->m_contactAddress,
                                        HostPort(contact->url).c_str());
                    char aor[256];
                    std::snprintf(aor, sizeof aor, "<%s:%s@%s>", Str(contact->url->scheme).c_str(),
                                  Str(contact->url->username).c_str(), Str(contact->url->host).c_str());
                    qbx::DStr::strcpy_x(reg->m_contactAor, sizeof reg->m_contactAor, aor);
                }
                std::string expires = Header(msg, "expires");
                reg->m_regExpires = expires.empty() ? 0 : std::atoi(expires.c_str());
                packet = reg;
            } else {
                packet = new CSIPRequest(length);
            }
            packet->m_kind = kind;
            packet->m_transactionId = tid;
            if (kind == SIP_KIND_SUBSCRIBE) {
                QBX_INFO("sip", "[PXK] ISip::OnRequest 订阅请求");
                qbx::DStr::strcpy_x(packet->m_callIdNumber, sizeof packet->m_callIdNumber,
                                    Str(msg->call_id->number).c_str());
                qbx::DStr::strcpy_x(packet->m_callIdHost, sizeof packet->m_callIdHost, Str(msg->call_id->host).c_str());
                qbx::DStr::strcpy_x(packet->m_tag, sizeof packet->m_tag, Param(msg->from, "tag").c_str());
            }
        }
        packet->m_callId = callNo;
        packet->m_dialogId = callNo;
    }
    FillPacket(packet, msg, from);
    Deliver(packet);
}

void ISip::OnAnswer(osip_message_t* msg, const Peer& from)
{
    int status = msg->status_code;
    std::string branch = TopBranch(msg);
    std::string method = Str(msg->cseq->method);
    ClientTxn txn;
    bool ackAfter = false;
    Call* call = nullptr;
    {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        auto found = m_clientTxns.find(branch);
        if (found == m_clientTxns.end()) {
            // A retransmitted 2xx of an answered INVITE is acknowledged again.
            if (method == "INVITE" && status >= 200 && status < 300)
                for (auto& c : m_calls)
                    if (c.second.confirmed && c.second.remoteTag == Param(msg->to, "tag"))
                        SendAck(c.second, msg);
            return;
        }
        m_resends.erase(branch);
        if (status < 200)
            return;
        txn = found->second;
        m_clientTxns.erase(found);
        auto c = m_calls.find(txn.callId);
        bool acked = false;
        if ((status == 401 || status == 407) && method == txn.method) {
            // The challenge is acknowledged before the INVITE goes again.
            if (method == "INVITE" && c != m_calls.end()) {
                c->second.remoteTag = Param(msg->to, "tag");
                AckFailure(c->second, msg, branch);
                acked = true;
            }
            if (RetryWithCredentials(txn, msg)) {
                if (c != m_calls.end())
                    c->second.remoteTag.clear();
                return;
            }
        }
        if (method == "INVITE" && c != m_calls.end()) {
            c->second.remoteTag = Param(msg->to, "tag");
            c->second.inviteText.clear();
            if (status < 300) {
                c->second.confirmed = true;
                ackAfter = true;
                call = &c->second;
            } else {
                if (!acked)
                    AckFailure(c->second, msg, branch);
                m_calls.erase(c);
            }
        }
    }
    qbx::DRef<CSIPPacket> pending = TakePending(txn.fromTag);
    if (pending) {
        int length = BodyLength(msg);
        CSIPResponse* packet;
        if (method == "REGISTER") {
            CSIPRegResponse* reg = new CSIPRegResponse();
            reg->m_success = status == 200 ? 1 : 0;
            reg->m_registrationId = m_registrationId;
            osip_www_authenticate_t* www = nullptr;
            char* text = nullptr;
            if (status == 401 && osip_message_get_www_authenticate(msg, 0, &www) >= 0 && www &&
                osip_www_authenticate_to_str(www, &text) == 0 && text)
                qbx::DStr::strcpy_x(reg->m_authenticate, sizeof reg->m_authenticate, text);
            osip_free(text);
            std::string expires = Header(msg, "expires");
            reg->m_regExpires = expires.empty() ? 0 : std::atoi(expires.c_str());
            packet = reg;
        } else {
            packet = new CSIPResponse(length);
            bool inCall = txn.callId != 0;
            packet->m_success = status < 300 || (status < 400 && inCall) ? 1 : 0;
        }
        FillPacket(packet, msg, from);
        packet->m_kind = pending->m_kind;
        packet->SetSequence(pending->GetSequence());
        packet->m_transactionId = txn.tid;
        packet->m_callId = txn.callId;
        packet->m_dialogId = txn.callId;
        packet->m_statusCode = status;
        qbx::DStr::strcpy_x(packet->m_reason, sizeof packet->m_reason, Str(msg->reason_phrase).c_str());
        Deliver(packet);
        if (method == "REGISTER")
            LogDateOffset(Header(msg, "date"));
    }
    if (ackAfter) {
        std::lock_guard<std::recursive_mutex> guard(m_stack);
        for (auto& c : m_calls)
            if (&c.second == call)
                SendAck(c.second, msg);
    }
}

} // namespace Pavo
