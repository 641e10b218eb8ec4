#pragma once
// "cuStopQPersonCount" (331): closes a people-count query.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopQueryPersonCountRequest : public CuKvRequest<CFLCUStopQueryPersonCountRequest> {
public:
    CFLCUStopQueryPersonCountRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t querySession = 0;
};

using CFLCUStopQueryPersonCountResponse = CuEmptyResponseOf<OP_cuStopQPersonCount>;
