#pragma once
// "cuSetElectricNet" (2210): controls the electric net; the request is a large body with "SetElectricNet".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageRequest.h"

using CFLCUSetElectricNetResponse = CuEmptyResponseOf<OP_cuSetElectricNet>;

// Large request: "Params" holds "SetElectricNet" with the setting.
class CFLCUSetElectricNetRequest : public CFLLargeMessageRequest {
public:
    CFLCUSetElectricNetRequest();

    uint32_t UserId = 0;
    char DeviceId[64] = {0};
    uint32_t Type = 0;
    uint32_t StartTime = 0;
    uint32_t EndTime = 0;
    uint32_t ChnlId = 0;

protected:
    int writeParams(XmlCursor& c) override;
    int readParams(XmlCursor& c) override;
};
