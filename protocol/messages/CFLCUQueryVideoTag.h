#pragma once
// "cuQueryVideoTag" (139): tags matching a set of conditions; the answer body is read by its receiver.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryVideoTagRequest : public CuKvRequest<CFLCUQueryVideoTagRequest> {
public:
    CFLCUQueryVideoTagRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    char department[64] = {0};
    char devid[64] = {0};
    char cameraid[64] = {0};
    uint32_t tagTypeId = 0;
    uint32_t source = 0;
    uint32_t recordType = 0;
    uint64_t begintime = 0;
    uint64_t endtime = 0;
    uint64_t begintime2 = 0;
    uint64_t endtime2 = 0;
    uint32_t userId = 0;
    char keywords[128] = {0};
};

using CFLCUQueryVideoTagResponse = CuMessageOf<CuSeparateResponse, OP_cuQueryVideoTag>;
