#pragma once
// "funSystemAlarm" (144): a system (storage) alarm with the disk capacities.
#include <cstdint>

#include "protocol/messages/CheckpointFields.h"
#include "protocol/messages/CuMessage.h"

class CFLFUNSystemAlarmRequest : public CuKvRequest<CFLFUNSystemAlarmRequest>, public CuSystemAlarmHead {
public:
    CFLFUNSystemAlarmRequest();
    void bind(CuFieldSet& fs);

    using CuSystemAlarmHead::id;
    uint64_t diskCapacity = 0;
    uint64_t usedCapacity = 0;
    char message[4096] = {0};
};

using CFLFUNSystemAlarmResponse = CuEmptyResponseOf<OP_funSystemAlarm>;
