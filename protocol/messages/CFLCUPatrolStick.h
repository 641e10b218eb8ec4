#pragma once
// "cuPatrolStick" (2033): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolStickRequest : public CuKvRequest<CFLCUPatrolStickRequest> {
public:
    CFLCUPatrolStickRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char stickid[32] = {0};
    char stickattribute[256] = {0};
    char remark[256] = {0};
    uint32_t sticktype = 0;
    uint32_t opttype = 0;
};

using CFLCUPatrolStickResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolStick>;
