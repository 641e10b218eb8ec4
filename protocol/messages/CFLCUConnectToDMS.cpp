#include "protocol/messages/CFLCUConnectToDMS.h"

CFLCUConnectToDMSRequest::CFLCUConnectToDMSRequest() : CuKvRequest(OP_cuConnectToDMS, 128, 128) {}

void CFLCUConnectToDMSRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("extend", extend);
    fs.add("clientname", clientname);
    fs.add("token", token);
}

CFLCUConnectToDMSResponse::CFLCUConnectToDMSResponse() : CuXmlResponse(OP_cuConnectToDMS) {}

void CFLCUConnectToDMSResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
