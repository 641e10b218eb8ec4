#include "protocol/messages/CFLCUGetDeviceInfo.h"

CFLCUGetDeviceInfoRequest::CFLCUGetDeviceInfoRequest() : CuKvRequest(OP_cuGetDeviceInfo, 256, 128) {}

void CFLCUGetDeviceInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetDeviceInfoResponse::CFLCUGetDeviceInfoResponse() : CuSeparateResponse(OP_cuGetDeviceInfo) {}
