#include "protocol/messages/CFLCUGetDeviceStreamType.h"

CFLCUGetDeviceStreamTypeRequest::CFLCUGetDeviceStreamTypeRequest() : CuKvRequest(OP_cuGetDeviceStreamType, 128, 128) {}

void CFLCUGetDeviceStreamTypeRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetDeviceStreamTypeResponse::CFLCUGetDeviceStreamTypeResponse() : CuXmlResponse(OP_cuGetDeviceStreamType) {}

void CFLCUGetDeviceStreamTypeResponse::bind(CuFieldSet& fs)
{
    fs.add("streamtype", streamtype, CuRequired);
}
