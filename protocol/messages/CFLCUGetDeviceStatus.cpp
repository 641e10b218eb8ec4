#include "protocol/messages/CFLCUGetDeviceStatus.h"

CFLCUGetDeviceStatusRequest::CFLCUGetDeviceStatusRequest() : CuKvRequest(OP_cuGetDeviceStatus, 128, 128) {}

void CFLCUGetDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("id", id);
}

CFLCUGetDeviceStatusResponse::CFLCUGetDeviceStatusResponse() : CuXmlResponse(OP_cuGetDeviceStatus) {}

void CFLCUGetDeviceStatusResponse::bind(CuFieldSet& fs)
{
    fs.add("status", status, CuRequired);
}
