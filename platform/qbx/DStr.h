#pragma once
// Bounded text helpers and a small text object.
#include <cstddef>
#include <cstdint>
#include <string>

namespace qbx {

class DStr {
public:
    // Copy at most size-1 bytes of src and always terminate (when size > 0).
    // Return the number of bytes copied, or -1 for a null destination, a null
    // source or size 0 (the destination is left terminated when it can be).
    static int strcpy_x(char* dst, size_t size, const char* src);
    // Same, copying at most n bytes of src.
    static int strncpy_x(char* dst, size_t size, const char* src, size_t n);
    // Append src to the text already in dst within size; always terminates.
    // Return the new length, or -1 on bad arguments.
    static int strcat_x(char* dst, size_t size, const char* src);
    // printf within size; always terminates. Return the length written
    // (cut to size-1), or -1 on bad arguments or a format error.
    static int sprintf_x(char* dst, size_t size, const char* fmt, ...) __attribute__((format(printf, 3, 4)));
    // Integer value of a decimal text (leading blanks and sign allowed); 0 for null or no digits.
    static int atoi(const char* s);
    static int64_t atoi64(const char* s);
    // Whole-text conversion: true only when the whole text (after trimming blanks) is a number in range.
    static bool asInt(const char* s, int& out);
    static bool asInt64(const char* s, int64_t& out);
    static bool asUInt64(const char* s, uint64_t& out);
    // strcmp that takes null as the empty text.
    static int strcmp(const char* a, const char* b);
    static int stricmp(const char* a, const char* b);
    // Remove leading and trailing blanks (space, tab, CR, LF) in place; returns s.
    static char* trim(char* s);

    // Text object.
    DStr() = default;
    DStr(const char* s) : m_s(s ? s : "") {}
    // len == npos (a length of -1) means up to the terminator.
    DStr(const char* s, size_t len) { assign(s, len); }
    DStr(const std::string& s) : m_s(s) {}
    DStr(std::string&& s) : m_s(std::move(s)) {}
    const char* c_str() const { return m_s.c_str(); }
    const char* data() const { return m_s.data(); }
    size_t length() const { return m_s.size(); }
    bool empty() const { return m_s.empty(); }
    const std::string& str() const { return m_s; }
    // The text moved out; this one is left empty.
    std::string release() { return std::move(m_s); }
    static const size_t npos = static_cast<size_t>(-1);
    DStr& assign(const char* s, size_t len);
    // Remove count characters at pos (to the end when count runs past it).
    DStr& erase(size_t pos, size_t count = npos);
    // Decimal text of a number.
    DStr& setValue(int32_t v);
    DStr& setValue(int64_t v);
    DStr& operator=(const char* s)
    {
        m_s = s ? s : "";
        return *this;
    }
    bool operator==(const DStr& o) const { return m_s == o.m_s; }
    bool operator!=(const DStr& o) const { return m_s != o.m_s; }
    bool operator<(const DStr& o) const { return m_s < o.m_s; }
    int compare(const char* s) const { return DStr::strcmp(m_s.c_str(), s); }
    int asInt() const { return DStr::atoi(m_s.c_str()); }
    int64_t asInt64() const { return DStr::atoi64(m_s.c_str()); }
    // Leading decimal number (strtod rules); 0 when there is none.
    double asDouble() const;
    DStr& append(const char* s)
    {
        if (s)
            m_s += s;
        return *this;
    }
    DStr& appendfmt(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    DStr& trim();

private:
    std::string m_s;
};

} // namespace qbx
