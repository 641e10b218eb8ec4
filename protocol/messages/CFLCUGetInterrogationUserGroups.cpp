#include "protocol/messages/CFLCUGetInterrogationUserGroups.h"

CFLCUGetInterrogationUserGroupsRequest::CFLCUGetInterrogationUserGroupsRequest()
    : CuKvRequest(OP_CU_GetInterrogationUserGroups, 128, 128, CuExactKeys, CuTrailingSeparator)
{
}

void CFLCUGetInterrogationUserGroupsRequest::bind(CuFieldSet& fs)
{
    fs.add("m_userId", m_userId);
    fs.add("m_role", m_role);
}
