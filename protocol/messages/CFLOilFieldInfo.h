#pragma once
// "OilFieldInfoRequest" (2059): an oil-field code and an address; the
// answer is its header alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLOilFieldInfoRequest : public CuKvRequest<CFLOilFieldInfoRequest> {
public:
    CFLOilFieldInfoRequest();
    void bind(CuFieldSet& fs);

    char _oilCode[64] = {0};
    char _ip[64] = {0};
};

using CFLOilFieldInfoResponse = CuMessageOf<CuSeparateResponse, OP_OilFieldInfoRequest>;
