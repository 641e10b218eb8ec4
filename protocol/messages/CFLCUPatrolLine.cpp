#include "protocol/messages/CFLCUPatrolLine.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

CFLCUPatrolLineRequest::CFLCUPatrolLineRequest() : CuDataRequest(OP_cuPatrolLine) {}

void CFLCUPatrolLineRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("lineid", lineid);
    fs.add("linename", linename);
    fs.add("remark", remark);
    fs.add("opttype", opttype);
    fs.add("count", count);
}

int CFLCUPatrolLineRequest::buildBody()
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

int CFLCUPatrolLineRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, length, 7, "data", fs, data);
    CuTailPairs::keep(m_data, data, length);
    return 0;
}

CFLCUPatrolLineResponse::CFLCUPatrolLineResponse() : CuNoBodyResponse(OP_cuPatrolLine) {}
