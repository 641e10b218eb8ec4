#pragma once
// "internalDeviceStatus" (69): a server reports a device's status; the
// receiver takes the low 8 bits of "status".
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeviceStatusRequest : public CuKvRequest<CFLDeviceStatusRequest> {
public:
    CFLDeviceStatusRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t status = 0;
    uint32_t devtype = 0;
    char sn[48] = {0};
};

using CFLDeviceStatusResponse = CuEmptyResponseOf<OP_internalDeviceStatus>;
