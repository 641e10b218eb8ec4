#include "protocol/messages/CFLSyncTime.h"

CFLSyncTimeRequest::CFLSyncTimeRequest() : CuKvRequest(OP_syncTime, 384, 384) {}

void CFLSyncTimeRequest::bind(CuFieldSet& fs)
{
    fs.add("ip", ip);
    fs.add("level", level);
    fs.add("step", step);
    fs.add("time", time);
    fs.add("_devId", _devId);
}

CFLSyncTimeResponse::CFLSyncTimeResponse() : CuXmlResponse(OP_syncTime) {}

void CFLSyncTimeResponse::bind(CuFieldSet& fs)
{
    fs.add("step", step, CuRequired);
    fs.add("_devId", _devId);
}
