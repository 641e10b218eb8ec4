#include "protocol/messages/CFLDeviceStatus.h"

CFLDeviceStatusRequest::CFLDeviceStatusRequest() : CuKvRequest(69, 128, 128) {}

void CFLDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("status", status);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("sn", sn);
}

CFLDeviceStatusResponse::CFLDeviceStatusResponse() : CuEmptyAnswer(69, true) {}
