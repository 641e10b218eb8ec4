#pragma once
// "cuQueryACCState" (2227): the ACC states; the answer body is passed on unread.
#include <cstdint>

#include "protocol/messages/CuMessage.h"
#include "protocol/CFLLargeMessageResponse.h"

using CFLCUQueryACCStateRequest = CuMessageOf<CuEmptyRequest, OP_cuQueryACCState>;

// Large answer without own parameters; its body is passed on unread.
class CFLCUQueryACCStateResponse : public CFLLargeMessageResponse {
public:
    CFLCUQueryACCStateResponse();
};
