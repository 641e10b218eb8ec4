#pragma once
// "allUserExtInfo" (178): asks for all extended user information.
#include "protocol/messages/CuMessage.h"

class CFLAllUserExtInfoRequest : public CFLMessageRequest {
public:
    CFLAllUserExtInfoRequest();
    // Content type 5, no body.
    int encode() override;
    int decode(const char* text, int length) override;
};

// The answer's body travels apart; the class does not read it.
using CFLAllUserExtInfoResponse = CuMessageOf<CuSeparateResponse, OP_allUserExtInfo>;
