#pragma once
// "cuDeviceStatusVolume" (1009): a device status message whose body travels apart, unread.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeviceStatusVolumeRequest : public CuSeparateRequest {
public:
    CFLCUDeviceStatusVolumeRequest();
};

using CFLCUDeviceStatusVolumeResponse = CuEmptyResponseOf<OP_cuDeviceStatusVolume>;
