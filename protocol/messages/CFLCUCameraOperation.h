#pragma once
// "cuCameraOperation" (75): zoom, focus and iris.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUCameraOperationRequest : public CuKvRequest<CFLCUCameraOperationRequest> {
public:
    CFLCUCameraOperationRequest();
    void bind(CuFieldSet& fs);

    uint32_t clientid = 0;
    uint8_t operation = 0;
    char id[64] = {0};
    char cameraid[64] = {0};
    uint32_t channelno = 0;
    uint8_t type = 0;
    uint8_t step = 0;
    uint32_t extend = 0;
    uint32_t stop = 0;
    char sn[64] = {0};
};

class CFLCUCameraOperationResponse : public CuHolderAnswer {
public:
    CFLCUCameraOperationResponse();
};
