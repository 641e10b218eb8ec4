#pragma once
// Reference-counted wrappers of one codec message marked as RTSP.
#include "protocol/HTTPCommon.h"
#include "protocol/HTTPRequest.h"
#include "protocol/HTTPResponse.h"

class CRTSPPdu : public AX_IAddRefAble {
public:
    ~CRTSPPdu() override
    {
        if (m_message)
            m_message->release();
        m_message = nullptr;
    }
    HTTPCommon* GetMessage() const { return m_message; }
    int GetKind() const { return m_message ? m_message->kind() : 0; }
    int GetProtocol() const { return m_message ? m_message->protocol() : 0; }

protected:
    explicit CRTSPPdu(HTTPCommon* message) : m_message(message)
    {
        m_message->addRef();
        m_message->setProtocolRtsp();
    }

private:
    HTTPCommon* m_message;
};

class CRTSPRequestPdu : public CRTSPPdu {
public:
    explicit CRTSPRequestPdu(HTTPRequest* message = nullptr) : CRTSPPdu(message ? message : new HTTPRequest) {}
    HTTPRequest* Request() const { return static_cast<HTTPRequest*>(GetMessage()); }
};

class CRTSPResponsePdu : public CRTSPPdu {
public:
    explicit CRTSPResponsePdu(HTTPResponse* message = nullptr) : CRTSPPdu(message ? message : new HTTPResponse) {}
    HTTPResponse* Response() const { return static_cast<HTTPResponse*>(GetMessage()); }
};
