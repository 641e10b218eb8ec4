#pragma once
// "cuSetAlarmHost" (134): sets an alarm host; the request is a large body with "SetAlarmHost".
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

class CFLCUSetAlarmHostResponse : public CuEmptyAnswer {
public:
    CFLCUSetAlarmHostResponse();
};

// Large request: "Params" holds "SetAlarmHost" with the setting.
class CFLCUSetAlarmHostRequest : public CuTimedDeviceRequest {
public:
    CFLCUSetAlarmHostRequest();
};
