#pragma once
// "deleteOrganization" (365): cascades a deleted organisation to the web server by its code.
#include "protocol/messages/SsWebMessage.h"

class CFLWebDeleteOrganizationRequest : public SsWebCodeRequest {
public:
    CFLWebDeleteOrganizationRequest()
        : SsWebCodeRequest(OP_deleteOrganization, "/admin/cascade_deleteOrg.action", "orgCode", orgCode, true)
    {
    }

    char orgCode[4096] = {0};
};

using CFLWebDeleteOrganizationResponse = CuMessageOf<SsWebResponse, OP_deleteOrganization>;
