#include "protocol/messages/CFLRegisterToBls.h"

CFLRegisterToBlsRequest::CFLRegisterToBlsRequest() : CuKvRequest(OP_register, 1152, 2048) {}

int CFLRegisterToBlsRequest::encode()
{
    m_encoding = true;
    int rc = CuKvRequest::encode();
    m_encoding = false;
    return rc;
}

void CFLRegisterToBlsRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("id", id);
    fs.add("capability", capability);
    fs.add("session", session);
    fs.add("path", path);
    fs.add("sn", sn);
    if (!m_encoding || proxyPort > 0)
        fs.add("proxyPort", proxyPort);
    fs.add("marryip", marryip, CuOmitEmpty);
    fs.add("tcpAddr", tcpAddr, CuOmitEmpty);
    fs.add("isCloud", isCloud);
}

CFLRegisterToBlsResponse::CFLRegisterToBlsResponse() : CuXmlResponse(OP_register) {}

void CFLRegisterToBlsResponse::bind(CuFieldSet& fs)
{
    fs.add("expires", expires, CuRequired);
    fs.add("time", time, CuRequired);
    fs.add("id", id);
}
