#pragma once
// "cuDeviceStatusVolume" (1009): a device status message whose body travels apart, unread.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

using CFLCUDeviceStatusVolumeRequest = CuMessageOf<CuSeparateRequest, OP_cuDeviceStatusVolume>;

using CFLCUDeviceStatusVolumeResponse = CuEmptyResponseOf<OP_cuDeviceStatusVolume>;
