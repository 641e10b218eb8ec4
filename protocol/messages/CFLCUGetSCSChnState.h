#pragma once
// "cuGetSCSChnStatus" (2202): the state of one channel of a power-energy
// device; the answer is XML under "body".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetSCSChnStateRequest : public CuKvRequest<CFLCUGetSCSChnStateRequest> {
public:
    CFLCUGetSCSChnStateRequest();
    void bind(CuFieldSet& fs);

    char deviceId[64] = {0};
    char chnId[129] = {0};
    int32_t label = 0;
};

class CFLCUGetSCSChnStateResponse : public CuXmlResponse<CFLCUGetSCSChnStateResponse> {
public:
    CFLCUGetSCSChnStateResponse();
    void bind(CuFieldSet& fs);

    int32_t res = 0;
    char chnId[129] = {0};
    int32_t devType = 0;
    char time[64] = {0};
    char var[256] = {0};
    char des[256] = {0};
};
