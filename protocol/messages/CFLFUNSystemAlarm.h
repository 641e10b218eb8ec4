#pragma once
// "funSystemAlarm" (144): a system (storage) alarm with the disk capacities.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFUNSystemAlarmRequest : public CuKvRequest<CFLFUNSystemAlarmRequest> {
public:
    CFLFUNSystemAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t subType = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint64_t diskCapacity = 0;
    uint64_t usedCapacity = 0;
    char message[4096] = {0};
};

using CFLFUNSystemAlarmResponse = CuEmptyResponseOf<OP_funSystemAlarm>;
