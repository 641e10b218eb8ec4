#include "qbx/DStr.h"
#include "qbx/DPrintLog.h"

#include <cerrno>
#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>
#include <string>
#include <vector>

namespace qbx {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Leading blanks, optional sign, decimal digits; stops at the first other byte.
// Saturates at the int64 range.
int64_t parseLeading(const char* s)
{
    if (!s)
        return 0;
    while (isBlank(*s))
        ++s;
    bool neg = false;
    if (*s == '+' || *s == '-')
        neg = (*s++ == '-');
    uint64_t v = 0;
    const uint64_t limit = neg ? static_cast<uint64_t>(INT64_MAX) + 1 : static_cast<uint64_t>(INT64_MAX);
    bool over = false;
    for (; *s >= '0' && *s <= '9'; ++s) {
        unsigned digit = static_cast<unsigned>(*s - '0');
        if (!over && v > (limit - digit) / 10)
            over = true;
        if (!over)
            v = v * 10 + digit;
    }
    if (over)
        return neg ? INT64_MIN : INT64_MAX;
    return neg ? static_cast<int64_t>(0 - v) : static_cast<int64_t>(v);
}

// The text without surrounding blanks, or false when nothing is left.
bool trimmedRange(const char* s, const char*& b, const char*& e)
{
    if (!s)
        return false;
    b = s;
    while (isBlank(*b))
        ++b;
    e = b + strlen(b);
    while (e > b && isBlank(e[-1]))
        --e;
    return e > b;
}

} // namespace

int DStr::strcpy_x(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0) {
        QBX_ERROR("qbx", "strcpy_x: %s", dst ? "size 0" : "null destination");
        return -1;
    }
    if (!src) {
        dst[0] = '\0';
        QBX_ERROR("qbx", "strcpy_x: null source");
        return -1;
    }
    size_t n = strnlen(src, size - 1);
    memmove(dst, src, n);
    dst[n] = '\0';
    return static_cast<int>(n);
}

int DStr::strncpy_x(char* dst, size_t size, const char* src, size_t n)
{
    if (!dst || size == 0) {
        QBX_ERROR("qbx", "strncpy_x: %s", dst ? "size 0" : "null destination");
        return -1;
    }
    if (!src) {
        dst[0] = '\0';
        QBX_ERROR("qbx", "strncpy_x: null source");
        return -1;
    }
    size_t max = n < size - 1 ? n : size - 1;
    size_t len = strnlen(src, max);
    memmove(dst, src, len);
    dst[len] = '\0';
    return static_cast<int>(len);
}

int DStr::strcat_x(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0) {
        QBX_ERROR("qbx", "strcat_x: %s", dst ? "size 0" : "null destination");
        return -1;
    }
    size_t len = strnlen(dst, size);
    if (len == size) {
        // Not terminated within size: cut it so the result is a valid text.
        len = size - 1;
        dst[len] = '\0';
    }
    if (!src) {
        QBX_ERROR("qbx", "strcat_x: null source");
        return -1;
    }
    size_t n = strnlen(src, size - 1 - len);
    memmove(dst + len, src, n);
    dst[len + n] = '\0';
    return static_cast<int>(len + n);
}

int DStr::sprintf_x(char* dst, size_t size, const char* fmt, ...)
{
    if (!dst || size == 0) {
        QBX_ERROR("qbx", "sprintf_x: %s", dst ? "size 0" : "null destination");
        return -1;
    }
    if (!fmt) {
        dst[0] = '\0';
        QBX_ERROR("qbx", "sprintf_x: null format");
        return -1;
    }
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(dst, size, fmt, ap);
    va_end(ap);
    if (n < 0) {
        dst[0] = '\0';
        QBX_ERROR("qbx", "sprintf_x: format error");
        return -1;
    }
    dst[size - 1] = '\0';
    return static_cast<size_t>(n) < size ? n : static_cast<int>(size - 1);
}

int DStr::atoi(const char* s)
{
    int64_t v = parseLeading(s);
    if (v > INT_MAX)
        return INT_MAX;
    if (v < INT_MIN)
        return INT_MIN;
    return static_cast<int>(v);
}

int64_t DStr::atoi64(const char* s)
{
    return parseLeading(s);
}

bool DStr::asInt64(const char* s, int64_t& out)
{
    const char *b, *e;
    if (!trimmedRange(s, b, e))
        return false;
    std::string text(b, e);
    if (text[0] != '+' && text[0] != '-' && (text[0] < '0' || text[0] > '9'))
        return false;
    errno = 0;
    char* end = nullptr;
    long long v = strtoll(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || end == text.c_str())
        return false;
    out = v;
    return true;
}

bool DStr::asInt(const char* s, int& out)
{
    int64_t v;
    if (!asInt64(s, v) || v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

bool DStr::asUInt64(const char* s, uint64_t& out)
{
    const char *b, *e;
    if (!trimmedRange(s, b, e))
        return false;
    std::string text(b, e);
    if (text[0] != '+' && (text[0] < '0' || text[0] > '9'))
        return false;
    errno = 0;
    char* end = nullptr;
    unsigned long long v = strtoull(text.c_str(), &end, 10);
    if (errno != 0 || !end || *end != '\0' || end == text.c_str())
        return false;
    out = v;
    return true;
}

int DStr::strcmp(const char* a, const char* b)
{
    return ::strcmp(a ? a : "", b ? b : "");
}

int DStr::stricmp(const char* a, const char* b)
{
    return ::strcasecmp(a ? a : "", b ? b : "");
}

char* DStr::trim(char* s)
{
    if (!s)
        return s;
    char* b = s;
    while (isBlank(*b))
        ++b;
    size_t n = strlen(b);
    while (n > 0 && isBlank(b[n - 1]))
        --n;
    memmove(s, b, n);
    s[n] = '\0';
    return s;
}

DStr& DStr::appendfmt(const char* fmt, ...)
{
    if (!fmt)
        return *this;
    char buf[256];
    va_list ap;
    va_start(ap, fmt);
    va_list copy;
    va_copy(copy, ap);
    int n = vsnprintf(buf, sizeof buf, fmt, copy);
    va_end(copy);
    if (n >= 0 && static_cast<size_t>(n) < sizeof buf) {
        m_s.append(buf, static_cast<size_t>(n));
    } else if (n >= 0) {
        std::vector<char> big(static_cast<size_t>(n) + 1);
        vsnprintf(big.data(), big.size(), fmt, ap);
        m_s.append(big.data(), static_cast<size_t>(n));
    }
    va_end(ap);
    return *this;
}

DStr& DStr::assign(const char* s, size_t len)
{
    if (!s)
        m_s.clear();
    else if (len == npos)
        m_s.assign(s);
    else
        m_s.assign(s, len);
    return *this;
}

DStr& DStr::erase(size_t pos, size_t count)
{
    if (pos < m_s.size())
        m_s.erase(pos, count);
    return *this;
}

DStr& DStr::setValue(int32_t v)
{
    m_s = std::to_string(v);
    return *this;
}

DStr& DStr::setValue(int64_t v)
{
    m_s = std::to_string(v);
    return *this;
}

double DStr::asDouble() const
{
    return strtod(m_s.c_str(), nullptr);
}

DStr& DStr::trim()
{
    size_t b = 0, e = m_s.size();
    while (b < e && isBlank(m_s[b]))
        ++b;
    while (e > b && isBlank(m_s[e - 1]))
        --e;
    m_s = m_s.substr(b, e - b);
    return *this;
}

} // namespace qbx
