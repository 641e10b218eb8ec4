#pragma once
// "cuSit" (94): moves a PTZ camera to an absolute position.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSitRequest : public CuKvRequest<CFLCUSitRequest> {
public:
    CFLCUSitRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t pointX = 0;
    uint32_t pointY = 0;
    uint32_t pointZ = 0;
    uint32_t channelno = 0;
    char devid[64] = {0};
    uint32_t extend = 0;
    uint32_t stepX = 0;
    uint32_t stepY = 0;
    char cameraid[64] = {0};
    char sn[64] = {0};
};

class CFLCUSitResponse : public CuHolderAnswer {
public:
    CFLCUSitResponse();
};
