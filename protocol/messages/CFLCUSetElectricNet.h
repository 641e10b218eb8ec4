#pragma once
// "cuSetElectricNet" (2210): controls the electric net; the request is a large body with "SetElectricNet".
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuTimedDeviceRequest.h"

using CFLCUSetElectricNetResponse = CuEmptyResponseOf<OP_cuSetElectricNet>;

// Large request: "Params" holds "SetElectricNet" with the setting; "ChnlId" may be missing.
class CFLCUSetElectricNetRequest : public CuTimedDeviceRequest {
public:
    CFLCUSetElectricNetRequest() : CuTimedDeviceRequest(OP_cuSetElectricNet, "SetElectricNet") {}

    uint32_t ChnlId = 0;

protected:
    void bind(CuFieldSet& fs) override;
};
