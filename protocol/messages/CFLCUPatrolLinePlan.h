#pragma once
// "cuPatrolLinePlan" (2036): a patrol item with a data text.
#include "protocol/messages/CuTailDataRequest.h"

class CFLCUPatrolLinePlanRequest : public CuTailDataRequest<CFLCUPatrolLinePlanRequest, 8> {
public:
    CFLCUPatrolLinePlanRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char lineplanid[32] = {0};
    char lineplanname[256] = {0};
    char lineid[32] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolLinePlanResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolLinePlan>;
