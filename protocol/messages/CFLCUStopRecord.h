#pragma once
// "cuStopRecord" (1003): switches platform recording of a channel off.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopRecordRequest : public CuKvRequest<CFLCUStopRecordRequest> {
public:
    CFLCUStopRecordRequest();
    void bind(CuFieldSet& fs);

    uint32_t channelno = 0;
    char devid[64] = {0};
};

class CFLCUStopRecordResponse : public CuXmlResponse<CFLCUStopRecordResponse> {
public:
    CFLCUStopRecordResponse();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
};
