#include "protocol/messages/CFLCUGetEncodePlan.h"

CFLCUGetEncodePlanRequest::CFLCUGetEncodePlanRequest() : CuKvRequest(OP_CU_GetEncodePlan, 256, 256) {}

void CFLCUGetEncodePlanRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_channel", _channel);
    fs.add("_expectTime", _expectTime);
    fs.add("_capacity", _capacity);
}
