#include "protocol/messages/CFLCUPatrolAddressGroups.h"

CFLCUPatrolAddressGroupsRequest::CFLCUPatrolAddressGroupsRequest() : CuKvRequest(OP_cuPatrolAddressGroups, 192, 1024) {}

void CFLCUPatrolAddressGroupsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("groupid", groupid);
    fs.add("groupname", groupname);
    fs.add("picrootpath", picrootpath);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
}
