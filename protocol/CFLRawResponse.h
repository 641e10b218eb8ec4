#pragma once
// Response whose body is the caller's: encode serialises what was set, decode
// leaves the received body in the message (short-body check, -2).
#include "protocol/CFLMessageResponse.h"

class CFLRawResponse : public CFLMessageResponse {
public:
    explicit CFLRawResponse(uint32_t operation) { setOperation(operation); }
    int encode() override { return encodeResponse(); }
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }
};
