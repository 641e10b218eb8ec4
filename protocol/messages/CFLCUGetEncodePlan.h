#pragma once
// "CU_GetEncodePlan": the encode plan of a channel for an expected time.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetEncodePlanRequest : public CuKvRequest<CFLCUGetEncodePlanRequest> {
public:
    CFLCUGetEncodePlanRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _channel = 0;
    uint32_t _expectTime = 0;
    uint32_t _capacity = 0;
};
