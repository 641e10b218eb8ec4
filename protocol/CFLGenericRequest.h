#pragma once
#include "protocol/CFLUnknownPacketRequest.h"

// Request object of a known operation whose own class is not registered: it
// carries the operation's code and otherwise behaves as the placeholder.
class CFLGenericRequest : public CFLUnknownPacketRequest {
public:
    explicit CFLGenericRequest(uint32_t operation) { setOperation(operation); }
};
