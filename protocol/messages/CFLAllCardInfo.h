#pragma once
// "allCardInfo" (177): asks for all card information.
#include "protocol/messages/CuMessage.h"

class CFLAllCardInfoRequest : public CFLMessageRequest {
public:
    CFLAllCardInfoRequest();
    // Content type 5, no body.
    int encode() override;
    int decode(const char* text, int length) override;
};

// The answer's body travels apart; the class does not read it.
using CFLAllCardInfoResponse = CuMessageOf<CuSeparateResponse, OP_allCardInfo>;
