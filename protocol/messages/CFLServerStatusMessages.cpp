#include "protocol/messages/CFLServerStatusMessages.h"

#include <algorithm>

#include "protocol/UrlHelper.h"

CuUrlRequest::CuUrlRequest(uint32_t op)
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
    int rc = decodeChecked(text, length, CFL_CHECK_SHORT, -2);
    if (rc < 0)
        return rc;
    UrlHelper url;
    url.parse(body(), size_t(bodyLength()));
    read(url);
    return rc;
}

int CFLGetServersStatusRequest::write(UrlHelper& url)
{
    return url.setInt("level", level) == 0 && url.setString("domainID", domainID) == 0 ? 0 : -1;
}

void CFLGetServersStatusRequest::read(UrlHelper& url)
{
    level = url.getInt("level");
    domainID = url.getString("domainID");
}

int CuServerKeyRequest::write(UrlHelper& url)
{
    return url.setInt("serverCode", serverCode) == 0 && url.setInt("serverType", serverType) == 0 &&
                   url.setString("domainID", domainID) == 0
               ? 0
               : -1;
}

void CuServerKeyRequest::read(UrlHelper& url)
{
    serverType = url.getInt("serverType");
    serverCode = url.getInt("serverCode");
    domainID = url.getString("domainID");
}

int CFLReportServerStatusRequest::encode()
{
    http().setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}
