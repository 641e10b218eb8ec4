#pragma once
// "cuStartRecord" (1002): switches platform recording of a channel on.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStartRecordRequest : public CuKvRequest<CFLCUStartRecordRequest> {
public:
    CFLCUStartRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    char devid[64] = {0};
    uint32_t streamtype = 1;
};

class CFLCUStartRecordResponse : public CuXmlResponse<CFLCUStartRecordResponse> {
public:
    CFLCUStartRecordResponse();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
};
