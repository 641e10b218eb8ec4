#pragma once
// "internalPtz" (70): a PTZ step of a camera between servers.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLPtzRequest : public CuKvRequest<CFLPtzRequest> {
public:
    CFLPtzRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint8_t direct = 0;
    uint8_t step = 0;
};

using CFLPtzResponse = CuEmptyResponseOf<OP_internalPtz>;
