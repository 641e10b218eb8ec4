#pragma once
// "CU_SetEncodePlan": sets the encode plan of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSetEncodePlanRequest : public CuKvRequest<CFLCUSetEncodePlanRequest> {
public:
    CFLCUSetEncodePlanRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _channel = 0;
    uint32_t _expectTime = 0;
    char _encodeType[32] = {0};
    uint32_t _bitRate = 0;
};
