#pragma once
// "funPtsWorkNotify" (206): a work notice of a picture server; the one
// pair keeps its '&'.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLFUNPtsWorkNotifyRequest : public CuKvRequest<CFLFUNPtsWorkNotifyRequest> {
public:
    CFLFUNPtsWorkNotifyRequest();
    void bind(CuFieldSet& fs);

    uint32_t workNotify = 0;
};

using CFLFUNPtsWorkNotifyResponse = CuEmptyResponseOf<OP_funPtsWorkNotify>;
