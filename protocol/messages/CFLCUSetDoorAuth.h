#pragma once
// "cuSetDoorAuth" (164): grants a card a time template at a door.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUSetDoorAuthRequest : public CuKvRequest<CFLCUSetDoorAuthRequest> {
public:
    CFLCUSetDoorAuthRequest();
    void bind(CuFieldSet& fs);

    char doorID[64] = {0};
    char cardID[64] = {0};
    uint32_t tgID = 0;
    uint32_t status = 0;
};

using CFLCUSetDoorAuthResponse = CuEmptyResponseOf<OP_cuSetDoorAuth>;
