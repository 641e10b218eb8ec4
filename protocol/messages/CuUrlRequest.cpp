#include "protocol/messages/CuUrlRequest.h"

#include <algorithm>

#include "protocol/UrlHelper.h"

CuUrlRequest::CuUrlRequest(uint32_t op, CuShortBody shortResult) : m_shortResult(shortResult)
{
    setOperation(op);
    setMethodCode(HTTP_METHOD_POST);
}

int CuUrlRequest::encode()
{
    UrlHelper url;
    if (write(url) != 0)
        return -1;
    int n = url.write(bodyBuffer(), HTTPCommon::kBodySize);
    n = std::min(n, int(HTTPCommon::kBodySize) - 1);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, n);
    return encodeRequest();
}

int CuUrlRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CuFamily::checkOf(m_shortResult), m_shortResult);
    if (rc < 0)
        return rc;
    UrlHelper url;
    url.parse(body(), size_t(bodyLength()));
    read(url);
    return rc;
}

