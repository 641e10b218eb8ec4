#pragma once
// "cuPrePoint" (78): preset operations. Its answer class also answers "prePoint" (79).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPointRequest : public CuKvRequest<CFLCUPointRequest> {
public:
    CFLCUPointRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    uint8_t type = 0;
    uint8_t point = 0;
    uint32_t clientid = 0;
    char devid[64] = {0};
    uint32_t extend = 0;
    char filename[32] = {0};
    char begintime[32] = {0};
    char endtime[32] = {0};
    char sn[64] = {0};
};

class CFLCUPointResponse : public CuHolderAnswer {
public:
    CFLCUPointResponse();
};
