#include "protocol/messages/CFLCUGetEmapInfo.h"

#include "protocol/XmlHelper.h"

CFLCUGetEmapInfoRequest::CFLCUGetEmapInfoRequest()
{
    setOperation(OP_getEmapInfo);
    setMethodCode(HTTP_METHOD_POST);
}

int CFLCUGetEmapInfoRequest::encode()
{
    CuFamily::setBody(*this, HTTP_CT_OCTET_STREAM, 0);
    return encodeRequest();
}

int CFLCUGetEmapInfoRequest::decode(const char* text, int length)
{
    return decodeChecked(text, length, CFL_CHECK_FULL, -1);
}

CFLCUGetEmapInfoResponse::CFLCUGetEmapInfoResponse()
{
    setOperation(OP_getEmapInfo);
}

int CFLCUGetEmapInfoResponse::encode()
{
    XmlHelper xml;
    xml.setString("ip", ip);
    xml.setInt("port", port);
    xml.setString("addr", addr);
    int n = xml.write(bodyBuffer(), HTTPCommon::kBodySize);
    CuFamily::setBody(*this, HTTP_CT_TEXT_XML, n);
    return encodeResponse();
}

int CFLCUGetEmapInfoResponse::decode(const char* text, int length)
{
    int rc = decodeChecked(text, length, CFL_CHECK_FULL, -1);
    if (rc < 0)
        return rc;
    XmlHelper xml;
    xml.parse(body(), size_t(bodyLength()));
    xml.getStringTo("ip", ip, sizeof ip);
    port = xml.getInt("port");
    addr = xml.getString("addr");
    return rc;
}
