#pragma once
// "deleteSchemeInfo" (1035): removes an alarm scheme.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDeleteSchemeInfoRequest : public CuKvRequest<CFLCUDeleteSchemeInfoRequest> {
public:
    CFLCUDeleteSchemeInfoRequest();
    void bind(CuFieldSet& fs);

    uint32_t id = 0;
    uint32_t Param = 0;
};

using CFLCUDeleteSchemeInfoResponse = CuEmptyResponseOf<OP_deleteSchemeInfo>;
