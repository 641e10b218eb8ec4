#include "protocol/messages/CFLTimingDvr.h"

CFLTimingDvrRequest::CFLTimingDvrRequest() : CuKvRequest(163, 256, 256) {}

void CFLTimingDvrRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("time", time);
    bindUseless(fs);
}

CFLTimingDvrResponse::CFLTimingDvrResponse() : CuXmlResponse(163) {}

void CFLTimingDvrResponse::bind(CuFieldSet& fs)
{
    fs.add("session", session, CuRequired);
}
