#pragma once
// "cuResetDevice" (2021): resets a device channel by a command.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUResetDeviceRequest : public CuKvRequest<CFLCUResetDeviceRequest> {
public:
    CFLCUResetDeviceRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t command = 0;
};

// "body" is required, "useless" in it is not.
class CFLCUResetDeviceResponse : public CuXmlResponse<CFLCUResetDeviceResponse> {
public:
    CFLCUResetDeviceResponse() : CuXmlResponse(OP_cuResetDevice) {}
    void bind(CuFieldSet& fs) { bindUseless(fs, 0); }
};
