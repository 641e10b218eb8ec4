#include "protocol/messages/CFLOption.h"

#include <cstring>
#include <string>

// The keys are the caller's and the root element is the command: a dynamic
// document the field-set codec cannot describe.
int CuOptionBody::buildOwned(HTTPCommon& h)
{
    m_large.clear();
    char* text = nullptr;
    int n = m_kv.toXmlAlloc(&text);
    if (text) {
        m_large.set(text, size_t(n));
        delete[] text;
    }
    h.setContentLength(n);
    h.setContentTypeCode(HTTP_CT_TEXT_XML);
    return 0;
}

int CuOptionBody::parseText(const char* text)
{
    if (!text || !*text)
        return -1;
    m_kv.fromXml(text);
    return 0;
}

void CuOptionBody::printInto(HTTPCommon& h, char* buffer)
{
    if (m_large.held())
        return;
    int length = 0;
    if (m_kv.toXml(length, buffer) == 0)
        length = int(strnlen(buffer, HTTPCommon::kBodySize - 1));
    CuFamily::setBody(h, HTTP_CT_TEXT_XML, length);
}

void CuOptionBody::readFrom(const char* body, int length)
{
    if (m_large.held() || !body || length <= 0)
        return;
    m_kv.fromXml(std::string(body, size_t(length)).c_str());
}

CFLOptionRequest::CFLOptionRequest()
{
    setOperation(OP_cuOption);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLOptionRequest::encode()
{
    printInto(*this, bodyBuffer());
    return encodeRequest();
}

int CFLOptionRequest::decode(const char* text, int length)
{
    // A body of 8192 bytes or more is gathered by the receiver.
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -1);
    if (rc < 0)
        return rc;
    readFrom(body(), bodyLength());
    return rc;
}

CFLOptionResponse::CFLOptionResponse()
{
    setOperation(OP_cuOption);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLOptionResponse::encode()
{
    http().setContentTypeCode(HTTP_CT_TEXT_XML);
    if (http().contentLength() == 0)
        printInto(*this, bodyBuffer());
    return encodeResponse();
}

int CFLOptionResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    readFrom(body(), bodyLength());
    return rc;
}
