#pragma once
// "prePoint" (79): a preset-point command between servers. The operation
// table answers it with the client unit's point answer (CFLCUPointResponse);
// CFLPointResponse, the strict useless answer of the same code, stands
// beside it for a sender that builds it directly.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLPointRequest : public CuKvRequest<CFLPointRequest> {
public:
    CFLPointRequest();
    void bind(CuFieldSet& fs);

    char devid[64] = {0};
    uint32_t channelno = 0;
    uint32_t clientid = 0;
    uint8_t point = 0;
    char filename[64] = {0};
    uint8_t type = 0;
    char begintime[32] = {0};
    char endtime[32] = {0};
};

using CFLPointResponse = CuEmptyResponseOf<OP_prePoint>;
