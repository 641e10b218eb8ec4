#pragma once
#include "protocol/CFLMessageRequest.h"

// Placeholder request of an operation the table does not know (code 0, POST):
// keeps the received header fields and body, and encodes what the caller set.
class CFLUnknownPacketRequest : public CFLMessageRequest {
public:
    CFLUnknownPacketRequest();
    // -1 when the URI or the message cannot be written.
    int encode() override;
    // -1 parse failure, -2 when a Content-Length below 8192 is not all there.
    int decode(const char* text, int length) override;
};
