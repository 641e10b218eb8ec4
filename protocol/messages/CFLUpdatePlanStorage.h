#pragma once
// "funUpdateStoragePlan" (214): a storage plan of a channel changed; the
// body ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLUpdatePlanStorageRequest : public CuKvRequest<CFLUpdatePlanStorageRequest> {
public:
    CFLUpdatePlanStorageRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t planId = 0;
    uint32_t enable = 0;
    uint32_t type = 0;
    char weekday[14] = {0};
    uint64_t startTime = 0;
    uint64_t endtime = 0;
};

using CFLUpdatePlanStorageResponse = CuEmptyResponseOf<OP_funUpdateStoragePlan>;
