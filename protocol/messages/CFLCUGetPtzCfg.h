#pragma once
// "cuGetPtzCfg": the PTZ configuration of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuOpaque.h"

class CFLCUGetPtzCfgRequset : public CuKvRequest<CFLCUGetPtzCfgRequset> {
public:
    CFLCUGetPtzCfgRequset();
    void bind(CuFieldSet& fs);

    char devCode[64] = {0};
    uint32_t channelNo = 0;
};

// The answer's body is the channel's PTZ task text, kept as it arrived.
using CFLCUGetPtzCfgResponse = CuOpaqueResponse<OP_cuGetPtzCfg>;
