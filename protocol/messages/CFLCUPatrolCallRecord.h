#pragma once
// "cuPatrolCallRecord" (2039): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolCallRecordRequest : public CuKvRequest<CFLCUPatrolCallRecordRequest> {
public:
    CFLCUPatrolCallRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char patrolcalltime[20] = {0};
    char personid[32] = {0};
    char addressid[256] = {0};
    char lowdomainuser[256] = {0};
    char lowdomainusergroup[256] = {0};
    char cappicrootpath[256] = {0};
    char remark[256] = {0};
    uint32_t state = 0;
    uint32_t opttype = 0;
};

using CFLCUPatrolCallRecordResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolCallRecord>;
