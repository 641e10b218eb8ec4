#include "protocol/messages/CFLCUPatrolAddressGroups.h"

CFLCUPatrolAddressGroupsRequest::CFLCUPatrolAddressGroupsRequest() : CuKvRequest(2034, 192, 1024) {}

void CFLCUPatrolAddressGroupsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("groupid", groupid);
    fs.add("groupname", groupname);
    fs.add("picrootpath", picrootpath);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
}

CFLCUPatrolAddressGroupsResponse::CFLCUPatrolAddressGroupsResponse() : CuNoBodyResponse(2034) {}
