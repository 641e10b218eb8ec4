#include "protocol/messages/CFLCUPatrolLinePlan.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

CFLCUPatrolLinePlanRequest::CFLCUPatrolLinePlanRequest() : CuDataRequest(OP_cuPatrolLinePlan) {}

void CFLCUPatrolLinePlanRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineplanid", lineplanid);
    fs.add("lineplanname", lineplanname);
    fs.add("lineid", lineid);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}

int CFLCUPatrolLinePlanRequest::buildBody()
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

int CFLCUPatrolLinePlanRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, length, 8, "data", fs, data);
    CuTailPairs::keep(m_data, data, length);
    return 0;
}

CFLCUPatrolLinePlanResponse::CFLCUPatrolLinePlanResponse() : CuNoBodyResponse(OP_cuPatrolLinePlan) {}
