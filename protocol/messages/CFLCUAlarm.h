#pragma once
// "cuAlarm" (62): the client raises an alarm towards the device management server.
#include <cstdint>

#include "protocol/messages/CheckpointFields.h"

class CFLCUAlarmRequest : public CuKvRequest<CFLCUAlarmRequest>, public CuAlarmHead {
public:
    CFLCUAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t gpsType = 0;
    char picPath[256] = {0};
    uint32_t lastTime = 4294967295;
    char message[4096] = {0};
};

using CFLCUAlarmResponse = CuEmptyResponseOf<OP_cuAlarm>;
