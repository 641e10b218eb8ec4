#include "protocol/messages/CuUrlRequest.h"

CuUrlRequest::CuUrlRequest(uint32_t op, CuShortBody shortResult) : m_shortResult(shortResult)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuUrlRequest::encode()
{
    CuFieldSet fs;
    bind(fs);
    if (CuFamily::writeUrlFields(*this, operation(), fs, "request") != 0)
        return -1;
    return encodeRequest();
}

int CuUrlRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CuFamily::checkOf(m_shortResult), m_shortResult);
    if (rc < 0)
        return rc;
    CuFieldSet fs;
    bind(fs);
    CuFamily::readUrlFields(*this, fs);
    return rc;
}
