#include "protocol/messages/CFLCUGetSCSChnState.h"

CFLCUGetSCSChnStateRequest::CFLCUGetSCSChnStateRequest() : CuKvRequest(OP_cuGetSCSChnStatus, 256, 256) {}

void CFLCUGetSCSChnStateRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("chnId", chnId);
    fs.add("label", label);
}

CFLCUGetSCSChnStateResponse::CFLCUGetSCSChnStateResponse() : CuXmlResponse(OP_cuGetSCSChnStatus) {}

void CFLCUGetSCSChnStateResponse::bind(CuFieldSet& fs)
{
    fs.add("res", res);
    fs.add("chnId", chnId);
    fs.add("devType", devType);
    fs.add("time", time);
    fs.add("var", var);
    fs.add("des", des);
}
