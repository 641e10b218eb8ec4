#include "protocol/messages/CFLNotifyAreas.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

CFLNotifyAreasRequest::CFLNotifyAreasRequest() : CuDataRequest(OP_funAreasNotify) {}

void CFLNotifyAreasRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("count", count);
}

int CFLNotifyAreasRequest::buildBody()
{
    if (count != 0 && !m_data.held())
        return -1;
    CuFieldSet fs;
    bind(fs);
    int n = CuTailPairs::write(m_body, fs, "data", count, m_data);
    if (n < 0)
        return -1;
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLNotifyAreasRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    CuFieldSet fs;
    bind(fs);
    std::string data;
    CuTailPairs::read(text, n, 3, "data", fs, data);
    CuTailPairs::keep(m_data, data, n);
    return 0;
}

CFLNotifyAreasReponse::CFLNotifyAreasReponse() : CuEmptyAnswer(OP_funAreasNotify, true) {}
