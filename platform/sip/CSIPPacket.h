#pragma once
// SIP message objects passed between the SIP thread and its owner: one request
// or one answer with its addresses, stack identifiers, body and the SDK
// sequence of the exchange. Nothing here knows the SIP stack.
#include "qbx/DRefObj.h"
#include <cstdint>

namespace Pavo {

enum SipKind {
    SIP_KIND_OTHER = 0,
    SIP_KIND_REGISTER = 1,
    SIP_KIND_INVITE = 2,
    SIP_KIND_CALL_INFO = 3,
    SIP_KIND_CALL_NOTIFY = 4,
    SIP_KIND_SUBSCRIBE = 5,
    SIP_KIND_BYE = 6,
    SIP_KIND_CANCEL = 7,
    SIP_KIND_INFO = 8,
    SIP_KIND_NOTIFY = 9,
    SIP_KIND_MESSAGE = 10,
    SIP_KIND_DO = 12,
    SIP_KIND_CALL_MESSAGE = 13,
};

enum SipDirection { SIP_DIR_REQUEST = 0, SIP_DIR_ANSWER = 1 };

class CSIPPacket : public qbx::DRefObj {
public:
    CSIPPacket(int direction, int capacity);
    const char* GetObjInfo() const override { return "CSIPPacket"; }

    int GetDirection() const { return m_direction; }
    int GetSequence() const { return m_sequence; }
    void SetSequence(int sequence) { m_sequence = sequence; }
    char* GetBody() const { return m_body; }
    int GetCapacity() const { return m_capacity; }
    // Copies text into the body, cut to the capacity and terminated; nothing
    // for a null text or a packet without body.
    void SetBodyText(const char* text);

    char m_contentType[24] = {};
    char m_fromUser[64] = {};
    char m_fromHost[64] = {};
    char m_toUser[64] = {};
    char m_toHost[64] = {};
    char m_subscriptionHost[64] = {};
    int32_t m_kind = SIP_KIND_INFO;
    int32_t m_expires = 0;
    int32_t m_transactionId = 0;
    int32_t m_callId = 0;
    int32_t m_dialogId = 0;
    char m_callIdNumber[64] = {};
    char m_callIdHost[64] = {};
    char m_tag[64] = {};
    char m_contactHost[24] = {};
    int32_t m_contactPort = 0;
    char m_routeHost[24] = {};
    int32_t m_routePort = 0;

protected:
    ~CSIPPacket() override;
    // Copies the common fields and the body of other (same capacity) into this.
    void CopyPacketFrom(const CSIPPacket& other);

private:
    char* m_body = nullptr;
    int32_t m_capacity = 0;
    int32_t m_sequence = 0;
    int32_t m_direction = 0;
};

class CSIPRequest : public CSIPPacket {
public:
    explicit CSIPRequest(int capacity);
    const char* GetObjInfo() const override { return "CSIPRequest"; }
    // A new request with this one's fields and body.
    CSIPRequest* Clone() const;

protected:
    ~CSIPRequest() override = default;
};

class CSIPResponse : public CSIPPacket {
public:
    explicit CSIPResponse(int capacity);
    const char* GetObjInfo() const override { return "CSIPResponse"; }
    // Only the lowest byte of the flag counts.
    bool IsSuccess() const { return (m_success & 0xff) == 1; }
    CSIPResponse* Clone() const;

    int32_t m_success = 1;
    int32_t m_statusCode = 1;
    char m_reason[64] = {};

protected:
    ~CSIPResponse() override = default;
};

class CSIPRegRequest : public CSIPRequest {
public:
    CSIPRegRequest();
    const char* GetObjInfo() const override { return "CSIPRegRequest"; }
    CSIPRegRequest* Clone() const;

    char m_authorization[256] = {};
    char m_contactAddress[256] = {};
    char m_authUser[64] = {};
    char m_authPassword[64] = {};
    char m_contactAor[256] = {};
    int32_t m_regExpires = 0;

protected:
    ~CSIPRegRequest() override;
};

class CSIPRegResponse : public CSIPResponse {
public:
    CSIPRegResponse();
    const char* GetObjInfo() const override { return "CSIPRegResponse"; }
    CSIPRegResponse* Clone() const;

    char m_authenticate[256] = {};
    int32_t m_registrationId = 0;
    char m_contact[256] = {};
    int32_t m_regExpires = 0;
    char m_date[64] = {};

protected:
    ~CSIPRegResponse() override = default;
};

// Copy of any packet in its own class (null for null).
CSIPPacket* CloneSipPacket(const CSIPPacket* packet);

// Receives every packet the SIP thread builds from a received message, on
// that thread. The listener adds its own reference to keep the packet.
class ISipEvent {
public:
    virtual ~ISipEvent() = default;
    virtual int OnSipEvent(CSIPPacket* packet, void* user) = 0;
};

} // namespace Pavo
