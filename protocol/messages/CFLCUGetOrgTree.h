#pragma once
// "cuGetOrgTree" (2003): the organisation tree below a department. The
// answer's body is the organisation document, left to the receiver. A code
// of the full 255 characters travels whole.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetOrgTreeRequest : public CuKvRequest<CFLCUGetOrgTreeRequest> {
public:
    CFLCUGetOrgTreeRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t type = 0;
    int32_t subType = 0;
    char code[256] = {0};
    uint32_t reserved = 0;
    uint64_t time = 0;
    uint32_t compresstype = 0;
};

class CFLCUGetOrgTreeResponse : public CuSeparateResponse {
public:
    CFLCUGetOrgTreeResponse() : CuSeparateResponse(OP_cuGetOrgTree) {}
};
