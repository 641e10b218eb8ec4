#include "protocol/messages/CFLCULoadCruise.h"

CFLCULoadCruiseRequest::CFLCULoadCruiseRequest() : CuKvRequest(OP_cuLoadCruise, 256, 512) {}

void CFLCULoadCruiseRequest::bind(CuFieldSet& fs)
{
    fs.add("clientid", clientid);
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("cameraid", cameraid);
    fs.add("CruiseId", CruiseId);
}

CFLCULoadCruiseResponse::CFLCULoadCruiseResponse() : CuKvResponse(OP_cuLoadCruise, 7296, 7296) {}

void CFLCULoadCruiseResponse::bind(CuFieldSet& fs)
{
    fs.add("xml", xml, CuDocText);
}
