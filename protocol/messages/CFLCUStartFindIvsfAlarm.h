#pragma once
// "CU_StartFindIvsfAlarm": starts a query of intelligent-video alarms
// ("%lld" times).
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuQueryStartAnswer.h"

class CFLCUStartFindIvsfAlarmRequest : public CuKvRequest<CFLCUStartFindIvsfAlarmRequest> {
public:
    CFLCUStartFindIvsfAlarmRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    char _address[128] = {0};
    int64_t _startTime = 0;
    int64_t _endTime = 0;
    int32_t _alarmType = 0; // -1: any
};

// The query's sequence and total count (CuQueryStartAnswer).
class CFLCUStartFindIvsfAlarmResponse : public CuQueryStartAnswer<OP_CU_StartFindIvsfAlarm> {};
