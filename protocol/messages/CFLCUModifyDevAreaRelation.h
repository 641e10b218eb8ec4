#pragma once
// "cuModifyDevAreaInfos" (1015): uploads the whole device-area relation list as a counted data body.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/messages/CuCountedData.h"

using CFLCUModifyDevAreaRelationResponse = CuEmptyResponseOf<OP_cuModifyDevAreaInfos>;

// The relation list travels as a counted data body; encode writes the
// start line with the URI as the sender left it.
class CFLCUModifyDevAreaRelationRequest : public CuSeparateRequest, public CuCountedData {
public:
    CFLCUModifyDevAreaRelationRequest();
};
