#pragma once
// "cuOsdAlarm" (1005): an alarm text for the central management server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUOSDAlarmRequest : public CuKvRequest<CFLCUOSDAlarmRequest> {
public:
    CFLCUOSDAlarmRequest();
    void bind(CuFieldSet& fs);

    uint8_t channelno = 0;
    char id[64] = {0};
    char message[4096] = {0};
};

using CFLCUOSDAlarmResponse = CuEmptyResponseOf<OP_cuOsdAlarm>;
