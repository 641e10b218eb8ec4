#pragma once
// "cuSetAlarmHost" (134): sets an alarm host; the request is a large body with "SetAlarmHost".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageRequest.h"

class CFLCUSetAlarmHostResponse : public CuEmptyAnswer {
public:
    CFLCUSetAlarmHostResponse();
};

// Large request: "Params" holds "SetAlarmHost" with the setting.
class CFLCUSetAlarmHostRequest : public CFLLargeMessageRequest {
public:
    CFLCUSetAlarmHostRequest();

    uint32_t UserId = 0;
    char DeviceId[64] = {0};
    uint32_t Type = 0;
    uint32_t StartTime = 0;
    uint32_t EndTime = 0;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
