#pragma once
// "cuStartQPersonCount" (329): opens a paged query of the people counts of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStartQueryPersonCountRequest : public CuKvRequest<CFLCUStartQueryPersonCountRequest> {
public:
    CFLCUStartQueryPersonCountRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t startTime = 0;
    uint32_t endtime = 0;
    uint32_t granularity = 0;
};

class CFLCUStartQueryPersonCountResponse : public CuXmlResponse<CFLCUStartQueryPersonCountResponse> {
public:
    CFLCUStartQueryPersonCountResponse();
    void bind(CuFieldSet& fs);

    uint32_t count = 0;
    uint32_t querySession = 0;
};
