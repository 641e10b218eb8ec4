#pragma once
#include "protocol/CFLMessageResponse.h"

// Placeholder response of an operation the table does not know (code 0).
class CFLUnknownPacketResponse : public CFLMessageResponse {
public:
    CFLUnknownPacketResponse();
    int encode() override;
    // -1 parse failure, -2 when a Content-Length below 8192 is not all there.
    int decode(const char* text, int length) override;
};
