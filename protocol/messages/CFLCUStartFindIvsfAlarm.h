#pragma once
// "CU_StartFindIvsfAlarm": starts a query of intelligent-video alarms
// ("%lld" times).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStartFindIvsfAlarmRequest : public CuKvRequest<CFLCUStartFindIvsfAlarmRequest> {
public:
    CFLCUStartFindIvsfAlarmRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    char _address[128] = {0};
    int64_t _startTime = 0;
    int64_t _endTime = 0;
    uint32_t _alarmType = 0;
};
