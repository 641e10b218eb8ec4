#pragma once
// "cuSystemAlarm" (145): a system alarm.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSystemAlarmRequest : public CuKvRequest<CFLCUSystemAlarmRequest> {
public:
    CFLCUSystemAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t subType = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    char message[4096] = {0};
};

using CFLCUSystemAlarmResponse = CuEmptyResponseOf<OP_cuSystemAlarm>;
