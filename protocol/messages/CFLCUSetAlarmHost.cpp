#include "protocol/messages/CFLCUSetAlarmHost.h"

CFLCUSetAlarmHostResponse::CFLCUSetAlarmHostResponse() : CuEmptyAnswer(134, true) {}

CFLCUSetAlarmHostRequest::CFLCUSetAlarmHostRequest() : CuTimedDeviceRequest(134, "SetAlarmHost") {}
