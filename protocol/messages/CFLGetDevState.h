#pragma once
// "funGetDevStat" (322): a device-state query whose data travels in a heap
// body "count=<n>&data=<text>" beside the header (no URI, empty fixed body).
#include <cstdint>

#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuMessage.h"

class CFLGetDevStateRequest : public CuSeparateRequest, public CuCountedData {
public:
    CFLGetDevStateRequest();
    uint32_t getDataLength() const { return getCount(); }
};

using CFLGetDevStateResponse = CuEmptyResponseOf<OP_funGetDevStat>;
