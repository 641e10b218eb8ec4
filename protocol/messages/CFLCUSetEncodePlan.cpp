#include "protocol/messages/CFLCUSetEncodePlan.h"

CFLCUSetEncodePlanRequest::CFLCUSetEncodePlanRequest() : CuKvRequest(OP_CU_SetEncodePlan, 256, 256) {}

void CFLCUSetEncodePlanRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_channel", _channel);
    fs.add("_expectTime", _expectTime);
    fs.add("_encodeType", _encodeType);
    fs.add("_bitRate", _bitRate);
}
