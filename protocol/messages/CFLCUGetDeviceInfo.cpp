#include "protocol/messages/CFLCUGetDeviceInfo.h"

CFLCUGetDeviceInfoRequest::CFLCUGetDeviceInfoRequest() : CuKvRequest(1025, 256, 128) {}

void CFLCUGetDeviceInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetDeviceInfoResponse::CFLCUGetDeviceInfoResponse() : CuSeparateResponse(1025) {}
