#include "protocol/messages/CFLCUDeviceStatusVolume.h"

CFLCUDeviceStatusVolumeRequest::CFLCUDeviceStatusVolumeRequest() : CuSeparateRequest(OP_cuDeviceStatusVolume) {}

CFLCUDeviceStatusVolumeResponse::CFLCUDeviceStatusVolumeResponse() : CuEmptyAnswer(OP_cuDeviceStatusVolume, true) {}
