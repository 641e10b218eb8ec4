#pragma once
// "doorOvertimeRule" (2014): the door overtime rule, five levels and five times.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuUrlRequest.h"

class CFLDoorOvertimeRuleRequest : public CuUrlRequest {
public:
    CFLDoorOvertimeRuleRequest();
    void bind(CuFieldSet& fs) override;

    int32_t level1 = 0;
    int32_t level2 = 0;
    int32_t level3 = 0;
    int32_t level4 = 0;
    int32_t level5 = 0;
    int64_t time1 = 0;
    int64_t time2 = 0;
    int64_t time3 = 0;
    int64_t time4 = 0;
    int64_t time5 = 0;
};

using CFLDoorOvertimeRuleResponse = CuMessageOf<CuNoBodyResponse, OP_doorOvertimeRule>;
