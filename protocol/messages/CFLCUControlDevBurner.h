#pragma once
// "CU_ControlDevBurner": starts or stops a device's disc burners.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUControlDevBurnerRequest : public CuKvRequest<CFLCUControlDevBurnerRequest> {
public:
    CFLCUControlDevBurnerRequest();
    void bind(CuFieldSet& fs);

    char _deviceId[64] = {0};
    uint32_t _controlType = 0;
    uint32_t _channelMask = 0;
    uint32_t _emMode = 0;
    uint32_t _emPack = 0;
    uint32_t _burntype = 0;
    uint32_t _startTime = 0;
    uint32_t _endTime = 0;
    uint32_t _burnerMask = 0;
};
