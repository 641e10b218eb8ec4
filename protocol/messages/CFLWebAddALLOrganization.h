#pragma once
// "addAllOrganization" (360): cascades all organisations to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddALLOrganizationRequest : public SsWebDataRequest {
public:
    CFLWebAddALLOrganizationRequest()
        : SsWebDataRequest(OP_addAllOrganization, "/admin/cascade_addAllOrg.action", false)
    {
    }
};

using CFLWebAddALLOrganizationResponse = CuMessageOf<SsWebResponse, OP_addAllOrganization>;
