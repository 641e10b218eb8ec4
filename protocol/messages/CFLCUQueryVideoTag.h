#pragma once
// "cuQueryVideoTag" (139): tags matching a set of conditions; the answer body is read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuVideoTagFields.h"

class CFLCUQueryVideoTagRequest : public CuKvRequest<CFLCUQueryVideoTagRequest>, public CuVideoTagPlace {
public:
    CFLCUQueryVideoTagRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    uint64_t begintime = 0;
    uint64_t endtime = 0;
    uint64_t begintime2 = 0;
    uint64_t endtime2 = 0;
    uint32_t userId = 0;
    char keywords[128] = {0};
};

using CFLCUQueryVideoTagResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryVideoTag>;
