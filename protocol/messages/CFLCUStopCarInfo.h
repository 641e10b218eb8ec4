#pragma once
// "cuStopCarInfo" (201): ends the vehicle pictures of a start session.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopCarInfoRequest : public CuKvRequest<CFLCUStopCarInfoRequest> {
public:
    CFLCUStopCarInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLCUStopCarInfoResponse = CuEmptyResponseOf<OP_cuStopCarInfo>;
