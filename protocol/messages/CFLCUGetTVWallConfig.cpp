#include "protocol/messages/CFLCUGetTVWallConfig.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuCountedData.h"
#include "protocol/messages/CuPairWalk.h"
#include "qbx/DStr.h"

CFLCUGetTVWallConfigRequest::CFLCUGetTVWallConfigRequest() : CuSeparateRequest(OP_getTVWallConfigInfo) {}

void CFLCUGetTVWallConfigRequest::setData(const char* bytes, int length)
{
    count = m_data.keep(bytes, length > 0 ? (size_t)length : 0);
}

int CFLCUGetTVWallConfigRequest::buildBody()
{
    if (!m_data.held() && count != 0)
        return -1;
    m_body.reset((size_t)count + 1024 * 3);
    char pair[1024];
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", "parm1", parm1);
    m_body.append(pair);
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%s&", "strmsg1", strmsg1);
    m_body.append(pair);
    CuCountedData::appendCounted(m_body, count, m_data);
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLCUGetTVWallConfigRequest::parseBody(const char* text, int length)
{
    if (!text)
        return -1;
    size_t n = length > 0 ? (size_t)length : 0;
    m_body.reset(n + 1);
    m_body.appendBytes(text, n);
    m_bodyLength = (uint32_t)n;
    m_data.clear();
    // Three pairs end at their '&'; the fourth runs to the end of the text.
    // The walk cuts a copy: the body stays as received.
    std::string pairs(m_body.get(), strnlen(m_body.get(), n));
    CuPairWalk::walk(&pairs[0], pairs.size(), 4, [&](const char* key, const char* value, size_t vlen) {
        if (strcmp(key, "parm1") == 0) {
            parm1 = cuToU32(value);
        } else if (strcmp(key, "strmsg1") == 0) {
            qbx::DStr::strcpy_x(strmsg1, sizeof strmsg1, value);
        } else if (strcmp(key, "count") == 0) {
            count = cuToU32(value);
        } else if (strcmp(key, "data") == 0) {
            m_data.reset(n ? n : 1);
            m_data.appendBytes(value, vlen);
        }
    });
    return 0;
}

CFLCUGetTVWallConfigResponse::CFLCUGetTVWallConfigResponse() : CuXmlResponse(OP_getTVWallConfigInfo) {}

void CFLCUGetTVWallConfigResponse::bind(CuFieldSet& fs)
{
    fs.add("parm1", parm1);
    fs.add("strmsg1", strmsg1, CuRequired);
}
