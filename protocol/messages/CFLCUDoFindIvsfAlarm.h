#pragma once
// "CU_DoFindIvsfAlarm": fetches a page of an intelligent-video alarm query.
#include <cstdint>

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
