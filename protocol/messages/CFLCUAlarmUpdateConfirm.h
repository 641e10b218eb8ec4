#pragma once
// "CU_AlarmUpdateConfirm" (2196): the handling of an alarm confirmed to the alarm server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUAlarmUpdateConfirmRequest : public CuKvRequest<CFLCUAlarmUpdateConfirmRequest> {
public:
    CFLCUAlarmUpdateConfirmRequest();
    void bind(CuFieldSet& fs);

    char deviceId[64] = {0};
    int32_t channel = 0;
    int32_t type = 0;
    int32_t status = 0;
    int32_t alarmLevel = 0;
    int64_t alarmTime = 0;
    int64_t confirmTime = 0;
    char message[4096] = {0};
    uint32_t userId = 0;
    char alarmId[64] = {0};
    int32_t alarmNewLevel = 0;
};
