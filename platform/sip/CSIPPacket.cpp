#include "sip/CSIPPacket.h"
#include <cstring>
#include <new>

namespace Pavo {

CSIPPacket::CSIPPacket(int direction, int capacity) : m_direction(direction)
{
    std::strcpy(m_contentType, "application/json");
    if (capacity > 0) {
        m_body = new (std::nothrow) char[size_t(capacity) + 1]();
        if (m_body)
            m_capacity = capacity;
    }
}

CSIPPacket::~CSIPPacket()
{
    delete[] m_body;
}

void CSIPPacket::SetBodyText(const char* text)
{
    if (!text || !m_body)
        return;
    size_t n = std::strlen(text);
    if (n > size_t(m_capacity))
        n = size_t(m_capacity);
    std::memcpy(m_body, text, n);
    m_body[n] = '\0';
}

void CSIPPacket::CopyPacketFrom(const CSIPPacket& o)
{
    std::memcpy(m_contentType, o.m_contentType, sizeof m_contentType);
    std::memcpy(m_fromUser, o.m_fromUser, sizeof m_fromUser);
    std::memcpy(m_fromHost, o.m_fromHost, sizeof m_fromHost);
    std::memcpy(m_toUser, o.m_toUser, sizeof m_toUser);
    std::memcpy(m_toHost, o.m_toHost, sizeof m_toHost);
    std::memcpy(m_subscriptionHost, o.m_subscriptionHost, sizeof m_subscriptionHost);
    m_kind = o.m_kind;
    m_expires = o.m_expires;
    m_transactionId = o.m_transactionId;
    m_callId = o.m_callId;
    m_dialogId = o.m_dialogId;
    std::memcpy(m_callIdNumber, o.m_callIdNumber, sizeof m_callIdNumber);
    std::memcpy(m_callIdHost, o.m_callIdHost, sizeof m_callIdHost);
    std::memcpy(m_tag, o.m_tag, sizeof m_tag);
    std::memcpy(m_contactHost, o.m_contactHost, sizeof m_contactHost);
    m_contactPort = o.m_contactPort;
    std::memcpy(m_routeHost, o.m_routeHost, sizeof m_routeHost);
    m_routePort = o.m_routePort;
    m_sequence = o.m_sequence;
    if (m_body && o.m_body && m_capacity == o.m_capacity)
        std::memcpy(m_body, o.m_body, size_t(m_capacity) + 1);
}

CSIPRequest::CSIPRequest(int capacity) : CSIPPacket(SIP_DIR_REQUEST, capacity) {}

CSIPRequest* CSIPRequest::Clone() const
{
    CSIPRequest* copy = new (std::nothrow) CSIPRequest(GetCapacity());
    if (copy)
        copy->CopyPacketFrom(*this);
    return copy;
}

CSIPResponse::CSIPResponse(int capacity) : CSIPPacket(SIP_DIR_ANSWER, capacity) {}

CSIPResponse* CSIPResponse::Clone() const
{
    CSIPResponse* copy = new (std::nothrow) CSIPResponse(GetCapacity());
    if (!copy)
        return nullptr;
    copy->CopyPacketFrom(*this);
    copy->m_success = m_success;
    copy->m_statusCode = m_statusCode;
    std::memcpy(copy->m_reason, m_reason, sizeof m_reason);
    return copy;
}

CSIPRegRequest::CSIPRegRequest() : CSIPRequest(0) {}

CSIPRegRequest::~CSIPRegRequest()
{
    // The password does not outlive the packet in memory.
    volatile char* p = m_authPassword;
    for (size_t i = 0; i < sizeof m_authPassword; ++i)
        p[i] = 0;
}

CSIPRegRequest* CSIPRegRequest::Clone() const
{
    CSIPRegRequest* copy = new (std::nothrow) CSIPRegRequest();
    if (!copy)
        return nullptr;
    copy->CopyPacketFrom(*this);
    std::memcpy(copy->m_authorization, m_authorization, sizeof m_authorization);
    std::memcpy(copy->m_contactAddress, m_contactAddress, sizeof m_contactAddress);
    std::memcpy(copy->m_authUser, m_authUser, sizeof m_authUser);
    std::memcpy(copy->m_authPassword, m_authPassword, sizeof m_authPassword);
    std::memcpy(copy->m_contactAor, m_contactAor, sizeof m_contactAor);
    copy->m_regExpires = m_regExpires;
    return copy;
}

CSIPRegResponse::CSIPRegResponse() : CSIPResponse(0) {}

CSIPRegResponse* CSIPRegResponse::Clone() const
{
    CSIPRegResponse* copy = new (std::nothrow) CSIPRegResponse();
    if (!copy)
        return nullptr;
    copy->CopyPacketFrom(*this);
    copy->m_success = m_success;
    copy->m_statusCode = m_statusCode;
    std::memcpy(copy->m_reason, m_reason, sizeof m_reason);
    std::memcpy(copy->m_authenticate, m_authenticate, sizeof m_authenticate);
    copy->m_registrationId = m_registrationId;
    std::memcpy(copy->m_contact, m_contact, sizeof m_contact);
    copy->m_regExpires = m_regExpires;
    std::memcpy(copy->m_date, m_date, sizeof m_date);
    return copy;
}

CSIPPacket* CloneSipPacket(const CSIPPacket* packet)
{
    if (!packet)
        return nullptr;
    if (auto* p = dynamic_cast<const CSIPRegRequest*>(packet))
        return p->Clone();
    if (auto* p = dynamic_cast<const CSIPRegResponse*>(packet))
        return p->Clone();
    if (auto* p = dynamic_cast<const CSIPRequest*>(packet))
        return p->Clone();
    if (auto* p = dynamic_cast<const CSIPResponse*>(packet))
        return p->Clone();
    return nullptr;
}

} // namespace Pavo
