#include "protocol/messages/CFLDeleteTfzDevice.h"

CFLDeleteTfzDeviceRequest::CFLDeleteTfzDeviceRequest() : CuKvRequest(OP_fundelTfzDevice, 128, 128) {}

void CFLDeleteTfzDeviceRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}
