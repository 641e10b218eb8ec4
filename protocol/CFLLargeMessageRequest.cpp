#include "protocol/CFLLargeMessageRequest.h"

int CFLLargeMessageRequest::buildBody()
{
    return m_large.build([this](XmlCursor& c) { return writeParams(c); });
}

int CFLLargeMessageRequest::parseBody(const char* body, int length)
{
    return m_large.parse(body, length, [this](XmlCursor& c) { return readParams(c); });
}

int CFLLargeMessageRequest::encode()
{
    int n = m_large.largeBodyLength();
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    setContentLength(n);
    if (n > 0 && n < kLargeBodyThreshold)
        setBody(m_large.largeBody(), n);
    return encodeRequest();
}

int CFLLargeMessageRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_SHORT, -2);
}
