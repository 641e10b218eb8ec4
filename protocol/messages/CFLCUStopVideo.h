#pragma once
// "cuStopVideo" (50): releases a live stream.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopVideoRequest : public CuKvRequest<CFLCUStopVideoRequest> {
public:
    CFLCUStopVideoRequest();
    void bind(CuFieldSet& fs);

    uint64_t planId = 0;
    uint32_t session = 0;
};

using CFLCUStopVideoResponse = CuEmptyResponseOf<OP_cuStopVideo, false>;
