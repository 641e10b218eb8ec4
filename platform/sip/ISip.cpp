// The agent's life, its pending requests, the dispatch of packets to send and
// the requests outside a call.
#include "sip/ISip.h"
#include "sip/SipText.h"
#include <osipparser2/osip_parser.h>
#include <sys/eventfd.h>
#include <unistd.h>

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

void ISip::Deliver(CSIPPacket* packet)
{
    if (m_listener)
        m_listener->OnSipEvent(packet, m_user);
    packet->release();
}

} // namespace Pavo
