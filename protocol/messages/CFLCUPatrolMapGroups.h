#pragma once
// "cuPatrolMapGroups" (2035): a patrol item with a data text.
#include "protocol/messages/CuTailDataRequest.h"

class CFLCUPatrolMapGroupsRequest : public CuTailDataRequest<CFLCUPatrolMapGroupsRequest, 9> {
public:
    CFLCUPatrolMapGroupsRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char mapgroupsid[256] = {0};
    char mapgroupsname[256] = {0};
    char maprootpath[64] = {0};
    char mappath[256] = {0};
    char remark[256] = {0};
    uint32_t opttype = 0;
};

using CFLCUPatrolMapGroupsResponse = CuMessageOf<CuNoBodyResponse, OP_cuPatrolMapGroups>;
