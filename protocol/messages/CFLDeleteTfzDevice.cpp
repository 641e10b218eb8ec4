#include "protocol/messages/CFLDeleteTfzDevice.h"

CFLDeleteTfzDeviceRequest::CFLDeleteTfzDeviceRequest() : CuKvRequest(205, 128, 128) {}

void CFLDeleteTfzDeviceRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
}

CFLDeleteTfzDeviceResponse::CFLDeleteTfzDeviceResponse() : CuEmptyAnswer(205, true) {}
