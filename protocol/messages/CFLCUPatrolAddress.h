#pragma once
// "cuPatrolAddress" (2031): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolAddressRequest : public CuKvRequest<CFLCUPatrolAddressRequest> {
public:
    CFLCUPatrolAddressRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char addressid[32] = {0};
    char addressname[256] = {0};
    char groupid[256] = {0};
    char remark[256] = {0};
    uint32_t state = 0;
    uint32_t opttype = 0;
};

using CFLCUPatrolAddressResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolAddress>;
