#pragma once
// "cuGetBusInfo" (1020): bus information; the answer body stays in the message unread.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetBusInfoRequest : public CuKvRequest<CFLCUGetBusInfoRequest> {
public:
    CFLCUGetBusInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    char devid[64] = {0};
};

using CFLCUGetBusInfoResponse = CuMessageOf<CuSeparateResponse, OP_cuGetBusInfo>;
