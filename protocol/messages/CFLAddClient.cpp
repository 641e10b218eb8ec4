#include "protocol/messages/CFLAddClient.h"

CFLAddClientRequest::CFLAddClientRequest() : CuKvRequest(OP_addClient, 192, 320) {}

void CFLAddClientRequest::bind(CuFieldSet& fs)
{
    fs.add("clientport", clientport);
    fs.add("clienttype", clienttype);
    fs.add("prot", prot);
    fs.add("token", token);
    fs.add("cameraSessionId", cameraSessionId);
    fs.add("clientname", clientname);
    fs.add("clientip", clientip);
    fs.add("clientid", clientid);
    fs.add("_trackID", _trackID);
    bindUseless(fs);
}

CFLAddClientResponse::CFLAddClientResponse() : CuXmlResponse(OP_addClient) {}

void CFLAddClientResponse::bind(CuFieldSet& fs)
{
    fs.add("clientSessionId", clientSessionId, CuRequired);
    fs.add("token", token);
}
