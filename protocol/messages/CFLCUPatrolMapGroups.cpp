#include "protocol/messages/CFLCUPatrolMapGroups.h"

CFLCUPatrolMapGroupsRequest::CFLCUPatrolMapGroupsRequest() : CuTailDataRequest(OP_cuPatrolMapGroups) {}

void CFLCUPatrolMapGroupsRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("mapgroupsid", mapgroupsid);
    fs.add("mapgroupsname", mapgroupsname);
    fs.add("maprootpath", maprootpath);
    fs.add("mappath", mappath);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}
