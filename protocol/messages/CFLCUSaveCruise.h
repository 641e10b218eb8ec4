#pragma once
// "cuSaveCruise" (77): stores the cruise list document of a channel.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSaveCruiseRequest : public CuKvRequest<CFLCUSaveCruiseRequest> {
public:
    CFLCUSaveCruiseRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char devid[64] = {0};
    char xml[7168] = {0};
    char cameraid[64] = {0};
    uint32_t CruiseId = 0;
    bool isCruiseEmpty = false;
};

using CFLCUSaveCruiseResponse = CuEmptyResponseOf<OP_cuSaveCruise>;
