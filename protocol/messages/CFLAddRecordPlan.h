#pragma once
// "recordPlanAdd" (105): a recording plan for one camera; every pair of the
// body ends with '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLAddRecordPlanRequest : public CuKvRequest<CFLAddRecordPlanRequest> {
public:
    CFLAddRecordPlanRequest();
    void bind(CuFieldSet& fs);

    uint64_t id = 0;
    char cameraid[64] = {0};
    uint32_t rectype = 0;
    uint32_t policy = 0;
    uint32_t policyValue = 0;
    char provider[8] = {0};
    char model[16] = {0};
    char mtsIp[64] = {0};
    uint32_t mtsPort = 0;
    uint32_t begintime = 0;
    uint32_t devtype = 0;
    char devip[64] = {0};
    uint16_t devport = 0;
    char username[64] = {0};
    char userpsw[64] = {0};
};

using CFLAddRecordPlanResponse = CuEmptyResponseOf<OP_recordPlanAdd>;
