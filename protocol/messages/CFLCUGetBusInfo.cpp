#include "protocol/messages/CFLCUGetBusInfo.h"

CFLCUGetBusInfoRequest::CFLCUGetBusInfoRequest() : CuKvRequest(OP_cuGetBusInfo, 384, 384) {}

void CFLCUGetBusInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("devid", devid);
}
