#pragma once
// "recordPlanStop" (117): stops a record plan; the one pair keeps its '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLStopRecordPlanRequest : public CuKvRequest<CFLStopRecordPlanRequest> {
public:
    CFLStopRecordPlanRequest();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
};

using CFLStopRecordPlanResponse = CuEmptyResponseOf<OP_recordPlanStop>;
