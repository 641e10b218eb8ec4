#pragma once
// "TolvaTTrafficFlow" (2136): a traffic-flow report of one channel, sent by the
// picture server as a key=value request.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLTrafficFlowRequest : public CuKvRequest<CFLTrafficFlowRequest> {
public:
    CFLTrafficFlowRequest();
    void bind(CuFieldSet& fs);

    char channelid[64] = {0};
    char direct[4] = {0};
    int16_t interval = 0;
    int16_t type = 0;
    int64_t time = 0;
};
