#pragma once
#include "protocol/CFLMessageRequest.h"
#include "protocol/CFLRawResponse.h"

// "SendResource" 317: the caller's body both ways.
class CFLSendResourceRequest : public CFLMessageRequest {
public:
    CFLSendResourceRequest();
    // URI, content type 5, Content-Length of the body text the caller placed.
    int encode() override;
    int decode(const char* text, int length) override { return decodeChecked(text, length, CFL_CHECK_SHORT, -2); }
};

class CFLSendResourceResponse : public CFLRawResponse {
public:
    CFLSendResourceResponse() : CFLRawResponse(OP_SendResource) {}
};
