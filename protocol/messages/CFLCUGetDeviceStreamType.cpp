#include "protocol/messages/CFLCUGetDeviceStreamType.h"

CFLCUGetDeviceStreamTypeRequest::CFLCUGetDeviceStreamTypeRequest() : CuKvRequest(353, 128, 128) {}

void CFLCUGetDeviceStreamTypeRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLCUGetDeviceStreamTypeResponse::CFLCUGetDeviceStreamTypeResponse() : CuXmlResponse(353) {}

void CFLCUGetDeviceStreamTypeResponse::bind(CuFieldSet& fs)
{
    fs.add("streamtype", streamtype, CuRequired);
}
