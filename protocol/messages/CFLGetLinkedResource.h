#pragma once
// "linkedResource" (2013): the linked resources of the access-control module.
// The request has no body of its own (a sender's body travels apart); the
// answer's body is handed on unread.
#include "protocol/messages/CuMessage.h"

class CFLGetLinkedResourceRequest : public CuNoBodyRequest {
public:
    CFLGetLinkedResourceRequest() : CuNoBodyRequest(OP_linkedResource, HTTP_CT_NONE) {}
};

using CFLGetLinkedResourceResponse = CuMessageOf<CuSeparateResponse, OP_linkedResource>;
