#pragma once
// "cuLoadCruise" (76): the cruise list document of a channel, as opaque text.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCULoadCruiseRequest : public CuKvRequest<CFLCULoadCruiseRequest> {
public:
    CFLCULoadCruiseRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint32_t channelno = 0;
    char devid[64] = {0};
    char cameraid[64] = {0};
    uint32_t CruiseId = 0;
};

class CFLCULoadCruiseResponse : public CuKvResponse<CFLCULoadCruiseResponse> {
public:
    CFLCULoadCruiseResponse();
    void bind(CuFieldSet& fs);

    char xml[7168] = {0};
};
