#pragma once
// "cuQueryDoorCamera" (160): the camera channel that belongs to a door.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUQueryDoorCameraRequest : public CuKvRequest<CFLCUQueryDoorCameraRequest> {
public:
    CFLCUQueryDoorCameraRequest();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
};

class CFLCUQueryDoorCameraResponse : public CuXmlResponse<CFLCUQueryDoorCameraResponse> {
public:
    CFLCUQueryDoorCameraResponse();
    void bind(CuFieldSet& fs);

    char cameraid[64] = {0};
};
