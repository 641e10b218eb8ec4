#pragma once
// "cuCancelGrant" (88): withdraws a device grant by its session number.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUCancelGrantRequest : public CuKvRequest<CFLCUCancelGrantRequest> {
public:
    CFLCUCancelGrantRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLCUCancelGrantResponse = CuEmptyResponseOf<OP_cuCancelGrant>;
