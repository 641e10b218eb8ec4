#pragma once
// "funDevRecordStatus" (112): the record status of a device; the answer
// carries no body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeviceRecordStatusRequest : public CuKvRequest<CFLDeviceRecordStatusRequest> {
public:
    CFLDeviceRecordStatusRequest();
    void bind(CuFieldSet& fs);

    char devid[64] = {0};
};

using CFLDeviceRecordStatusResponse = CuMessageOf<CuSeparateResponse, OP_funDevRecordStatus>;
