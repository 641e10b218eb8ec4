#pragma once
// "CU_ControlAlarmHost": a control command for a channel of an alarm host.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUControlAlarmHostRequest : public CuKvRequest<CFLCUControlAlarmHostRequest> {
public:
    CFLCUControlAlarmHostRequest();
    void bind(CuFieldSet& fs);

    char deviceId[64] = {0};
    uint32_t channel = 0;
    uint32_t controlType = 0;
};
