#include "protocol/messages/CFLCUSetAlarmHost.h"

CFLCUSetAlarmHostRequest::CFLCUSetAlarmHostRequest() : CuTimedDeviceRequest(OP_cuSetAlarmHost, "SetAlarmHost") {}
