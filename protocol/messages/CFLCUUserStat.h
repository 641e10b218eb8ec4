#pragma once
// "userStat" (2047): a user status number.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUUserStatRequest : public CuKvRequest<CFLCUUserStatRequest> {
public:
    CFLCUUserStatRequest();
    void bind(CuFieldSet& fs);

    uint32_t status = 0;
};

using CFLCUUserStatResponse = CuEmptyResponseOf<OP_userStat>;
