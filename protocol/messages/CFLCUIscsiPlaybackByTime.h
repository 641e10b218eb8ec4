#pragma once
// "cuIssciTimePlayback" (340): plays a period from iSCSI storage.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuMediaAnswer.h"

class CFLCUIscsiPlaybackByTimeRequest : public CuKvRequest<CFLCUIscsiPlaybackByTimeRequest> {
public:
    CFLCUIscsiPlaybackByTimeRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    char cameraid[64] = {0};
    uint32_t begintime = 0;
    uint32_t endtime = 0;
    uint16_t streamtype = 0;
    uint32_t size = 0;
    char diskid[128] = {0};
};

class CFLCUIscsiPlaybackByTimeResponse : public CuMediaAnswer {
public:
    CFLCUIscsiPlaybackByTimeResponse();
};
