#include "protocol/CFLLargeBody.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "protocol/ProtocolText.h"
#include "protocol/XmlCursor.h"

using namespace protocol_text;

void CFLLargeBody::setData(const char* data, uint32_t length)
{
    m_data.reset();
    m_dataSize = 0;
    if (!data || length == 0)
        return;
    m_data.reset(new char[static_cast<size_t>(length) + 1]);
    memcpy(m_data.get(), data, length);
    m_data[length] = '\0';
    m_dataSize = length;
}

int CFLLargeBody::build(const ParamsFn& writeParams)
{
    std::string xml;
    try {
        XmlCursor c;
        c.createDocument("1.0", "UTF-8", "");
        c.addNode("Params");
        int rc = writeParams ? writeParams(c) : 0;
        if (rc < 0)
            return rc;
        c.outOfNode();
        c.saveString(xml);
    } catch (...) {
        return -1;
    }
    size_t capacity = static_cast<size_t>(m_dataSize) + xml.size() + 1024;
    std::unique_ptr<char[]> body(new (std::nothrow) char[capacity]());
    if (!body)
        return -1;
    int n = snprintf(body.get(), capacity, "paramsLen=%u&paramsData=", static_cast<unsigned>(xml.size()));
    size_t len = static_cast<size_t>(n);
    memcpy(body.get() + len, xml.data(), xml.size());
    len += xml.size();
    n = snprintf(body.get() + len, capacity - len, "&size=%u&", m_dataSize);
    len += static_cast<size_t>(n);
    memcpy(body.get() + len, "data=", 5);
    len += 5;
    if (m_dataSize)
        memcpy(body.get() + len, m_data.get(), m_dataSize);
    m_body = std::move(body);
    m_bodyLength = static_cast<int>(len + m_dataSize);
    return 0;
}

int CFLLargeBody::parse(const char* body, int length, const ParamsFn& readParams)
{
    if (!body || length < 0)
        return -1;
    size_t n = static_cast<size_t>(length);
    m_data.reset();
    m_body.reset();
    m_dataSize = 0;
    m_body.reset(new (std::nothrow) char[n + 1]);
    m_data.reset(new (std::nothrow) char[n + 1]());
    if (!m_body || !m_data)
        return -1;
    memcpy(m_body.get(), body, n);
    m_body[n] = '\0';
    m_bodyLength = length + 1;

    const char* p = m_body.get();
    const char* end = p + n;
    std::string xml;
    bool badSize = false;
    for (int field = 0; field < 4 && p < end; ++field) {
        const char* amp = field < 3 ? static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p))) : nullptr;
        bool last = !amp || amp == p;
        const char* fe = last ? end : amp;
        const char* eq = static_cast<const char*>(memchr(p, '=', static_cast<size_t>(fe - p)));
        if (eq) {
            const char* kb = p;
            const char* ke = eq;
            trimRange(kb, ke);
            std::string key(kb, ke);
            const char* vb = eq + 1;
            if (key == "paramsData") {
                xml.assign(vb, fe);
            } else if (key == "size") {
                uint32_t size = 0;
                if (readUInt32(vb, fe, size))
                    m_dataSize = size < n ? size : static_cast<uint32_t>(n);
                else
                    badSize = true;
            } else if (key == "data") {
                size_t avail = static_cast<size_t>(end - vb);
                size_t take = m_dataSize < avail ? m_dataSize : avail;
                memcpy(m_data.get(), vb, take);
            }
        }
        if (last)
            break;
        p = amp + 1;
    }
    if (badSize)
        return -2;
    try {
        XmlCursor c;
        c.loadString(xml);
        c.intoNode("Params");
        int rc = readParams ? readParams(c) : 0;
        if (rc < 0)
            return rc;
        c.outOfNode();
    } catch (...) {
        return -2;
    }
    return 0;
}
