#pragma once
// "dmsCancelGrant" (60): withdraws a client's grant on one camera.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCancelGrantRequest : public CuKvRequest<CFLCancelGrantRequest> {
public:
    CFLCancelGrantRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
    uint32_t clientid = 0;
    char cameraid[64] = {0};
};

using CFLCancelGrantResponse = CuEmptyResponseOf<OP_dmsCancelGrant>;
