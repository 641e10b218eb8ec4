#pragma once
// "linkedResource" (2013): the linked resources of the access-control module.
// The request has no body of its own (a sender's body travels apart); the
// answer's body is handed on unread.
#include "protocol/messages/CuMessage.h"

class CFLGetLinkedResourceRequest : public CFLMessageRequest {
public:
    CFLGetLinkedResourceRequest();
    // The URI only: no body, no content type.
    int encode() override;
    // -1 for a malformed or short message; the body is not read.
    int decode(const char* text, int length) override;
};

class CFLGetLinkedResourceResponse : public CuSeparateResponse {
public:
    CFLGetLinkedResourceResponse() : CuSeparateResponse(OP_linkedResource) {}
};
