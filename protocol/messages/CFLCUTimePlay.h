#pragma once
// "cuStartTimePlayback" (84): plays a period of a channel's recordings ("endtime" goes before "begintime").
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuMediaAnswer.h"

class CFLCUTimePlayRequest : public CuKvRequest<CFLCUTimePlayRequest> {
public:
    CFLCUTimePlayRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint8_t source = 0;
    char cameraid[64] = {0};
    uint32_t endtime = 0;
    uint32_t streamtype = 0;
    uint32_t recordType = 0;
    uint32_t begintime = 0;
    char nvrId[64] = {0};
};

class CFLCUTimePlayResponse : public CuMediaAnswer {
public:
    CFLCUTimePlayResponse();
};
