#pragma once
// "cuPtz" (65): a PTZ move, menu or switch command ("direct" is the command code).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPtzRequest : public CuKvRequest<CFLCUPtzRequest> {
public:
    CFLCUPtzRequest();
    void bind(CuFieldSet& fs);

    uint8_t direct = 0;
    uint8_t stepX = 0;
    uint8_t stepY = 0;
    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char id[64] = {0};
    uint32_t extend = 0;
    uint32_t stop = 0;
    char sn[64] = {0};
};

class CFLCUPtzResponse : public CuHolderAnswer {
public:
    CFLCUPtzResponse();
};
