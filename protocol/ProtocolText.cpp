#include "protocol/ProtocolText.h"

#include <cstring>
#include <limits>

namespace protocol_text {

namespace {

// Header end found by the decoder for the text it is decoding right now.
struct HeaderEndHint {
    const char* text = nullptr;
    size_t len = 0;
    long end = -1;
};
thread_local HeaderEndHint t_hint;

} // namespace

void setHeaderEndHint(const char* text, size_t len, long end)
{
    t_hint.text = text;
    t_hint.len = len;
    t_hint.end = end;
}

long findHeaderEnd(const char* text, size_t len)
{
    if (text && text == t_hint.text && len == t_hint.len)
        return t_hint.end;
    if (!text || len < 4)
        return -1;
    // The four bytes are compared at sixteen starts at once: one branch a
    // block, whatever the number of lines in it.
    const char* p = text;
    const char* const stop = text + len;
#if defined(__SSE2__)
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i nl = _mm_set1_epi8('\n');
    for (; stop - p >= 19; p += 16) {
        __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)), cr);
        __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 1)), nl);
        __m128i c = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 2)), cr);
        __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + 3)), nl);
        unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(_mm_and_si128(a, b), _mm_and_si128(c, d))));
        if (m)
            return static_cast<long>(p + __builtin_ctz(m) - text);
    }
#endif
    for (; stop - p >= 4; ++p)
        if (p[0] == '\r' && p[1] == '\n' && p[2] == '\r' && p[3] == '\n')
            return static_cast<long>(p - text);
    return -1;
}

bool copyHeader(char* dst, const char* src, size_t n, uint64_t* crs)
{
    const size_t words = (n + 63) >> 6;
    for (size_t w = 0; w < words; ++w)
        crs[w] = 0;
#if defined(__SSE2__)
    if (n >= 16) {
        // Sixteen bytes a step, the last step ending at n; the NUL test rides along.
        const __m128i zero = _mm_setzero_si128();
        const __m128i cr = _mm_set1_epi8('\r');
        __m128i nul = zero;
        for (size_t i = 0;; i += 16) {
            size_t at = i + 16 <= n ? i : n - 16;
            __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + at));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + at), v);
            nul = _mm_or_si128(nul, _mm_cmpeq_epi8(v, zero));
            uint64_t m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, cr)));
            size_t shift = at & 63;
            crs[at >> 6] |= m << shift;
            if (shift > 48) // only the last step, when it straddles two words
                crs[(at >> 6) + 1] |= m >> (64 - shift);
            if (at + 16 == n)
                break;
        }
        return _mm_movemask_epi8(nul) == 0;
    }
#endif
    bool clean = true;
    for (size_t i = 0; i < n; ++i) {
        dst[i] = src[i];
        clean &= src[i] != '\0';
        if (src[i] == '\r')
            crs[i >> 6] |= uint64_t(1) << (i & 63);
    }
    return clean;
}

template <class T>
static bool readUnsigned(const char* begin, const char* end, T& out)
{
    trimRange(begin, end);
    if (begin == end)
        return false;
    T v = 0;
    for (const char* p = begin; p < end; ++p) {
        unsigned d = static_cast<unsigned char>(*p) - '0';
        if (d > 9 || __builtin_mul_overflow(v, T(10), &v) || __builtin_add_overflow(v, T(d), &v))
            return false;
    }
    out = v;
    return true;
}

template <class S, class U>
static bool readSigned(const char* begin, const char* end, S& out)
{
    trimRange(begin, end);
    bool neg = false;
    if (begin < end && (*begin == '-' || *begin == '+')) {
        neg = *begin == '-';
        ++begin;
    }
    U u = 0;
    if (!readUnsigned<U>(begin, end, u) || begin == end || isTrimChar(*begin))
        return false;
    U limit = neg ? static_cast<U>(std::numeric_limits<S>::max()) + 1 : static_cast<U>(std::numeric_limits<S>::max());
    if (u > limit)
        return false;
    out = neg ? static_cast<S>(0 - u) : static_cast<S>(u);
    return true;
}

// Unsigned reading with the C library's sign rule: "-n" gives 0 - n, so "-1"
// is the largest value (peers send -1 for "all").
template <class T>
static bool readUnsignedWithSign(const char* begin, const char* end, T& out)
{
    trimRange(begin, end);
    bool neg = false;
    if (begin < end && (*begin == '-' || *begin == '+')) {
        neg = *begin == '-';
        ++begin;
    }
    T v = 0;
    if (begin == end || isTrimChar(*begin) || !readUnsigned<T>(begin, end, v))
        return false;
    out = neg ? static_cast<T>(T(0) - v) : v;
    return true;
}

bool readInt32(const char* begin, const char* end, int32_t& out)
{
    size_t n = static_cast<size_t>(end - begin);
    if (n > 0 && n <= 9 && *begin >= '0' && *begin <= '9') {
        uint32_t v = 0;
        if (readUInt32(begin, end, v)) {
            out = static_cast<int32_t>(v);
            return true;
        }
    }
    return readSigned<int32_t, uint32_t>(begin, end, out);
}
bool readUInt32(const char* begin, const char* end, uint32_t& out)
{
    // Short runs of plain digits, the usual case, need no trimming or overflow checks.
    size_t n = static_cast<size_t>(end - begin);
    if (n > 0 && n <= 9) {
        uint32_t v = 0;
        const char* p = begin;
        for (; p < end; ++p) {
            unsigned d = static_cast<unsigned char>(*p) - '0';
            if (d > 9)
                break;
            v = v * 10 + d;
        }
        if (p == end) {
            out = v;
            return true;
        }
    }
    return readUnsignedWithSign<uint32_t>(begin, end, out);
}

uint32_t strtoul32(const char* s)
{
    if (!s)
        return 0;
    const char* p = s;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r'))
        ++p;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    uint64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + uint64_t(*p - '0');
        if (v > UINT32_MAX)
            return UINT32_MAX;
    }
    return negative ? uint32_t(0u - uint32_t(v)) : uint32_t(v);
}

bool readInt64(const char* begin, const char* end, int64_t& out)
{
    return readSigned<int64_t, uint64_t>(begin, end, out);
}
bool readUInt64(const char* begin, const char* end, uint64_t& out)
{
    return readUnsignedWithSign<uint64_t>(begin, end, out);
}

bool hasLineBreak(const char* s)
{
    return s && strpbrk(s, "\r\n") != nullptr;
}

} // namespace protocol_text
