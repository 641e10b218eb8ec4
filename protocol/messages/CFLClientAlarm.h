#pragma once
// "CU_ClientAlarm" (2106): an alarm raised by a client.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLClientAlarmRequest : public CuKvRequest<CFLClientAlarmRequest> {
public:
    CFLClientAlarmRequest();
    void bind(CuFieldSet& fs);

    char deviceId[64] = {0};
    char messageData[1024] = {0};
    uint32_t type = 0;
    uint32_t status = 0;
    uint32_t channel = 0;
    uint32_t alarmTime = 0;
    uint32_t clientID = 0;
};
