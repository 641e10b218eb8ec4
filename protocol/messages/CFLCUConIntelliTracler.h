#pragma once
// "cuTracker" (176): the intelligent tracking command for one channel: the
// object to follow and its rectangle.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUConIntelliTraclerRequest : public CuKvRequest<CFLCUConIntelliTraclerRequest> {
public:
    CFLCUConIntelliTraclerRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0}; // the device id
    uint32_t channelno = 0;
    uint32_t object = 0;
    uint32_t left = 0;
    uint32_t top = 0;
    uint32_t right = 0;
    uint32_t bottom = 0;
};

using CFLCUConIntelliTraclerResponse = CuEmptyResponseOf<OP_cuTracker>;
