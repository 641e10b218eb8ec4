#include "protocol/messages/CFLCUGetDevBurnerCDState.h"

CFLCUGetDevBurnerCDStateRequest::CFLCUGetDevBurnerCDStateRequest() : CuKvRequest(OP_CU_GetDevBurnerCDState, 256, 256) {}

void CFLCUGetDevBurnerCDStateRequest::bind(CuFieldSet& fs)
{
    fs.add("_deviceId", _deviceId);
    fs.add("_burnerId", _burnerId);
}
