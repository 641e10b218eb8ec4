#pragma once
// "cuSaveDeviceAreaRelation" (1014): stores device-area relations as a counted data body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuCountedData.h"

using CFLCUSaveDevAreaRelationResponse = CuEmptyResponseOf<OP_cuSaveDeviceAreaRelation>;

// The relation list travels as a counted data body; encode writes the
// start line with the URI as the sender left it.
class CFLCUSaveDevAreaRelationRequest : public CuSeparateRequest, public CuCountedData {
public:
    CFLCUSaveDevAreaRelationRequest();
};
