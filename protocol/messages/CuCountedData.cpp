#include "protocol/messages/CuCountedData.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DStr.h"

void CuCountedData::setData(const char* bytes, int length)
{
    m_count = m_data.keep(bytes, length > 0 ? (size_t)length : 0);
}

int CuCountedData::buildBody()
{
    if (!m_data.held() && m_count != 0)
        return -1;
    m_body.reset((size_t)m_count + 1024);
    appendCounted(m_body, m_count, m_data);
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

void CuCountedData::appendCounted(CuOwnedText& body, uint32_t count, const CuOwnedText& data)
{
    char pair[64];
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", "count", count);
    body.append(pair);
    body.append("data");
    body.append("=");
    if (data.held())
        body.append(data.get());
}

void CuCountedData::readPairs(char* text, size_t len, size_t dataRoom)
{
    CuPairWalk::walk(text, len, 2, [&](const char* key, const char* value, size_t vlen) {
        if (strcmp(key, "count") == 0) {
            m_count = cuToU32(std::string(value, vlen).c_str());
        } else if (strcmp(key, "data") == 0) {
            m_data.reset(dataRoom + 1);
            m_data.appendBytes(value, strnlen(value, vlen < dataRoom ? vlen : dataRoom));
        }
    });
}

int CuCountedData::parseBody(char* text, int length)
{
    if (!text)
        return -1;
    if (m_reader != InPlace)
        return parseBody((const char*)text, length);
    m_data.clear();
    size_t len = length > 0 ? strnlen(text, (size_t)length) : 0;
    if (len)
        readPairs(text, len, (size_t)length - 1);
    return 0;
}

int CuCountedData::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    if (m_reader == Fresh) {
        size_t n = length > 0 ? (size_t)length : 0;
        std::string copy(text, n);
        m_data.reset(n ? n : 1);
        size_t len = strnlen(copy.c_str(), n);
        if (len)
            readPairs(&copy[0], len, n - 1);
        return 0;
    }
    if (m_reader == InPlace) {
        // The in-place reader needs a text of its own to cut.
        std::string copy(text, length > 0 ? (size_t)length : 0);
        return parseBody(&copy[0], length);
    }
    m_data.clear();
    m_body.clear();
    size_t n = length > 0 ? (size_t)length : 0;
    m_body.reset(n + 1);
    m_body.appendBytes(text, n);
    m_bodyLength = (uint32_t)n + 1;
    size_t len = strnlen(m_body.get(), n);
    if (len)
        readPairs(m_body.data(), len, len);
    return 0;
}
