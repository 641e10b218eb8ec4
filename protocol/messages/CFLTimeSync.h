#pragma once
// "timeSync" (28): a calendar date and time with the name of a time server.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLTimeSyncRequest : public CuKvRequest<CFLTimeSyncRequest> {
public:
    CFLTimeSyncRequest();
    void bind(CuFieldSet& fs);

    uint32_t year = 0;
    uint32_t month = 0;
    uint32_t day = 0;
    uint32_t hour = 0;
    uint32_t minute = 0;
    uint32_t second = 0;
    char ntsserver[128] = {0};
};

using CFLTimeSyncResponse = CuEmptyResponseOf<OP_timeSync, false>;
