#pragma once
// "funDeleteStoragePlan" (215): deletes a storage plan of one channel; the
// last pair of the body also ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLDeletePlanStorageRequest : public CuKvRequest<CFLDeletePlanStorageRequest> {
public:
    CFLDeletePlanStorageRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelno = 0;
    uint32_t planId = 0;
};

using CFLDeletePlanStorageResponse = CuEmptyResponseOf<OP_funDeleteStoragePlan>;
