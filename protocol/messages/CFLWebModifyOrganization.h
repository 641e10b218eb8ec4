#pragma once
// "modifyOrganization" (364): cascades a changed organisation to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebModifyOrganizationRequest : public SsWebDataRequest {
public:
    CFLWebModifyOrganizationRequest()
        : SsWebDataRequest(OP_modifyOrganization, "/admin/cascade_modifyOrg.action", false)
    {
    }
};

using CFLWebModifyOrganizationResponse = CuMessageOf<SsWebResponse, OP_modifyOrganization>;
