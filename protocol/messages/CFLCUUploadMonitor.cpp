#include "protocol/messages/CFLCUUploadMonitor.h"

#include <cstring>
#include <string>

#include "qbx/DStr.h"

CFLCUUploadMonitorRequest::CFLCUUploadMonitorRequest() : CuSeparateRequest(OP_cuUploadMonitorPlay) {}

void CFLCUUploadMonitorRequest::setXml(const char* text, uint32_t length)
{
    m_xml.set(text, length);
    xmlLength = m_xml.held() ? length : 0;
}

int CFLCUUploadMonitorRequest::buildBody()
{
    if (xmlLength != 0 && !m_xml.held())
        return -1;
    m_body.reset((size_t)xmlLength + 1024);
    char pair[1024];
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", "id", id);
    m_body.append(pair);
    m_body.append("xml");
    m_body.append("=");
    m_body.append(m_xml.held() ? m_xml.get() : "");
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CFLCUUploadMonitorRequest::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    size_t len = strnlen(text, length);
    m_xml.reset(length ? length : 1);
    const char* amp = (const char*)memchr(text, '&', len);
    // The first pair ends at the first '&'; the second is all that follows.
    std::string pairs[2];
    if (!amp || amp == text) {
        pairs[0].assign(text, len);
    } else {
        pairs[0].assign(text, (size_t)(amp - text));
        pairs[1].assign(amp + 1, len - (size_t)(amp - text) - 1);
    }
    for (std::string& p : pairs) {
        size_t eq = p.find('=');
        if (eq == std::string::npos)
            continue;
        std::string key = p.substr(0, eq);
        CuKvCodec::trim(&key[0]);
        key.resize(strlen(key.c_str()));
        const char* value = p.c_str() + eq + 1;
        if (key == "id")
            id = cuToU32(value);
        else if (key == "xml")
            m_xml.appendBytes(value, strnlen(value, length ? length - 1 : 0));
    }
    xmlLength = (uint32_t)m_xml.textLength();
    return 0;
}
