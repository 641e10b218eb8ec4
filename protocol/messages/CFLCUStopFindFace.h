#pragma once
// "CU_StopFindFace": ends a face query.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUStopFindFaceRequest : public CuKvRequest<CFLCUStopFindFaceRequest> {
public:
    CFLCUStopFindFaceRequest();
    void bind(CuFieldSet& fs);

    char _devId[64] = {0};
    uint32_t _querySequence = 0;
};
