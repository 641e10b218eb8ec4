#pragma once
// "fundelTfzDevice" (205): deletes a traffic-camera device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeleteTfzDeviceRequest : public CuKvRequest<CFLDeleteTfzDeviceRequest> {
public:
    CFLDeleteTfzDeviceRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
};

using CFLDeleteTfzDeviceResponse = CuEmptyResponseOf<OP_fundelTfzDevice>;
