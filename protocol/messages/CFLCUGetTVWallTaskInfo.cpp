#include "protocol/messages/CFLCUGetTVWallTaskInfo.h"

#include <cstdio>
#include <cstring>

#include "protocol/ProtocolText.h"

CFLCUGetTVWallTaskInfoRequest::CFLCUGetTVWallTaskInfoRequest() : CuKvRequest(OP_gettvwalltaskinfo, 128, 128) {}

void CFLCUGetTVWallTaskInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("taskId", taskId);
    fs.add("tvwallId", tvwallId);
    fs.add("deviceCode", deviceCode);
    fs.add("type", type);
}

CFLCUGetTVWallTaskInfoResponse::CFLCUGetTVWallTaskInfoResponse() : CuSeparateResponse(OP_gettvwalltaskinfo) {}

void CFLCUGetTVWallTaskInfoResponse::setData(uint32_t length, const char* data)
{
    count = m_data.keep(data, length);
}

int CFLCUGetTVWallTaskInfoResponse::buildBody()
{
    if (count != 0 && !m_data.held())
        return -1;
    m_body.reset(size_t(count) + 1024);
    char pair[1024];
    snprintf(pair, sizeof pair, "%s=%u&", "count", count);
    m_body.append(pair);
    m_body.append("data");
    m_body.append("=");
    if (m_data.held())
        m_body.appendBytes(m_data.get(), m_data.length());
    return 0;
}

namespace {

// Key of a pair [p, end) cut at its first '=' and trimmed; value after it.
bool splitPair(const char* p, const char* end, const char*& kb, const char*& ke, const char*& value)
{
    const char* eq = protocol_text::findByte(p, end, '=');
    if (!eq)
        return false;
    kb = p;
    ke = eq;
    protocol_text::trimRange(kb, ke);
    value = eq + 1;
    return true;
}

bool keyIs(const char* kb, const char* ke, const char* key)
{
    size_t n = strlen(key);
    return size_t(ke - kb) == n && memcmp(kb, key, n) == 0;
}

} // namespace

int CFLCUGetTVWallTaskInfoResponse::parseBody(uint32_t length, const char* text)
{
    if (!text)
        return -1;
    m_data.clear();
    if (m_keepBody)
        m_body.set(text, length);
    else
        m_body.clear();
    const char* begin = text;
    const char* end = text + strnlen(text, length);
    const char* amp = protocol_text::findByte(begin, end, '&');
    const char* pieces[2][2] = {{begin, amp ? amp : end}, {amp ? amp + 1 : end, end}};
    for (int i = 0; i < (amp ? 2 : 1); ++i) {
        const char *kb, *ke, *value;
        if (!splitPair(pieces[i][0], pieces[i][1], kb, ke, value))
            continue;
        if (keyIs(kb, ke, "count")) {
            std::string v(value, size_t(pieces[i][1] - value));
            count = protocol_text::strtoul32(v.c_str());
        } else if (keyIs(kb, ke, "data")) {
            m_data.set(value, size_t(pieces[i][1] - value));
            if (!m_data.held())
                m_data.reset(1);
        }
    }
    return 0;
}
