#include "protocol/messages/CuCountedData.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuKvCodec.h"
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
    char* pieces[2] = {text, nullptr};
    size_t lens[2] = {len, 0};
    char* amp = text[0] != '&' ? (char*)memchr(text, '&', len) : nullptr;
    if (amp) {
        *amp = 0;
        lens[0] = (size_t)(amp - text);
        pieces[1] = amp + 1;
        lens[1] = len - lens[0] - 1;
    }
    for (int i = 0; i < 2 && pieces[i]; ++i) {
        char* p = pieces[i];
        char* eq = (char*)memchr(p, '=', lens[i]);
        if (!eq)
            continue;
        *eq = 0;
        char* value = eq + 1;
        size_t vlen = lens[i] - (size_t)(value - p);
        const char* key = CuKvCodec::trim(p);
        if (strcmp(key, "count") == 0) {
            std::string v(value, vlen);
            m_count = cuToU32(v.c_str());
        } else if (strcmp(key, "data") == 0) {
            m_data.reset(dataRoom + 1);
            m_data.appendBytes(value, strnlen(value, vlen < dataRoom ? vlen : dataRoom));
        }
    }
}

int CuCountedData::parseBody(char* text, int length)
{
    if (!text)
        return -1;
    if (m_reader == Copying)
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
