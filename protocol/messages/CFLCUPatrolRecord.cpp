#include "protocol/messages/CFLCUPatrolRecord.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

CFLCUPatrolRecordRequest::CFLCUPatrolRecordRequest() : CuDataRequest(OP_cuPatrolRecord) {}

void CFLCUPatrolRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineplanid", lineplanid);
    fs.add("patrolpersonid", patrolpersonid);
    fs.add("patrolbegintime", patrolbegintime);
    fs.add("patrolendtime", patrolendtime);
    fs.add("patrolstickid", patrolstickid);
    fs.add("remark", remark);
    fs.add("state", state);
    fs.add("opttype", opttype);
    fs.add("count", count);
}

int CFLCUPatrolRecordRequest::buildBody()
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

int CFLCUPatrolRecordRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, length, 11, "data", fs, data);
    CuTailPairs::keep(m_data, data, length);
    return 0;
}

CFLCUPatrolRecordResponse::CFLCUPatrolRecordResponse() : CuNoBodyResponse(OP_cuPatrolRecord) {}
