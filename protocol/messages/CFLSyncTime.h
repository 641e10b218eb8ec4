#pragma once
// "syncTime" (137): the four-step clock exchange with the central server.
// Either side may start it; steps 1 and 3 are requests carrying the sender's
// time, steps 2 and 4 the answers.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLSyncTimeRequest : public CuKvRequest<CFLSyncTimeRequest> {
public:
    CFLSyncTimeRequest();
    void bind(CuFieldSet& fs);

    char ip[64] = {0};
    uint32_t level = 0;
    uint32_t step = 0;
    uint32_t time = 0; // seconds since 1970, UTC
    char _devId[64] = {0};
};

// "body" holding "step" (required) and "_devId"; no "useless".
class CFLSyncTimeResponse : public CuXmlResponse<CFLSyncTimeResponse> {
public:
    CFLSyncTimeResponse();
    void bind(CuFieldSet& fs);

    uint32_t step = 0;
    char _devId[64] = {0};
};
