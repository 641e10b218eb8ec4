// The agent's registration and its credentials: REGISTER sent and answered,
// and requests sent again answering a digest challenge.
#include "sip/ISip.h"
#include "sip/SipDigest.h"
#include "sip/SipText.h"
#include "qbx/DPrintLog.h"
#include <osipparser2/osip_parser.h>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace Pavo {

using namespace SipText;

int ISip::Register(CSIPPacket* packet)
{
    CSIPRegRequest* p = dynamic_cast<CSIPRegRequest*>(packet);
    if (!p)
        return -4;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    std::string from = UriText(p->m_fromUser, p->m_fromHost);
    std::string proxy = "sip:" + std::string(p->m_routeHost) + ":" + std::to_string(p->m_routePort);
    std::string contactHost = std::string(p->m_contactHost) + ":" + std::to_string(p->m_contactPort);
    std::string contact = "<" + UriText(p->m_fromUser, contactHost.c_str()) + ">";
    if (from.size() > 255 || proxy.size() > 255 || contact.size() > 255)
        return -3;
    if (p->m_authUser[0]) {
        ClearAuthenticationInfo();
        if (AddAuthenticationInfo(p->m_authUser, p->m_authUser, p->m_authPassword, "") != 0)
            return -18;
    }
    if (m_registrationId >= 1)
        m_registrationId = -1;
    osip_message_t* msg = NewRequest("REGISTER", proxy, "<" + from + ">", "<" + from + ">",
                                     Token() + "@" + std::string(p->m_contactHost[0] ? p->m_contactHost : "tolva"), 1);
    if (!msg)
        return -3;
    osip_from_set_tag(msg->from, osip_strdup(Token().c_str()));
    osip_message_set_contact(msg, contact.c_str());
    osip_message_set_expires(msg, std::to_string(p->m_regExpires).c_str());
    m_registrationId = m_nextId++;
    Peer dest{p->m_routeHost, p->m_routePort};
    return SendBuilt(msg, dest, SIP_KIND_REGISTER, p, 0, true) == 0 ? 0 : -4;
}

int ISip::AnswerRegister(CSIPPacket* packet)
{
    CSIPRegResponse* p = dynamic_cast<CSIPRegResponse*>(packet);
    if (!p)
        return -1;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    int status = p->IsSuccess() ? 200 : p->m_statusCode;
    return AnswerTxn(p->m_transactionId, status, p, false, nullptr);
}

int ISip::AddAuthenticationInfo(const char* user, const char* userId, const char* password, const char* realm)
{
    auto bad = [](const char* s) { return s && std::strpbrk(s, "\r\n") != nullptr; };
    if (!user || !*user || bad(user) || bad(userId) || bad(password) || bad(realm))
        return -1;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    m_auth.push_back(AuthInfo{user, Str(userId), Str(password), Str(realm)});
    return 0;
}

void ISip::ClearAuthenticationInfo()
{
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    m_auth.clear();
}

// The request of txn sent again with the credentials that answer the
// challenge of a 401 or 407; false when none fit or the same credentials were
// refused already (a stale nonce gets a few more tries). Caller holds m_stack.
bool ISip::RetryWithCredentials(const ClientTxn& txn, osip_message_t* answer)
{
    if (m_auth.empty() || txn.text.empty() || txn.method == "ACK" || txn.method == "CANCEL")
        return false;
    bool proxy = answer->status_code == 407;
    osip_www_authenticate_t* h = nullptr;
    int got =
        proxy ? osip_message_get_proxy_authenticate(answer, 0, &h) : osip_message_get_www_authenticate(answer, 0, &h);
    char* text = nullptr;
    SipChallenge challenge;
    bool parsed = got >= 0 && h && osip_www_authenticate_to_str(h, &text) == 0 && text &&
                  SipDigest::ParseChallenge(text, &challenge);
    osip_free(text);
    if (!parsed || (txn.authTries >= 1 && !challenge.stale) || txn.authTries >= 3)
        return false;
    const AuthInfo* info = nullptr;
    for (const AuthInfo& a : m_auth)
        if (a.realm.empty() || a.realm == challenge.realm) {
            info = &a;
            break;
        }
    if (!info)
        return false;
    osip_message_t* req = nullptr;
    if (osip_message_init(&req) != 0)
        return false;
    if (osip_message_parse(req, txn.text.data(), txn.text.size()) != 0 || !req->req_uri || !req->cseq) {
        osip_message_free(req);
        return false;
    }
    char* uri = nullptr;
    osip_uri_to_str(req->req_uri, &uri);
    std::string credentials =
        SipDigest::Credentials(challenge, info->user, info->password, txn.method, Str(uri), Token());
    osip_free(uri);
    osip_list_special_free(proxy ? &req->proxy_authorizations : &req->authorizations,
                           proxy ? (void (*)(void*)) & osip_proxy_authorization_free
                                 : (void (*)(void*)) & osip_authorization_free);
    osip_list_special_free(&req->vias, (void (*)(void*)) & osip_via_free);
    int cseq = std::atoi(Str(req->cseq->number).c_str()) + 1;
    osip_free(req->cseq->number);
    req->cseq->number = osip_strdup(std::to_string(cseq).c_str());
    int set = proxy ? osip_message_set_proxy_authorization(req, credentials.c_str())
                    : osip_message_set_authorization(req, credentials.c_str());
    if (credentials.empty() || set != 0) {
        osip_message_free(req);
        return false;
    }
    auto call = m_calls.find(txn.callId);
    if (call != m_calls.end())
        call->second.localCseq = cseq;
    QBX_INFO("sip", "[PXK] ISip::RetryWithCredentials %s answered %d, sent again as user %s in realm %s",
             txn.method.c_str(), answer->status_code, info->user.c_str(), challenge.realm.c_str());
    return SendBuilt(req, txn.dest, 0, nullptr, txn.callId, true, txn.sentBy, txn.authTries + 1) == 0;
}

// A peer does not set this computer's clock: the "date" of a registration
// answer ("YYYY-MM-DD?hh:mm:ss", local time) is only compared with it.
void ISip::LogDateOffset(const std::string& date)
{
    if (date.empty())
        return;
    auto field = [&](size_t at, size_t n, int* out) {
        if (date.size() < at + n)
            return false;
        int v = 0;
        for (size_t i = at; i < at + n; ++i) {
            if (date[i] < '0' || date[i] > '9')
                return false;
            v = v * 10 + (date[i] - '0');
        }
        *out = v;
        return true;
    };
    std::tm t{};
    if (!field(0, 4, &t.tm_year) || !field(5, 2, &t.tm_mon) || !field(8, 2, &t.tm_mday) || !field(11, 2, &t.tm_hour) ||
        !field(14, 2, &t.tm_min) || !field(17, 2, &t.tm_sec)) {
        QBX_INFO("sip", "[PXK] registration answer date \"%s\" not readable; the clock is left alone", date.c_str());
        return;
    }
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    t.tm_isdst = -1;
    const time_t peer = std::mktime(&t);
    const long long offset = static_cast<long long>(peer) - static_cast<long long>(std::time(nullptr));
    QBX_INFO("sip", "[PXK] registration answer date %s is %lld s from this computer's clock; the clock is not set",
             date.c_str(), offset);
}

} // namespace Pavo
