#pragma once
// "stopRecord" (17): stops a recording of a camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStopRecordRequest : public CuKvRequest<CFLStopRecordRequest> {
public:
    CFLStopRecordRequest();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
    uint32_t type = 0;
    char cameraid[64] = {0};
    uint32_t alarmTime = 0;
    uint8_t _isRepair = 0;
    uint32_t _endTime = 0;
};

using CFLStopRecordResponse = CuEmptyResponseOf<OP_stopRecord, false>;
