#pragma once
// "cuStopPlayBack" (53): ends a playback.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopPlayBackRequest : public CuKvRequest<CFLCUStopPlayBackRequest> {
public:
    CFLCUStopPlayBackRequest();
    void bind(CuFieldSet& fs);

    uint32_t session = 0;
};

using CFLCUStopPlayBackResponse = CuEmptyResponseOf<OP_cuStopPlayBack, false>;
