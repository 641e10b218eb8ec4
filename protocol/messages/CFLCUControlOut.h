#pragma once
// "cuControlOut" (115): drives an alarm output channel; the answer names the holder of the output.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUControlOutRequest : public CuKvRequest<CFLCUControlOutRequest> {
public:
    CFLCUControlOutRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t clientid = 0;
    uint32_t command = 0;
    uint32_t type = 0;
};

class CFLCUControlOutResponse : public CuXmlResponse<CFLCUControlOutResponse> {
public:
    CFLCUControlOutResponse();
    void bind(CuFieldSet& fs);

    char clientname[64] = {0};
    uint32_t level = 0;
};
