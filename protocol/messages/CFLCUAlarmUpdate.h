#pragma once
// "cuAlarmUpdate" (108): the handling of an alarm (confirmation, new level, remark).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUAlarmUpdateRequest : public CuKvRequest<CFLCUAlarmUpdateRequest> {
public:
    CFLCUAlarmUpdateRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    char devid[64] = {0};
    uint32_t type = 0;
    uint8_t status = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t userId = 0;
    char username[64] = {0};
    uint32_t confirmTime = 0;
    uint32_t alarmNewLevel = 0;
    char alarmId[64] = {0};
    char message[1024] = {0};
};

using CFLCUAlarmUpdateResponse = CuEmptyResponseOf<OP_cuAlarmUpdate>;
