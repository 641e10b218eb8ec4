#pragma once
// "cuDevSet" (80): sets the encoding of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeviceSetRequest : public CuKvRequest<CFLCUDeviceSetRequest> {
public:
    CFLCUDeviceSetRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    uint32_t extend = 0;
    uint8_t stream = 0;
    uint8_t size = 0;
    uint8_t quality = 0;
    uint8_t rate = 0;
    char cameraid[64] = {0};
    char devid[64] = {0};
};

class CFLCUDeviceSetResponse : public CuHolderAnswer {
public:
    CFLCUDeviceSetResponse();
};
