#include "protocol/TextBuffer.h"

#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

TextBuffer::TextBuffer() : m_data(new char[1024]()), m_capacity(1024), m_length(0), m_step(1024) {}

TextBuffer::~TextBuffer()
{
    delete[] m_data;
    m_data = nullptr;
    m_capacity = 0;
    m_length = 0;
    m_step = 0;
}

void TextBuffer::reserve(uint32_t n)
{
    if (n == 0 || m_capacity - m_length > n)
        return;
    uint32_t cap = m_step > n ? m_capacity + m_step : m_capacity + m_step + n;
    char* p = new char[cap]();
    memcpy(p, m_data, m_capacity);
    delete[] m_data;
    m_data = p;
    m_capacity = cap;
}

TextBuffer& TextBuffer::appendFormatted(uint32_t room, const char* fmt, ...)
{
    reserve(room);
    uint32_t avail = m_capacity - m_length;
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(m_data + m_length, avail, fmt, ap);
    va_end(ap);
    if (n > 0)
        m_length += static_cast<uint32_t>(n) < avail ? static_cast<uint32_t>(n) : avail - 1;
    return *this;
}

TextBuffer& TextBuffer::appendString(const char* text)
{
    if (!text)
        return appendFormatted(5, "%s", "NULL");
    return appendFormatted(static_cast<uint32_t>(strlen(text)) + 1, "%s", text);
}

TextBuffer& TextBuffer::appendString(const std::string& text)
{
    reserve(static_cast<uint32_t>(text.size()) + 1);
    memcpy(m_data + m_length, text.data(), text.size());
    m_length += static_cast<uint32_t>(text.size());
    return *this;
}

TextBuffer& TextBuffer::appendChar(int8_t v)
{
    return appendFormatted(5, "%d", v);
}
TextBuffer& TextBuffer::appendUChar(uint8_t v)
{
    return appendFormatted(5, "%u", v);
}
TextBuffer& TextBuffer::appendShort(int16_t v)
{
    return appendFormatted(10, "%hd", v);
}
TextBuffer& TextBuffer::appendUShort(uint16_t v)
{
    return appendFormatted(10, "%hu", v);
}
TextBuffer& TextBuffer::appendInt(int32_t v)
{
    return appendFormatted(20, "%d", v);
}
TextBuffer& TextBuffer::appendUInt(uint32_t v)
{
    return appendFormatted(20, "%u", v);
}
TextBuffer& TextBuffer::appendInt64(int64_t v)
{
    return appendFormatted(30, "%" PRId64, v);
}
TextBuffer& TextBuffer::appendUInt64(uint64_t v)
{
    return appendFormatted(30, "%" PRIu64, v);
}
TextBuffer& TextBuffer::appendFloat(float v)
{
    return appendFormatted(50, "%f", static_cast<double>(v));
}
TextBuffer& TextBuffer::appendDouble(double v)
{
    return appendFormatted(50, "%f", v);
}
