#include "protocol/messages/CFLDeviceRecordStatus.h"

CFLDeviceRecordStatusRequest::CFLDeviceRecordStatusRequest() : CuKvRequest(OP_funDevRecordStatus, 1088, 1024) {}

void CFLDeviceRecordStatusRequest::bind(CuFieldSet& fs)
{
    fs.add("devid", devid);
}
