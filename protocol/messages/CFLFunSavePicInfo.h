#pragma once
// "funPicInfo" (1021): a stored picture of a channel is announced.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFunSavePicInfoRequest : public CuKvRequest<CFLFunSavePicInfoRequest> {
public:
    CFLFunSavePicInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t time = 0;
    char id[32] = {0};
    uint32_t channelno = 0;
    uint32_t type = 0;
    uint32_t size = 0;
    char filePath[256] = {0};
};

using CFLFunSavePicInfoResponse = CuEmptyResponseOf<OP_funPicInfo>;
