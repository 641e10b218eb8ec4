#pragma once
// "webLinkedResource" (2016): linked resources for the web server; the sender fills the body.
#include "protocol/messages/SsWebMessage.h"

class CFLWebLinkedResourceRequest : public SsWebRequest {
public:
    CFLWebLinkedResourceRequest() : SsWebRequest(OP_webLinkedResource, "/admin/cascade_linkedResource.action") {}
};

using CFLWebLinkedResourceResponse = CuMessageOf<CuNoBodyResponse, OP_webLinkedResource>;
