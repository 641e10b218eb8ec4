#pragma once
// "cuQueryLogPoints" (2154): the car-park points. The body is the caller's
// and travels apart; the request line carries the URI the sender set.
#include "protocol/messages/CuMessage.h"

class CFLCuQueryLotPointsRequest : public CFLMessageRequest {
public:
    CFLCuQueryLotPointsRequest()
    {
        setOperation(OP_cuQueryLogPoints);
        setMethodCode(HTTP_METHOD_POST);
    }
    int encode() override { return encodeRequest(); }
    // -2 while a body under 8192 bytes is incomplete; the body is not read.
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }
};
