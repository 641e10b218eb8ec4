#pragma once
// Growable character buffer with typed appends; the text is always followed
// by zero bytes up to the capacity.
#include <cstdint>
#include <string>

class TextBuffer {
public:
    TextBuffer();
    ~TextBuffer();
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;

    TextBuffer& appendString(const char* text);
    TextBuffer& appendString(const std::string& text);
    TextBuffer& appendChar(int8_t v);
    TextBuffer& appendUChar(uint8_t v);
    TextBuffer& appendShort(int16_t v);
    TextBuffer& appendUShort(uint16_t v);
    TextBuffer& appendInt(int32_t v);
    TextBuffer& appendUInt(uint32_t v);
    TextBuffer& appendInt64(int64_t v);
    TextBuffer& appendUInt64(uint64_t v);
    TextBuffer& appendFloat(float v);
    TextBuffer& appendDouble(double v);

    // Makes room for n more characters.
    void reserve(uint32_t n);
    std::string toString() const { return std::string(m_data, m_length); }
    const char* data() const { return m_data; }
    uint32_t length() const { return m_length; }
    uint32_t capacity() const { return m_capacity; }

private:
    TextBuffer& appendFormatted(uint32_t room, const char* fmt, ...) __attribute__((format(printf, 3, 4)));

    char* m_data;
    uint32_t m_capacity;
    uint32_t m_length;
    uint32_t m_step;
};
