#pragma once
// "cuPatrolPerson" (2030): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolPersonRequest : public CuKvRequest<CFLCUPatrolPersonRequest> {
public:
    CFLCUPatrolPersonRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char personid[32] = {0};
    char personname[256] = {0};
    char linkphone[256] = {0};
    char linkaddress[256] = {0};
    char groupid[256] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolPersonResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolPerson>;
