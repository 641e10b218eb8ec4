#pragma once
// "cuAlarm" (62): the client raises an alarm towards the device management server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUAlarmRequest : public CuKvRequest<CFLCUAlarmRequest> {
public:
    CFLCUAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    uint8_t status = 0;
    uint32_t channelno = 0;
    uint32_t alarmLevel = 0;
    uint32_t alarmTime = 0;
    uint32_t devtype = 0;
    char id[64] = {0};
    uint32_t gpsType = 0;
    char picPath[256] = {0};
    uint32_t lastTime = 4294967295;
    char message[4096] = {0};
};

class CFLCUAlarmResponse : public CuEmptyAnswer {
public:
    CFLCUAlarmResponse();
};
