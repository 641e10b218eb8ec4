#include "protocol/messages/CuSizedXmlBody.h"

#include <cstring>
#include <string>

#include "protocol/messages/CuFieldSet.h"
#include "protocol/messages/CuKvCodec.h"
#include "qbx/DStr.h"

void CuSizedXmlBody::setXml(const char* text, uint32_t length)
{
    m_xml.set(text, length);
    m_size = m_xml.held() ? length : 0;
}

int CuSizedXmlBody::buildBody()
{
    if (!m_xml.held() && m_size != 0)
        return -1;
    m_body.reset((size_t)m_size + 1024);
    char pair[1024];
    qbx::DStr::sprintf_x(pair, sizeof pair, "%s=%u&", "size", m_size);
    m_body.append(pair);
    m_body.append("xml");
    m_body.append("=");
    if (m_xml.held())
        m_body.appendBytes(m_xml.get(), m_size);
    m_bodyLength = (uint32_t)m_body.textLength();
    return 0;
}

int CuSizedXmlBody::parseBody(const char* text, uint32_t length)
{
    if (!text)
        return -1;
    size_t len = strnlen(text, length);
    m_xml.reset(length ? length : 1);
    bool sized = false;
    uint32_t sent = 0;
    size_t pos = 0;
    for (;;) {
        const char* rest = text + pos;
        size_t restLen = len - pos;
        const char* amp = (const char*)memchr(rest, '&', restLen);
        bool last = !amp || amp == rest;
        size_t pairLen = last ? restLen : (size_t)(amp - rest);
        const char* eq = (const char*)memchr(rest, '=', pairLen);
        if (eq) {
            std::string key(rest, (size_t)(eq - rest));
            CuKvCodec::trim(&key[0]);
            key.resize(strlen(key.c_str()));
            const char* value = eq + 1;
            if (key == "size") {
                std::string v(value, pairLen - (size_t)(value - rest));
                sent = cuToU32(v.c_str());
                sized = true;
            } else if (key == "xml") {
                if (sized) {
                    // Taken by its size, '&' included, bounded by what arrived.
                    size_t avail = len - (size_t)(value - text);
                    m_xml.appendBytes(value, sent < avail ? sent : avail);
                    break;
                }
                std::string v(value, pairLen - (size_t)(value - rest));
                CuKvCodec::trim(&v[0]);
                m_xml.append(v.c_str());
            }
        }
        if (last)
            break;
        pos += pairLen + 1;
    }
    m_size = (uint32_t)m_xml.textLength();
    return 0;
}
