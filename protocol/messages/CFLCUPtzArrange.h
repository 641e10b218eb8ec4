#pragma once
// "cuPtzArrange" (106): locks or unlocks a camera's PTZ for one user.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPtzArrangeRequest : public CuKvRequest<CFLCUPtzArrangeRequest> {
public:
    CFLCUPtzArrangeRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    uint32_t command = 0;
    uint32_t timelen = 0;
    uint32_t extend = 0;
    uint32_t level = 0;
    char id[64] = {0};
    char sn[64] = {0};
    char clientname[64] = {0};
};

class CFLCUPtzArrangeResponse : public CuXmlResponse<CFLCUPtzArrangeResponse> {
public:
    CFLCUPtzArrangeResponse();
    void bind(CuFieldSet& fs);
    // A refused lock names the user who holds the camera.
    bool readsFailureBody() const { return true; }

    uint8_t level = 0;
    char clientname[64] = {0};
    bool isLocked = false;
};
