#include "protocol/messages/CFLCUGetDeviceStatus.h"

CFLCUGetDeviceStatusRequest::CFLCUGetDeviceStatusRequest() : CuKvRequest(63, 128, 128) {}

void CFLCUGetDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("id", id);
}

CFLCUGetDeviceStatusResponse::CFLCUGetDeviceStatusResponse() : CuXmlResponse(63) {}

void CFLCUGetDeviceStatusResponse::bind(CuFieldSet& fs)
{
    fs.add("status", status, CuRequired);
}
