#pragma once
// "internalAlarm" (68): an alarm passed between servers.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAlarmRequest : public CuKvRequest<CFLAlarmRequest> {
public:
    CFLAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    char id[64] = {0};
    uint32_t type = 0;
    uint8_t status = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    char message[4096] = {0};
};

using CFLAlarmResponse = CuEmptyResponseOf<OP_internalAlarm>;
