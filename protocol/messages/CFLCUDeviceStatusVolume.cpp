#include "protocol/messages/CFLCUDeviceStatusVolume.h"

CFLCUDeviceStatusVolumeRequest::CFLCUDeviceStatusVolumeRequest() : CuSeparateRequest(1009) {}

CFLCUDeviceStatusVolumeResponse::CFLCUDeviceStatusVolumeResponse() : CuEmptyAnswer(1009, true) {}
