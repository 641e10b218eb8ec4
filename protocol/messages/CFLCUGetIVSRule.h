#pragma once
// "cuGetIVSRule" (148): the rule set of an intelligent-video channel; the answer body is the rule data, passed on unread.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetIVSRuleRequest : public CuKvRequest<CFLCUGetIVSRuleRequest> {
public:
    CFLCUGetIVSRuleRequest();
    void bind(CuFieldSet& fs);

    char id[64] = {0};
    uint32_t channelnum = 0;
    uint32_t clientid = 0;
    char ruleName[64] = {0};
};

using CFLCUGetIVSRuleResponse = CuMessageOf<CuSeparateResponse, OP_cuGetIVSRule>;
