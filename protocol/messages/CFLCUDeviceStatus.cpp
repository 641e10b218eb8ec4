#include "protocol/messages/CFLCUDeviceStatus.h"

CFLCUDeviceStatusRequest::CFLCUDeviceStatusRequest() : CuKvRequest(64, 128, 128) {}

void CFLCUDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("status", status);
    fs.add("id", id);
}

CFLCUDeviceStatusResponse::CFLCUDeviceStatusResponse() : CuEmptyAnswer(64, true) {}
