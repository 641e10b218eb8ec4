#pragma once
// "funPicStoragePlan" (212): pauses or resumes the picture storage plan of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLPlanStorageRequest : public CuKvRequest<CFLPlanStorageRequest> {
public:
    CFLPlanStorageRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t bPause = 0;
};

using CFLPlanStorageResponse = CuEmptyResponseOf<OP_funPicStoragePlan>;
