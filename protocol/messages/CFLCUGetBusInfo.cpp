#include "protocol/messages/CFLCUGetBusInfo.h"

CFLCUGetBusInfoRequest::CFLCUGetBusInfoRequest() : CuKvRequest(1020, 384, 384) {}

void CFLCUGetBusInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("devid", devid);
}

CFLCUGetBusInfoResponse::CFLCUGetBusInfoResponse() : CuSeparateResponse(1020) {}
