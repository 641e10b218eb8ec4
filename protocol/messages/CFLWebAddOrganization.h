#pragma once
// "addOrganization" (361): cascades an organisation to the web server; the XML text travels
// as "xmlInfo" in a body built apart.
#include "protocol/messages/SsWebMessage.h"

class CFLWebAddOrganizationRequest : public SsWebDataRequest {
public:
    CFLWebAddOrganizationRequest() : SsWebDataRequest(OP_addOrganization, "/admin/cascade_addOrg.action", false) {}
};

using CFLWebAddOrganizationResponse = CuMessageOf<SsWebResponse, OP_addOrganization>;
