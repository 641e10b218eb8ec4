#include "protocol/messages/CuPayloadRequest.h"

#include <vector>

int CuPayloadRequest::buildBody()
{
    CuFieldSet fs;
    bindPairs(fs);
    std::vector<char> pairs(fs.size() * 1024 + 1);
    if (CuKvCodec::write(fs, 1024, pairs.data(), pairs.size()) < 0)
        return -1;
    m_body.reset(size_t(m_dataLength) + pairs.size() + 1024);
    m_body.append(pairs.data());
    if (pairs[0] != '\0')
        m_body.append("&");
    m_body.append(m_dataKey);
    m_body.append("=");
    if (m_data.held())
        m_body.append(m_data.get());
    return 0;
}
