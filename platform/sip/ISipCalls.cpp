// The agent's calls: INVITE sent and answered, requests inside a call, its
// ACKs, and the BYE or CANCEL that ends it.
#include "sip/ISip.h"
#include "sip/SipText.h"
#include <osipparser2/osip_parser.h>
#include <cstdio>
#include <cstdlib>

namespace Pavo {

using namespace SipText;

int ISip::Invite(CSIPPacket* p)
{
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    std::string from = UriText(p->m_fromUser, p->m_fromHost);
    std::string to = UriText(p->m_toUser, p->m_toHost);
    char subject[320];
    std::snprintf(subject, sizeof subject, "%s:%d,%s:%d", p->m_toUser, p->GetSequence(), p->m_fromUser,
                  p->GetSequence());
    const std::string route =
        p->m_routeHost[0] ? "<sip:" + std::string(p->m_routeHost) + ":" + std::to_string(p->m_routePort) + ";lr>" : "";
    if (from.size() > 127 || to.size() > 127 || to.empty() || route.size() > 127)
        return -7;
    Call call;
    call.callIdText = Token() + "@" + std::string(p->m_contactHost[0] ? p->m_contactHost : "tolva");
    call.localTag = Token();
    call.localUri = from;
    call.remoteUri = to;
    call.remoteTarget = to;
    call.dest = {p->m_routeHost, p->m_routePort};
    call.outgoing = true;
    call.sentBy = p->m_fromHost;
    osip_message_t* msg = NewRequest("INVITE", to, "<" + from + ">", "<" + to + ">", call.callIdText, 1);
    if (!msg)
        return -7;
    osip_from_set_tag(msg->from, osip_strdup(call.localTag.c_str()));
    std::string host = p->m_fromHost;
    std::string contact = "<" + UriText(p->m_fromUser, host.c_str()) + ">";
    osip_message_set_contact(msg, contact.c_str());
    if (!route.empty())
        osip_message_set_route(msg, route.c_str());
    osip_message_set_header(msg, "Subject", subject);
    SetBody(msg, p);
    int cid = m_nextId++;
    m_calls[cid] = call;
    int rc = SendBuilt(msg, call.dest, SIP_KIND_INVITE, p, cid, true);
    if (rc != 0) {
        m_calls.erase(cid);
        return -8;
    }
    return 0;
}

int ISip::AnswerInvite(CSIPPacket* packet)
{
    CSIPResponse* p = dynamic_cast<CSIPResponse*>(packet);
    if (!p)
        return -1;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    if (p->IsSuccess()) {
        if (m_serverTxns.find(p->m_transactionId) == m_serverTxns.end())
            return -1;
        return AnswerTxn(p->m_transactionId, 200, p, true, nullptr);
    }
    auto it = m_serverTxns.find(p->m_transactionId);
    if (it == m_serverTxns.end())
        return -1;
    std::string user =
        it->second.request->to && it->second.request->to->url ? Str(it->second.request->to->url->username) : "";
    bool contact = !user.empty();
    return AnswerTxn(p->m_transactionId, p->m_statusCode, p, contact, user.c_str(), p->m_fromHost);
}

osip_message_t* ISip::BuildInDialog(Call& call, const char* method)
{
    std::string from = "<" + call.localUri + ">;tag=" + call.localTag;
    std::string to = "<" + call.remoteUri + ">" + (call.remoteTag.empty() ? "" : ";tag=" + call.remoteTag);
    return NewRequest(method, call.remoteTarget.empty() ? call.remoteUri : call.remoteTarget, from, to, call.callIdText,
                      ++call.localCseq);
}

int ISip::SendCallInfo(CSIPPacket* p)
{
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    auto call = m_calls.find(p->m_dialogId);
    if (call == m_calls.end() || !call->second.confirmed)
        return -10;
    osip_message_t* msg = BuildInDialog(call->second, "INFO");
    if (!msg)
        return -10;
    SetBody(msg, p);
    osip_message_set_content_type(msg, p->m_contentType);
    return SendBuilt(msg, call->second.dest, SIP_KIND_CALL_INFO, p, call->first, true) == 0 ? 0 : -8;
}

int ISip::AnswerCallRequest(CSIPPacket* packet)
{
    // Inside a call a request is answered as one outside it.
    return AnswerOutOfDialog(packet);
}

int ISip::TerminateCall(int transactionId, int callId, int dialogId)
{
    (void)transactionId;
    std::lock_guard<std::recursive_mutex> guard(m_stack);
    auto call = m_calls.find(dialogId > 0 ? dialogId : callId);
    if (call == m_calls.end())
        return -1;
    Call& c = call->second;
    if (c.confirmed || (!c.outgoing && !c.remoteTag.empty() && !c.localTag.empty() && c.inviteTid == 0)) {
        osip_message_t* bye = BuildInDialog(c, "BYE");
        int rc = bye ? SendBuilt(bye, c.dest, SIP_KIND_BYE, nullptr, call->first, true) : -1;
        m_resends.erase("2xx:" + c.callIdText);
        m_calls.erase(call);
        return rc;
    }
    if (c.outgoing && !c.inviteText.empty()) {
        osip_message_t* invite = nullptr;
        int rc = -1;
        if (osip_message_init(&invite) == 0 &&
            osip_message_parse(invite, c.inviteText.data(), c.inviteText.size()) == 0) {
            osip_message_t* cancel = NewRequest("CANCEL", "sip:x", "<sip:x>", "<sip:x>", c.callIdText, 1);
            if (cancel) {
                osip_uri_free(cancel->req_uri);
                cancel->req_uri = nullptr;
                osip_uri_clone(invite->req_uri, &cancel->req_uri);
                osip_from_free(cancel->from);
                osip_from_clone(invite->from, &cancel->from);
                osip_to_free(cancel->to);
                osip_to_clone(invite->to, &cancel->to);
                osip_cseq_free(cancel->cseq);
                cancel->cseq = nullptr;
                std::string cs = Str(invite->cseq->number) + " CANCEL";
                osip_message_set_cseq(cancel, cs.c_str());
                osip_message_set_via(
                    cancel,
                    ("SIP/2.0/UDP 0.0.0.0:" + std::to_string(m_port) + ";rport;branch=" + c.inviteBranch).c_str());
                osip_via_t* via = nullptr;
                osip_message_get_via(invite, 0, &via);
                osip_list_special_free(&cancel->vias, (void (*)(void*)) & osip_via_free);
                osip_via_t* copy = nullptr;
                if (via && osip_via_clone(via, &copy) == 0)
                    osip_list_add(&cancel->vias, copy, 0);
                osip_message_set_max_forwards(cancel, "70");
                std::string text = ToText(cancel);
                osip_message_free(cancel);
                rc = SendText(text, c.dest);
            }
        }
        osip_message_free(invite);
        return rc;
    }
    if (!c.outgoing && c.inviteTid > 0) {
        int rc = AnswerTxn(c.inviteTid, 603, nullptr, false, nullptr);
        m_calls.erase(call);
        return rc;
    }
    return -1;
}

int ISip::Bye(CSIPPacket* p)
{
    return TerminateCall(p->m_transactionId, p->m_callId, p->m_dialogId);
}

int ISip::Cancel(CSIPPacket* p)
{
    return TerminateCall(p->m_transactionId, p->m_callId, p->m_dialogId);
}

void ISip::SendAck(Call& call, osip_message_t* answer)
{
    osip_contact_t* contact = nullptr;
    char* text = nullptr;
    if (osip_message_get_contact(answer, 0, &contact) >= 0 && contact && contact->url &&
        osip_uri_to_str(contact->url, &text) == 0 && text)
        call.remoteTarget = text;
    osip_free(text);
    // The ACK of a 2xx carries the CSeq number of the INVITE it answers.
    int cseq = answer->cseq && answer->cseq->number ? std::atoi(answer->cseq->number) : 1;
    osip_message_t* ack =
        NewRequest("ACK", call.remoteTarget.empty() ? call.remoteUri : call.remoteTarget,
                   "<" + call.localUri + ">;tag=" + call.localTag, "<" + call.remoteUri + ">;tag=" + call.remoteTag,
                   call.callIdText, cseq > 0 ? cseq : 1);
    if (!ack)
        return;
    osip_message_set_via(ack,
                         ("SIP/2.0/UDP 0.0.0.0:" + std::to_string(m_port) + ";rport;branch=z9hG4bK" + Token()).c_str());
    osip_message_set_max_forwards(ack, "70");
    SendText(ToText(ack), call.dest);
    osip_message_free(ack);
}

// Non-2xx finals of an INVITE are acknowledged on the same branch and CSeq.
void ISip::AckFailure(Call& call, osip_message_t* answer, const std::string& branch)
{
    int cseq = answer->cseq && answer->cseq->number ? std::atoi(answer->cseq->number) : 1;
    osip_message_t* ack =
        NewRequest("ACK", call.remoteUri, "<" + call.localUri + ">;tag=" + call.localTag,
                   "<" + call.remoteUri + ">" + (call.remoteTag.empty() ? "" : ";tag=" + call.remoteTag),
                   call.callIdText, cseq > 0 ? cseq : 1);
    if (!ack)
        return;
    osip_message_set_via(ack, ("SIP/2.0/UDP 0.0.0.0:" + std::to_string(m_port) + ";rport;branch=" + branch).c_str());
    SendText(ToText(ack), call.dest);
    osip_message_free(ack);
}

} // namespace Pavo
