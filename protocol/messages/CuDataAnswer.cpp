#include "protocol/messages/CuDataAnswer.h"

#include <cstdlib>

#include "protocol/ProtocolText.h"
#include "protocol/messages/CuTailPairs.h"

int CuDataAnswer::encode()
{
    setContentTypeCode(HTTP_CT_OCTET_STREAM);
    return CuSeparateResponse::encode();
}

int CuDataAnswer::buildBody()
{
    m_body = "count=" + std::to_string(m_data.size()) + "&data=" + m_data;
    return 0;
}

int CuDataAnswer::parseBody(const char* text, int length)
{
    m_data.clear();
    if (!text || length < 0)
        return -1;
    std::string countText, data;
    CuFieldSet fs;
    fs.add("count", countText);
    CuTailPairs::read(text, size_t(length), 2, "data", fs, data);
    const char* b = countText.c_str();
    const char* e = b + countText.size();
    protocol_text::trimRange(b, e);
    countText.assign(b, e);
    char* end = nullptr;
    const unsigned long long count = countText.empty() ? 0 : strtoull(countText.c_str(), &end, 10);
    if (countText.empty() || *end || countText[0] == '-' || count > data.size())
        return -1;
    m_data = data.substr(0, size_t(count));
    return int(m_data.size());
}
