#pragma once
// "cuLogout" (42): the client leaves its session with the central server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCULogoutRequest : public CuKvRequest<CFLCULogoutRequest> {
public:
    CFLCULogoutRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

using CFLCULogoutResponse = CuEmptyResponseOf<OP_cuLogout, false>;
