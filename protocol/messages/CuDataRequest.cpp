#include "protocol/messages/CuDataRequest.h"

#include <string>

#include "protocol/messages/CuTailPairs.h"

void CuDataRequest::keepData(const char* bytes, size_t length)
{
    count = m_data.keep(bytes, length);
}

int CuDataRequest::writeTailBody(const CuFieldSet& fs)
{
    if (count != 0 && !m_data.held())
        return -1;
    if (CuTailPairs::write(m_body, fs, "data", count, m_data) < 0)
        return -1;
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

void CuDataRequest::readTailBody(const char* text, size_t length, int pairCount, const CuFieldSet& fs)
{
    std::string data;
    CuTailPairs::read(text, length, pairCount, "data", fs, data);
    CuTailPairs::keep(m_data, data, length);
}
