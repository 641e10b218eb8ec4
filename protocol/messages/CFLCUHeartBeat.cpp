#include "protocol/messages/CFLCUHeartBeat.h"

CFLCUHeartBeatRequest::CFLCUHeartBeatRequest() : CuKvRequest(43, 128, 128) {}

void CFLCUHeartBeatRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("expires", expires);
}

CFLCUHeartBeatResponse::CFLCUHeartBeatResponse() : CuXmlResponse(43) {}

void CFLCUHeartBeatResponse::bind(CuFieldSet& fs)
{
    fs.add("unit", unit, CuRequired);
    fs.add("time", time, CuRequired);
    fs.add("expires", expires, CuRequired);
}
