#pragma once
// "cuDeviceStatus" (64): a device online notice (status 1 online, any other value offline).
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeviceStatusRequest : public CuKvRequest<CFLCUDeviceStatusRequest> {
public:
    CFLCUDeviceStatusRequest();
    void bind(CuFieldSet& fs);

    uint8_t status = 0;
    char id[64] = {0};
};

using CFLCUDeviceStatusResponse = CuEmptyResponseOf<OP_cuDeviceStatus>;
