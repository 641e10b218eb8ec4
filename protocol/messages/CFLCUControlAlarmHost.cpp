#include "protocol/messages/CFLCUControlAlarmHost.h"

CFLCUControlAlarmHostRequest::CFLCUControlAlarmHostRequest() : CuKvRequest(OP_CU_ControlAlarmHost, 256, 256) {}

void CFLCUControlAlarmHostRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("channel", channel);
    fs.add("controlType", controlType);
}
