#pragma once
// "funDeletePicInfo" (1024): deletes the pictures of a time span.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFunDeletePicInfoRequest : public CuKvRequest<CFLFunDeletePicInfoRequest> {
public:
    CFLFunDeletePicInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t startTime = 0;
    uint32_t endtime = 0;
};

using CFLFunDeletePicInfoResponse = CuEmptyResponseOf<OP_funDeletePicInfo>;
