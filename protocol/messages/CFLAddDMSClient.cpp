#include "protocol/messages/CFLAddDMSClient.h"

CFLAddDMSClientRequest::CFLAddDMSClientRequest() : CuKvRequest(OP_dmsAddClient, 128, 128) {}

void CFLAddDMSClientRequest::bind(CuFieldSet& fs)
{
    fs.add("token", token);
    fs.add("clientid", clientid);
    fs.add("clientname", clientname);
}

CFLAddDMSClientResponse::CFLAddDMSClientResponse() : CuXmlResponse(OP_dmsAddClient) {}

void CFLAddDMSClientResponse::bind(CuFieldSet& fs)
{
    fs.add("ip", ip);
    fs.add("port", port);
    fs.add("devip", devip);
    fs.add("devport", devport);
    fs.add("prot", prot);
    fs.add("session", session);
    bindMore(fs);
}

void CFLAddDMSClientResponse::bindRead(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
    fs.add("ip", ip, CuRequired);
    fs.add("port", port, CuRequired);
    fs.add("devip", devip, CuRequired);
    fs.add("devport", devport, CuRequired);
    fs.add("prot", prot, CuRequired);
    bindMore(fs);
}

void CFLAddDMSClientResponse::bindMore(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("token", token);
    fs.add("ip2", ip2);
    fs.add("port2", port2);
    fs.add("ip3", ip3);
    fs.add("port3", port3);
    fs.add("ip4", ip4);
    fs.add("port4", port4);
}
