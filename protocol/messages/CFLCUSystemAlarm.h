#pragma once
// "cuSystemAlarm" (145): a system alarm.
#include <cstdint>

#include "protocol/messages/CheckpointFields.h"
#include "protocol/messages/CuMessage.h"

class CFLCUSystemAlarmRequest : public CuKvRequest<CFLCUSystemAlarmRequest>, public CuSystemAlarmHead {
public:
    CFLCUSystemAlarmRequest();
    void bind(CuFieldSet& fs);

    using CuSystemAlarmHead::id;
    char message[4096] = {0};
};

using CFLCUSystemAlarmResponse = CuEmptyResponseOf<OP_cuSystemAlarm>;
