#pragma once
// "cuGetDeviceStreamType" (353): the stream type of a device.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetDeviceStreamTypeRequest : public CuKvRequest<CFLCUGetDeviceStreamTypeRequest> {
public:
    CFLCUGetDeviceStreamTypeRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
};

class CFLCUGetDeviceStreamTypeResponse : public CuXmlResponse<CFLCUGetDeviceStreamTypeResponse> {
public:
    CFLCUGetDeviceStreamTypeResponse();
    void bind(CuFieldSet& fs);

    uint32_t streamtype = 0;
};
