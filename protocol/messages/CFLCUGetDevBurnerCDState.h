#pragma once
// "CU_GetDevBurnerCDState": the disc state of one burner of a device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDevBurnerCDStateRequest : public CuKvRequest<CFLCUGetDevBurnerCDStateRequest> {
public:
    CFLCUGetDevBurnerCDStateRequest();
    void bind(CuFieldSet& fs);

    char _deviceId[64] = {0};
    uint32_t _burnerId = 0;
};

// The thirteen disc state values of the burner, in order, as key=value
// pairs; the keys are this system's choice (only the values are given).
class CFLCUGetDevBurnerCDStateResponse : public CuKvResponse<CFLCUGetDevBurnerCDStateResponse> {
public:
    CFLCUGetDevBurnerCDStateResponse();
    void bind(CuFieldSet& fs);

    int32_t _burnerId = 0;
    int32_t _burnerState = 0;
    int32_t _romType = 0;
    int32_t _operationType = 0;
    int32_t _processState = 0;
    int32_t _startTime = 0;
    int32_t _elapsedTime = 0;
    int32_t _totalSpace = 0;
    int32_t _remainSpace = 0;
    int32_t _burned = 0;
    int32_t _channelMask = 0;
    int32_t _emMode = 0;
    int32_t _emPack = 0;
};
