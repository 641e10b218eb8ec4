#pragma once
// "cuDelDoorAuth" (166): removes the authorisation of a card at a door.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUDelDoorAuthRequest : public CuKvRequest<CFLCUDelDoorAuthRequest> {
public:
    CFLCUDelDoorAuthRequest();
    void bind(CuFieldSet& fs);

    char doorID[64] = {0};
    char cardID[64] = {0};
};

using CFLCUDelDoorAuthResponse = CuEmptyResponseOf<OP_cuDelDoorAuth>;
