#include "protocol/messages/CFLServerStatusMessages.h"

#include "protocol/UrlHelper.h"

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
