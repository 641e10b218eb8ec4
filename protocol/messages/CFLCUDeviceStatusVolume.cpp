#include "protocol/messages/CFLCUDeviceStatusVolume.h"

CFLCUDeviceStatusVolumeRequest::CFLCUDeviceStatusVolumeRequest() : CuSeparateRequest(OP_cuDeviceStatusVolume) {}
