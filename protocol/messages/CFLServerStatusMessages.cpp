#include "protocol/messages/CFLServerStatusMessages.h"

void CFLGetServersStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("level", level);
    fs.add("domainID", domainID);
}

void CuServerKeyRequest::bind(CuFieldSet& fs)
{
    fs.add("serverCode", serverCode);
    fs.add("serverType", serverType);
    fs.add("domainID", domainID);
}

int CFLReportServerStatusRequest::encode()
{
    http().setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return encodeRequest();
}
