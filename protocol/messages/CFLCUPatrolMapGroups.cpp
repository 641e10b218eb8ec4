#include "protocol/messages/CFLCUPatrolMapGroups.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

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
    if (count != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    bind(fs);
    if (CuTailPairs::write(m_body, fs, "data", count, m_data) < 0)
        return -1;
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLCUPatrolMapGroupsRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, length, 9, "data", fs, data);
    CuTailPairs::keep(m_data, data, length);
    return 0;
}

CFLCUPatrolMapGroupsResponse::CFLCUPatrolMapGroupsResponse() : CuNoBodyResponse(OP_cuPatrolMapGroups) {}
