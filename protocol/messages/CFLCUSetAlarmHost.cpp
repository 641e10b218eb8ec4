#include "protocol/messages/CFLCUSetAlarmHost.h"

CFLCUSetAlarmHostResponse::CFLCUSetAlarmHostResponse() : CuEmptyAnswer(OP_cuSetAlarmHost, true) {}

CFLCUSetAlarmHostRequest::CFLCUSetAlarmHostRequest() : CuTimedDeviceRequest(OP_cuSetAlarmHost, "SetAlarmHost") {}
