#pragma once
// "cuRecQueryByAlarm" (114): recordings of an alarm; the answer body is read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryRecordByAlarmRequest : public CuKvRequest<CFLCUQueryRecordByAlarmRequest> {
public:
    CFLCUQueryRecordByAlarmRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint64_t planId = 0;
    uint32_t alarmTime = 0;
};

using CFLCUQueryRecordByAlarmResponse = CuMessageOf<CuSeparateResponse, OP_cuRecQueryByAlarm>;
