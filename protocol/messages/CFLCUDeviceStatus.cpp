#include "protocol/messages/CFLCUDeviceStatus.h"

CFLCUDeviceStatusRequest::CFLCUDeviceStatusRequest() : CuKvRequest(OP_cuDeviceStatus, 128, 128) {}

void CFLCUDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("status", status);
    fs.add("id", id);
}
