#include "protocol/UrlHelper.h"

#include <cstdlib>
#include <cstring>

#include "protocol/NumberText.h"
#include "protocol/ProtocolText.h"

using namespace protocol_text;

int UrlHelper::parse(const char* text)
{
    return text ? parse(text, strlen(text)) : 0;
}

int UrlHelper::parse(const char* text, size_t length)
{
    if (!text || length == 0)
        return 0;
    const char* p = text;
    const char* end = text + length;
    while (p < end) {
        const char* amp = static_cast<const char*>(memchr(p, '&', static_cast<size_t>(end - p)));
        const char* ie = amp ? amp : end;
        const char* lastEq = nullptr;
        for (const char* q = p; q < ie; ++q)
            if (*q == '=')
                lastEq = q;
        if (lastEq)
            m_fields[std::string(p, lastEq)] = std::string(lastEq + 1, ie);
        if (!amp)
            break;
        p = amp + 1;
    }
    return 0;
}

int UrlHelper::write(char* buffer, size_t size)
{
    if (!m_text.empty() && m_text.back() == '&')
        m_text.pop_back();
    if (buffer && size > 0)
        copyCut(buffer, size, m_text.data(), m_text.data() + m_text.size());
    return static_cast<int>(m_text.size());
}

std::string UrlHelper::getRawString(const char* name)
{
    const std::string key = name ? name : "";
    const std::string head = key + "=";
    auto it = m_fields.lower_bound(head);
    if (it != m_fields.end() && it->first.compare(0, head.size(), head) == 0)
        return it->first.substr(key.size() + 1) + "=" + it->second;
    auto exact = m_fields.find(key);
    return exact != m_fields.end() ? exact->second : std::string();
}

const std::string& UrlHelper::value(const char* name)
{
    return m_fields[name ? name : ""];
}

// Numbers read as the base library and the C library read them: the leading
// number counts, what follows it is ignored.
int32_t UrlHelper::getInt(const char* name)
{
    return qbx::DStr::atoi(value(name).c_str());
}

int64_t UrlHelper::getInt64(const char* name)
{
    return qbx::DStr::atoi64(value(name).c_str());
}

uint32_t UrlHelper::getUInt(const char* name)
{
    return strtoul32(value(name).c_str());
}

uint64_t UrlHelper::getUInt64(const char* name)
{
    return strtoull(value(name).c_str(), nullptr, 10);
}

float UrlHelper::getFloat(const char* name)
{
    return static_cast<float>(strtod(value(name).c_str(), nullptr));
}

int UrlHelper::getStringTo(const char* name, char* buffer, size_t size)
{
    const std::string& v = value(name);
    copyCut(buffer, size, v.data(), v.data() + v.size());
    return 0;
}

std::string UrlHelper::getString(const char* name)
{
    return value(name);
}

qbx::DStr UrlHelper::getDStr(const char* name)
{
    const std::string& v = value(name);
    return qbx::DStr(v.data(), v.size());
}

int UrlHelper::appendItem(const char* name, const char* value)
{
    // '=', CR and LF go as they stand: only '&' would end the pair.
    if (!name || !value || strchr(value, '&'))
        return -1;
    m_text += name;
    m_text += '=';
    m_text += value;
    m_text += '&';
    return 0;
}

int UrlHelper::setString(const char* name, const char* value)
{
    return appendItem(name, value);
}

int UrlHelper::setUInt64(const char* name, uint64_t value)
{
    return appendItem(name, NumberText(value).c_str());
}

int UrlHelper::setFloat(const char* name, float value)
{
    return appendItem(name, NumberText(value).c_str());
}

int UrlHelper::appendRaw(const char* text)
{
    if (!text)
        return -1;
    m_text += text;
    m_text += '&';
    return 0;
}
