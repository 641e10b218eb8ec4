#include "protocol/messages/CFLHeartBeat.h"

CFLHeartBeatRequest::CFLHeartBeatRequest() : CuKvRequest(OP_heartbeat, 128, 128) {}

void CFLHeartBeatRequest::bind(CuFieldSet& fs)
{
    fs.add("expires", expires);
    fs.add("capability", capability);
    fs.add("session", session);
    fs.add("count", count);
}

CFLHeartBeatResponse::CFLHeartBeatResponse() : CuXmlResponse(OP_heartbeat) {}

void CFLHeartBeatResponse::bind(CuFieldSet& fs)
{
    fs.add("expires", expires, CuRequired);
    fs.add("time", time, CuRequired);
    bindUseless(fs, 0);
}
