#include "protocol/messages/CFLDdnsConfigNotify.h"

#include <cstring>

CFLDdnsConfigNotifyRequest::CFLDdnsConfigNotifyRequest()
{
    setOperation(OP_dnsNotify);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLDdnsConfigNotifyRequest::encode()
{
    memset(bodyBuffer(), 0, HTTPCommon::kBodySize);
    memcpy(bodyBuffer(), records, sizeof records);
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, (int)sizeof records);
    return encodeRequest();
}

int CFLDdnsConfigNotifyRequest::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    memset(records, 0, sizeof records);
    int n = bodyLength() < (int)sizeof records ? bodyLength() : (int)sizeof records;
    if (n > 0)
        memcpy(records, body(), (size_t)n);
    return rc;
}
