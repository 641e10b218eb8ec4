#include "protocol/messages/CFLCUPatrolMapGroups.h"

CFLCUPatrolMapGroupsRequest::CFLCUPatrolMapGroupsRequest() : CuDataRequest(OP_cuPatrolMapGroups) {}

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

int CFLCUPatrolMapGroupsRequest::buildBody()
{
    CuFieldSet fs;
    bind(fs);
    return writeTailBody(fs);
}

int CFLCUPatrolMapGroupsRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    readTailBody(text, length, 9, fs);
    return 0;
}

CFLCUPatrolMapGroupsResponse::CFLCUPatrolMapGroupsResponse() : CuNoBodyResponse(OP_cuPatrolMapGroups) {}
