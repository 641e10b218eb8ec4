#pragma once
// "cuPatrolAddressGroups" (2034): a patrol item by its identifiers and texts; the
// answer is its status alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolAddressGroupsRequest : public CuKvRequest<CFLCUPatrolAddressGroupsRequest> {
public:
    CFLCUPatrolAddressGroupsRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char groupid[256] = {0};
    char groupname[256] = {0};
    char picrootpath[64] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolAddressGroupsResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolAddressGroups>;
