#pragma once
// "cuPatrolEvent" (2032): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolEventRequest : public CuKvRequest<CFLCUPatrolEventRequest> {
public:
    CFLCUPatrolEventRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char eventid[32] = {0};
    char describe[256] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolEventResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolEvent>;
