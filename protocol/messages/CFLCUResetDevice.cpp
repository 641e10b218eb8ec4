#include "protocol/messages/CFLCUResetDevice.h"

CFLCUResetDeviceRequest::CFLCUResetDeviceRequest() : CuKvRequest(OP_cuResetDevice, 128, 128) {}

void CFLCUResetDeviceRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("channelno", channelno);
    fs.add("command", command);
}
