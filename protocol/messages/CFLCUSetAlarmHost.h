#pragma once
// "cuSetAlarmHost" (134): sets an alarm host; the request is a large body with "SetAlarmHost".
#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

using CFLCUSetAlarmHostResponse = CuEmptyResponseOf<OP_cuSetAlarmHost>;

// Large request: "Params" holds "SetAlarmHost" with the setting.
class CFLCUSetAlarmHostRequest : public CuTimedDeviceRequest {
public:
    CFLCUSetAlarmHostRequest();
};
