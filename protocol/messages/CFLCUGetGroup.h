#pragma once
// "cuGetGroup" (173): group data; the answer body is read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

// Which group or department a request names.
struct CuGroupSelection {
    uint32_t id = 0;
    uint32_t type = 0;
    int32_t subType = 0;
    char code[256] = {0};
    uint32_t reserved = 0;
};

class CFLCUGetGroupRequest : public CuKvRequest<CFLCUGetGroupRequest>, public CuGroupSelection {
public:
    CFLCUGetGroupRequest();
    void bind(CuFieldSet& fs);

    using CuGroupSelection::id;
};

using CFLCUGetGroupResponse = CuMessageOf<CuSeparateResponse, OP_cuGetGroup>;
