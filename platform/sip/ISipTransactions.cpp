// The agent's transactions: requests sent and resent until answered, and
// received requests with the answers kept for their retransmissions.
#include "sip/ISip.h"
#include "sip/SipText.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include <osipparser2/osip_parser.h>
#include <algorithm>
#include <chrono>

namespace Pavo {

using namespace SipText;

namespace {

const int kTimerT1 = 500;
const int kTimerT2 = 4000;
const int kTransactionMs = 32000;
const size_t kMaxServerTxns = 512;

} // namespace

int64_t ISip::NowMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Via, Max-Forwards and User-Agent, then the text goes out; the packet becomes
// pending under the From tag. Caller holds m_stack.
int ISip::SendBuilt(osip_message_t* msg, const Peer& dest, int kind, CSIPPacket* pending, int callId, bool retransmit,
                    const std::string& sentByGiven, int authTries)
{
    (void)kind;
    std::string branch = "z9hG4bK" + Token();
    std::string sentBy = pending && pending->m_fromHost[0] ? pending->m_fromHost : "0.0.0.0";
    auto owner = m_calls.find(callId);
    if ((!pending || !pending->m_fromHost[0]) && owner != m_calls.end() && !owner->second.sentBy.empty())
        sentBy = owner->second.sentBy;
    if (!sentByGiven.empty())
        sentBy = sentByGiven;
    if (sentBy.find(':') == std::string::npos)
        sentBy += ":" + std::to_string(m_port);
    std::string via = "SIP/2.0/UDP " + sentBy + ";rport;branch=" + branch;
    osip_message_set_via(msg, via.c_str());
    osip_message_set_max_forwards(msg, "70");
    osip_message_set_user_agent(msg, "TolvaCClient");
    std::string text = ToText(msg);
    std::string tag = Param(msg->from, "tag");
    std::string method = Str(msg->sip_method);
    osip_message_free(msg);
    if (text.empty())
        return -8;
    if (SendText(text, dest) != 0) {
        QBX_ERROR("sip", "[PXK] ISip::SendBuilt %s to %s:%d could not be sent", method.c_str(), dest.ip.c_str(),
                  dest.port);
        return -8;
    }
    ClientTxn txn;
    txn.tid = m_nextId++;
    txn.callId = callId;
    txn.method = method;
    txn.fromTag = tag;
    txn.text = text;
    txn.dest = dest;
    txn.sentBy = sentBy;
    txn.authTries = authTries;
    m_clientTxns[branch] = txn;
    if (retransmit) {
        Resend r;
        r.text = text;
        r.dest = dest;
        r.nextMs = NowMs() + kTimerT1;
        r.deadlineMs = NowMs() + kTransactionMs;
        r.capped = method != "INVITE";
        m_resends[branch] = r;
    }
    auto call = m_calls.find(callId);
    if (method == "INVITE" && call != m_calls.end()) {
        call->second.inviteText = text;
        call->second.inviteBranch = branch;
        call->second.inviteTid = txn.tid;
    }
    if (pending)
        Remember(tag, pending);
    return 0;
}

void ISip::RunResends()
{
    int64_t now = NowMs();
    for (auto it = m_resends.begin(); it != m_resends.end();) {
        Resend& r = it->second;
        if (now >= r.deadlineMs) {
            it = m_resends.erase(it);
            continue;
        }
        if (now >= r.nextMs) {
            SendText(r.text, r.dest);
            r.intervalMs = r.capped ? std::min(r.intervalMs * 2, kTimerT2) : r.intervalMs * 2;
            r.nextMs = now + r.intervalMs;
        }
        ++it;
    }
}

int ISip::NewServerTxn(osip_message_t* msg, const Peer& from, int callId)
{
    ServerTxn txn;
    if (osip_message_clone(msg, &txn.request) != 0)
        return 0;
    txn.source = from;
    txn.callId = callId;
    txn.branch = TopBranch(msg);
    txn.method = Str(msg->sip_method);
    int tid = m_nextId++;
    while (m_serverTxns.size() >= kMaxServerTxns) {
        osip_message_free(m_serverTxns.begin()->second.request);
        m_serverBranches.erase(m_serverTxns.begin()->second.branch + m_serverTxns.begin()->second.method);
        m_serverTxns.erase(m_serverTxns.begin());
    }
    m_serverTxns[tid] = txn;
    if (!txn.branch.empty())
        m_serverBranches[txn.branch + txn.method] = tid;
    return tid;
}

osip_message_t* ISip::BuildAnswer(const ServerTxn& txn, int status)
{
    osip_message_t* req = txn.request;
    osip_message_t* resp = nullptr;
    if (!req || osip_message_init(&resp) != 0)
        return nullptr;
    osip_message_set_version(resp, osip_strdup("SIP/2.0"));
    osip_message_set_status_code(resp, status);
    const char* reason = osip_message_get_reason(status);
    osip_message_set_reason_phrase(resp, osip_strdup(reason ? reason : "Unknown"));
    osip_list_clone(&req->vias, &resp->vias, (int (*)(void*, void**)) & osip_via_clone);
    osip_from_clone(req->from, &resp->from);
    osip_to_clone(req->to, &resp->to);
    osip_call_id_clone(req->call_id, &resp->call_id);
    osip_cseq_clone(req->cseq, &resp->cseq);
    if (!resp->from || !resp->to || !resp->call_id || !resp->cseq) {
        osip_message_free(resp);
        return nullptr;
    }
    if (status > 100 && Param(resp->to, "tag").empty()) {
        auto call = m_calls.find(txn.callId);
        std::string tag = call != m_calls.end() && !call->second.localTag.empty() ? call->second.localTag : Token();
        osip_to_set_tag(resp->to, osip_strdup(tag.c_str()));
    }
    osip_message_set_user_agent(resp, "TolvaCClient");
    return resp;
}

// Answers the server transaction tid; the text is kept for retransmitted requests.
int ISip::AnswerTxn(int tid, int status, CSIPPacket* packet, bool withContact, const char* contactUser,
                    const char* contactHost)
{
    auto it = m_serverTxns.find(tid);
    if (it == m_serverTxns.end())
        return -1;
    osip_message_t* resp = BuildAnswer(it->second, status);
    if (!resp)
        return -1;
    if (withContact && it->second.request->req_uri) {
        std::string user = contactUser ? contactUser : Str(it->second.request->req_uri->username);
        const std::string host = contactHost ? contactHost : HostPort(it->second.request->req_uri);
        std::string contact = "<" + UriText(Unescaped(user.c_str()).c_str(), host.c_str()) + ">";
        osip_message_set_contact(resp, contact.c_str());
    }
    if (packet)
        SetBody(resp, packet);
    if (it->second.method == "SUBSCRIBE" && status < 300) {
        osip_message_set_expires(resp, "80");
        qbx::DStr::strcpy_x(m_localSubscriptionTag, sizeof m_localSubscriptionTag, Param(resp->to, "tag").c_str());
    }
    if (auto* reg = dynamic_cast<CSIPRegResponse*>(packet)) {
        if (status == 401 && reg->m_authenticate[0])
            osip_message_set_www_authenticate(resp, reg->m_authenticate);
        if (status == 200 && reg->m_contact[0]) {
            std::string contact = std::string(reg->m_contact) + ";expires=" + std::to_string(reg->m_regExpires);
            osip_message_set_contact(resp, contact.c_str());
        }
        if (status == 200 && reg->m_date[0])
            osip_message_set_header(resp, "Date", reg->m_date);
    }
    auto call = m_calls.find(it->second.callId);
    if (it->second.method == "INVITE" && call != m_calls.end() && status >= 200) {
        call->second.localTag = Param(resp->to, "tag");
        if (status < 300) {
            Resend r;
            r.text = ToText(resp);
            r.dest = it->second.source;
            r.nextMs = NowMs() + kTimerT1;
            r.deadlineMs = NowMs() + kTransactionMs;
            m_resends["2xx:" + call->second.callIdText] = r;
        }
    }
    std::string text = ToText(resp);
    osip_message_free(resp);
    it->second.lastAnswer = text;
    int rc = SendText(text, it->second.source);
    return rc;
}

} // namespace Pavo
