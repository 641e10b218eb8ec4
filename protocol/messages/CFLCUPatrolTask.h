#pragma once
// "CU_PATROLTASK" (2204): saves a patrol routing file. Separate body
// "type=..&param1=..&..&param7=..&count=<n>&data=<n bytes>".
#include <cstdint>
#include <string>

#include "protocol/messages/CuMessage.h"

class CFLCUPatrolTaskRequest : public CuSeparateRequest {
public:
    CFLCUPatrolTaskRequest() : CuSeparateRequest(OP_CU_PATROLTASK) {}
    int encode() override { return encodeRequest(); }

    std::string buildBody() const;

    int32_t type = 0;
    int32_t params[7] = {0};
    std::string data;
};

using CFLCUPatrolTaskResponse = CuEmptyResponseOf<OP_CU_PATROLTASK, false>;
