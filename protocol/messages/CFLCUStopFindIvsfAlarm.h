#pragma once
// "CU_StopFindIvsfAlarm": ends an intelligent-video alarm query.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopFindIvsfAlarmRequest : public CuKvRequest<CFLCUStopFindIvsfAlarmRequest> {
public:
    CFLCUStopFindIvsfAlarmRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _querySequence = 0;
};
