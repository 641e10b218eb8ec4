#pragma once
// Prints straight into the caller's window what pugixml prints for the same
// tree with tab indentation: the whole count is kept, the bytes that fit are stored.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace Wyn {

// A whole number that prints as an integer; the range is checked before the
// conversion, which is undefined for values out of range and NaN.
inline bool SmallWhole(double d)
{
    return d > -1e9 && d < 1e9 && d == double(int64_t(d)) && !(d == 0 && std::signbit(d));
}

class TextOut {
public:
    TextOut(char* buffer, size_t capacity) : m_buffer(buffer), m_capacity(capacity) {}
    size_t Count() const { return m_count; }

    void Put(const char* s, size_t n)
    {
        if (m_count + n <= m_capacity)
            std::memcpy(m_buffer + m_count, s, n);
        else if (m_count < m_capacity)
            std::memcpy(m_buffer + m_count, s, m_capacity - m_count);
        m_count += n;
    }
    void Put(const char* s) { Put(s, std::strlen(s)); }
    // "<name" after depth tabs.
    void Open(int depth, const char* name)
    {
        for (int i = 0; i < depth; ++i)
            Put("\t", 1);
        Put("<", 1);
        Put(name);
    }
    // Ends the start tag of an element with children.
    void Children() { Put(">\n", 2); }
    void Empty() { Put(" />\n", 4); }
    void Close(int depth, const char* name)
    {
        for (int i = 0; i < depth; ++i)
            Put("\t", 1);
        Put("</", 2);
        Put(name);
        Put(">\n", 2);
    }
    template <size_t N>
    void Text(const char (&name)[N], const char* value)
    {
        Name(name);
        const char* run = value;
        for (const char* s = value; *s; ++s) {
            const unsigned char ch = static_cast<unsigned char>(*s);
            const char* escape = ch == '&' ? "&amp;" : ch == '<' ? "&lt;" : ch == '"' ? "&quot;" : nullptr;
            if (!escape && ch >= 32)
                continue;
            Put(run, size_t(s - run));
            if (escape) {
                Put(escape);
            } else {
                const char code[5] = {'&', '#', char('0' + ch / 10), char('0' + ch % 10), ';'};
                Put(code, sizeof code);
            }
            run = s + 1;
        }
        Put(run);
        Put("\"", 1);
    }
    template <size_t N>
    void Int(const char (&name)[N], long long v)
    {
        // Decimal digits from the end of the buffer, then the sign.
        char b[24];
        char* p = b + sizeof b;
        unsigned long long u = v < 0 ? 0ull - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
        do {
            *--p = char('0' + u % 10);
            u /= 10;
        } while (u);
        if (v < 0)
            *--p = '-';
        Name(name);
        Put(p, size_t(b + sizeof b - p));
        Put("\"", 1);
    }
    template <size_t N>
    void Bool(const char (&name)[N], bool v)
    {
        Name(name);
        Put(v ? "true\"" : "false\"");
    }
    template <size_t N>
    void Float(const char (&name)[N], float v)
    {
        const double d = double(v);
        if (SmallWhole(d)) {
            Int(name, static_cast<long long>(d));
            return;
        }
        char b[64];
        const int n = std::snprintf(b, sizeof b, "%.17g", d);
        Name(name);
        Put(b, size_t(n));
        Put("\"", 1);
    }

private:
    template <size_t N>
    void Name(const char (&name)[N])
    {
        // " name=\"" in one piece.
        char head[N + 3];
        head[0] = ' ';
        std::memcpy(head + 1, name, N - 1);
        head[N] = '=';
        head[N + 1] = '"';
        Put(head, N + 2);
    }

    char* m_buffer;
    size_t m_capacity;
    size_t m_count = 0;
};

} // namespace Wyn
