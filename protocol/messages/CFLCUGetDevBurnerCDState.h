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
