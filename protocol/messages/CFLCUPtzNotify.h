#pragma once
// "cuPtzNotify" (107): the device-management server tells the client that another user took a camera's PTZ.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUPtzNotifyRequest : public CuKvRequest<CFLCUPtzNotifyRequest> {
public:
    CFLCUPtzNotifyRequest();
    void bind(CuFieldSet& fs);

    uint32_t msgtype = 0;
    uint8_t level = 0;
    uint32_t channelno = 0;
    char id[64] = {0};
    char clientname[64] = {0};
};

using CFLCUPtzNotifyResponse = CuEmptyResponseOf<OP_cuPtzNotify>;
