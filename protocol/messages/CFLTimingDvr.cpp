#include "protocol/messages/CFLTimingDvr.h"

CFLTimingDvrRequest::CFLTimingDvrRequest() : CuKvRequest(OP_timingDvr, 256, 256) {}

void CFLTimingDvrRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("time", time);
    bindUseless(fs);
}

CFLTimingDvrResponse::CFLTimingDvrResponse() : CuXmlResponse(OP_timingDvr) {}

void CFLTimingDvrResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
