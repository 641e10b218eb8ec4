#pragma once
// "cuQueryRersons" (155): the due and current number of persons at a device channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryPersonsRequest : public CuKvRequest<CFLCUQueryPersonsRequest> {
public:
    CFLCUQueryPersonsRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    char devid[64] = {0};
};

class CFLCUQueryPersonsResponse : public CuXmlResponse<CFLCUQueryPersonsResponse> {
public:
    CFLCUQueryPersonsResponse();
    void bind(CuFieldSet& fs);

    char devid[64] = {0};
    uint32_t channelno = 0;
    uint32_t duenum = 0;
    uint32_t currentnum = 0;
};
