#include "protocol/messages/CFLEASHeartBeat.h"

CFLEASHeartBeatRequest::CFLEASHeartBeatRequest() : CuKvRequest(OP_easHeartbeat, 192, 256) {}

void CFLEASHeartBeatRequest::bind(CuFieldSet& fs)
{
    fs.add("easId", easId);
    fs.add("sessionkey", sessionkey);
    fs.add("expires", expires);
}

CFLEASHeartBeatResponse::CFLEASHeartBeatResponse() : CuXmlResponse(OP_easHeartbeat) {}

void CFLEASHeartBeatResponse::bind(CuFieldSet& fs)
{
    fs.add("easId", easId, CuRequired);
    fs.add("sessionkey", sessionkey, CuRequired);
    fs.add("time", time, CuRequired);
    fs.add("expires", expires, CuRequired);
}
