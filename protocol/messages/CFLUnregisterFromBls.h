#pragma once
// "unregister" (39): a unit deregisters from a server; the request has no
// body, the answer gives the server's time.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLUnregisterFromBlsRequest : public CFLMessageRequest {
public:
    CFLUnregisterFromBlsRequest();
    // Content type 5 and Content-Length 0.
    int encode() override;
    int decode(const char* text, int length) override;
};

class CFLUnregisterFromBlsResponse : public CuXmlResponse<CFLUnregisterFromBlsResponse> {
public:
    CFLUnregisterFromBlsResponse();
    void bind(CuFieldSet& fs);

    uint32_t time = 0;
};
