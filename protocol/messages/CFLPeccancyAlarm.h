#pragma once
// "peccancyAlarm" (1019): a traffic violation (speed, area, driver) reported
// by the alarm server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLPeccancyAlarmRequest : public CuKvRequest<CFLPeccancyAlarmRequest> {
public:
    CFLPeccancyAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t areaId = 0;
    uint32_t areaType = 0;
    uint32_t currentSpeed = 0;
    uint32_t limitSpeed = 0;
    char driverId[64] = {0};
    char id[64] = {0};
    uint32_t type = 0;
    uint32_t alarmTime = 0;
    char message[4096] = {0};
    uint32_t diffSpeed = 0;
    uint32_t diffAlarmTime = 0;
    char code[64] = {0};
    char longitude[32] = {0};
    char latidude[32] = {0};
    uint32_t State = 0;
    uint32_t chnId = 0;
    char devName[64] = {0};
    char AlarmID[64] = {0};
};

using CFLPeccancyAlarmResponse = CuEmptyResponseOf<OP_peccancyAlarm>;
