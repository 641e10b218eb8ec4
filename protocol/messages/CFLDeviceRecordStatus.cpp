#include "protocol/messages/CFLDeviceRecordStatus.h"

CFLDeviceRecordStatusRequest::CFLDeviceRecordStatusRequest() : CuKvRequest(112, 1088, 1024) {}

void CFLDeviceRecordStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("devid", devid);
}

CFLDeviceRecordStatusResponse::CFLDeviceRecordStatusResponse() : CuSeparateResponse(112) {}
