#pragma once
// "OilFieldInfoRequest" (2059): an oil-field code and an address; the
// answer is its header alone.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuUrlRequest.h"

class CFLOilFieldInfoRequest : public CuUrlRequest {
public:
    CFLOilFieldInfoRequest();
    void bind(CuFieldSet& fs) override;

    char _oilCode[64] = {0};
    char _ip[64] = {0};
};

using CFLOilFieldInfoResponse = CuMessageOf<CuNoBodyResponse, OP_OilFieldInfoRequest>;
