#pragma once
// "CU_SET_BurnRecordStatus" (2099, from the server): a device reports the burn
// record status of one of its burners. It is not answered.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSetBurnRecordStatusRequest : public CuKvRequest<CFLCUSetBurnRecordStatusRequest> {
public:
    CFLCUSetBurnRecordStatusRequest();
    void bind(CuFieldSet& fs);

    char deviceId[32] = {0};
    char burnerName[256] = {0};
    char status[256] = {0};
    int32_t totalSpace = 0;
    int32_t remainSpace = 0;
    int32_t reserved = 0;
};
