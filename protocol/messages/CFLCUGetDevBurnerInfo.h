#pragma once
// "CU_GetDevBurnerInfo": the burners of a device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDevBurnerInfoRequest : public CuKvRequest<CFLCUGetDevBurnerInfoRequest> {
public:
    CFLCUGetDevBurnerInfoRequest();
    void bind(CuFieldSet& fs);

    char _deviceId[64] = {0};
};
