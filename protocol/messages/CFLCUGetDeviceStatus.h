#pragma once
// "cuGetDeviceStatus" (63): the status of one device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDeviceStatusRequest : public CuKvRequest<CFLCUGetDeviceStatusRequest> {
public:
    CFLCUGetDeviceStatusRequest();
    void bind(CuFieldSet& fs);

    uint32_t type = 0;
    char id[64] = {0};
};

class CFLCUGetDeviceStatusResponse : public CuXmlResponse<CFLCUGetDeviceStatusResponse> {
public:
    CFLCUGetDeviceStatusResponse();
    void bind(CuFieldSet& fs);

    uint32_t status = 0;
};
