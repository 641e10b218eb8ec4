#pragma once
// "funRegDevComplete" (216): a device registration ended; the one pair
// keeps its '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFUNRegDevCompleteRequest : public CuKvRequest<CFLFUNRegDevCompleteRequest> {
public:
    CFLFUNRegDevCompleteRequest();
    void bind(CuFieldSet& fs);

    uint32_t complete = 0;
};

using CFLFUNRegDevCompleteResponse = CuEmptyResponseOf<OP_funRegDevComplete>;
