#include "protocol/messages/CFLCUGetDevBurnerInfo.h"

CFLCUGetDevBurnerInfoRequest::CFLCUGetDevBurnerInfoRequest() : CuKvRequest(OP_CU_GetDevBurnerInfo, 256, 256) {}

void CFLCUGetDevBurnerInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("_deviceId", _deviceId);
}
