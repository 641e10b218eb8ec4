#pragma once
// "CU_DoFindIvsfAlarm": fetches a page of an intelligent-video alarm query.
#include <cstdint>

#include "protocol/messages/CuDataAnswer.h"
#include "protocol/messages/CuMessage.h"

class CFLCUDoFindIvsfAlarmRequest : public CuKvRequest<CFLCUDoFindIvsfAlarmRequest> {
public:
    CFLCUDoFindIvsfAlarmRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _querySequence = 0;
    uint32_t _beginNum = 0;
    uint32_t _needCount = 0;
};

// The page of alarm records as a data block (CuDataAnswer: keys of this system's choice).
class CFLCUDoFindIvsfAlarmResponse : public CuDataAnswer {
public:
    CFLCUDoFindIvsfAlarmResponse() : CuDataAnswer(OP_CU_DoFindIvsfAlarm) {}
};
