#pragma once
// "cuPatrolLine" (2038): a patrol item with a data text.
#include "protocol/messages/CuTailDataRequest.h"

class CFLCUPatrolLineRequest : public CuTailDataRequest<CFLCUPatrolLineRequest, 7> {
public:
    CFLCUPatrolLineRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char lineid[32] = {0};
    char linename[256] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolLineResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolLine>;
