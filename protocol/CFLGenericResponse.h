#pragma once
#include "protocol/CFLUnknownPacketResponse.h"

// Response object of a known operation whose own class is not registered.
class CFLGenericResponse : public CFLUnknownPacketResponse {
public:
    explicit CFLGenericResponse(uint32_t operation) { setOperation(operation); }
};
