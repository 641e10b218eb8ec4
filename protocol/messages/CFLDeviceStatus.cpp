#include "protocol/messages/CFLDeviceStatus.h"

CFLDeviceStatusRequest::CFLDeviceStatusRequest() : CuKvRequest(OP_internalDeviceStatus, 128, 128) {}

void CFLDeviceStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("status", status);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("sn", sn);
}
