#include "protocol/messages/CFLCUHeartBeat.h"

CFLCUHeartBeatRequest::CFLCUHeartBeatRequest() : CuKvRequest(OP_cuHeartbeat, 128, 128) {}

void CFLCUHeartBeatRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("expires", expires);
}

CFLCUHeartBeatResponse::CFLCUHeartBeatResponse() : CuXmlResponse(OP_cuHeartbeat) {}

void CFLCUHeartBeatResponse::bind(CuFieldSet& fs)
{
    fs.add("unit", unit, CuRequired);
    fs.add("time", time, CuRequired);
    fs.add("expires", expires, CuRequired);
}
