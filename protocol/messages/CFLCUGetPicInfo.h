#pragma once
// "cuGetPicInfo" (1022): picture records of a channel in a time span, answered as a counted data body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuCountedData.h"

class CFLCUGetPicInfoRequest : public CuKvRequest<CFLCUGetPicInfoRequest> {
public:
    CFLCUGetPicInfoRequest();
    void bind(CuFieldSet& fs);

    char id[32] = {0};
    uint32_t channelno = 4294967295;
    uint32_t begintime = 0;
    uint32_t endtime = 0;
};

class CFLCUGetPicInfoResponse : public CuSeparateResponse, public CuCountedData {
public:
    CFLCUGetPicInfoResponse();
};
