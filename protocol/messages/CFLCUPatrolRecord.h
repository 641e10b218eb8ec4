#pragma once
// "cuPatrolRecord" (2037): a patrol item with a data text.
#include "protocol/messages/CuTailDataRequest.h"

class CFLCUPatrolRecordRequest : public CuTailDataRequest<CFLCUPatrolRecordRequest, 11> {
public:
    CFLCUPatrolRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char lineplanid[32] = {0};
    char patrolpersonid[256] = {0};
    char patrolbegintime[20] = {0};
    char patrolendtime[20] = {0};
    char patrolstickid[32] = {0};
    char remark[256] = {0};
    uint32_t state = 0;
    uint32_t opttype = 0;
};

using CFLCUPatrolRecordResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolRecord>;
