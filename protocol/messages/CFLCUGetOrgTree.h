#pragma once
// "cuGetOrgTree" (2003): the organisation tree below a department. The
// answer's body is the organisation document, left to the receiver. A code
// of the full 255 characters travels whole.
#include <cstdint>

#include "protocol/messages/CFLCUGetGroup.h"
#include "protocol/messages/CuMessage.h"

class CFLCUGetOrgTreeRequest : public CuKvRequest<CFLCUGetOrgTreeRequest>, public CuGroupSelection {
public:
    CFLCUGetOrgTreeRequest();
    void bind(CuFieldSet& fs);

    using CuGroupSelection::id;
    uint64_t time = 0;
    uint32_t compresstype = 0;
};

using CFLCUGetOrgTreeResponse = CuMessageOf<CuSeparateResponse, OP_cuGetOrgTree>;
