// Received requests and answers turned into packets for the listener.
#include "sip/ISip.h"
#include "sip/SipText.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include <osipparser2/osip_parser.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace Pavo {

using namespace SipText;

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
