#pragma once
// "cuSnapPic" (1000): a snapshot of a channel taken by the device-management server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSnapRequest : public CuKvRequest<CFLCUSnapRequest> {
public:
    CFLCUSnapRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint8_t channelno = 0;
};

class CFLCUSnapResponse : public CuHolderAnswer {
public:
    CFLCUSnapResponse();
};
