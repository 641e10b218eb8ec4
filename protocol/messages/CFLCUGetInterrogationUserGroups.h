#pragma once
// "CU_GetInterrogationUserGroups" (2082): the interrogation groups of a user.
#include <cstdint>

#include "protocol/messages/CuMessage.h"

class CFLCUGetInterrogationUserGroupsRequest : public CuKvRequest<CFLCUGetInterrogationUserGroupsRequest> {
public:
    CFLCUGetInterrogationUserGroupsRequest();
    void bind(CuFieldSet& fs);

    uint32_t m_userId = 0;
    uint32_t m_role = 0;
};
