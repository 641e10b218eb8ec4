#pragma once
// Small text routines shared by the codec, the message base and the body readers.
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace protocol_text {

// Blank characters removed by the protocol's trimming: space, tab, CR, LF, backspace, form feed.
inline bool isTrimChar(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
}

// Narrows [*begin, *end) to its untrimmed part.
inline void trimRange(const char*& begin, const char*& end)
{
    while (begin < end && isTrimChar(*begin))
        ++begin;
    while (end > begin && isTrimChar(end[-1]))
        --end;
}

// First c in [p, end), or null: a plain loop, quicker than memchr over the
// short spans of a header.
inline const char* findByte(const char* p, const char* end, char c)
{
    for (; p < end; ++p)
        if (*p == c)
            return p;
    return nullptr;
}

// First c in [p, end), or null, sixteen bytes at a time: for the spans of a
// header, where a library call costs more than the search.
inline const char* scanByte(const char* p, const char* end, char c)
{
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi8(c);
    for (; end - p >= 16; p += 16) {
        __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        unsigned m = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(block, v)));
        if (m)
            return p + __builtin_ctz(m);
    }
#endif
    return findByte(p, end, c);
}

// Position of the first "\r\n\r\n" within len bytes, or -1.
long findHeaderEnd(const char* text, size_t len);
// Lets findHeaderEnd answer for exactly this text and length without a scan,
// while the caller knows the bytes do not change (null text clears it).
void setHeaderEndHint(const char* text, size_t len, long end);

// Copies the n bytes of a header from src to dst and marks each CR in crs,
// bit i % 64 of word i / 64 for byte i ((n + 63) / 64 words, no bit past n);
// false when a NUL is among the bytes (all n are copied).
bool copyHeader(char* dst, const char* src, size_t n, uint64_t* crs);

// First byte marked in bits (as copyHeader marks) within [from, stop) of the
// bytes at base, or null.
inline const char* nextMarked(const uint64_t* bits, const char* base, const char* from, const char* stop)
{
    if (from >= stop)
        return nullptr;
    size_t i = static_cast<size_t>(from - base);
    size_t w = i >> 6;
    const size_t last = static_cast<size_t>(stop - base - 1) >> 6;
    uint64_t m = bits[w] & (~uint64_t(0) << (i & 63));
    while (!m) {
        if (++w > last)
            return nullptr;
        m = bits[w];
    }
    const char* at = base + (w << 6) + __builtin_ctzll(m);
    return at < stop ? at : nullptr;
}

// Whole-text decimal numbers (after trimming): true only when every character
// after an optional sign is a digit and the magnitude is in range. The
// unsigned forms take a sign as the C library does: "-1" is the largest value.
bool readInt32(const char* begin, const char* end, int32_t& out);
bool readUInt32(const char* begin, const char* end, uint32_t& out);
bool readInt64(const char* begin, const char* end, int64_t& out);
bool readUInt64(const char* begin, const char* end, uint64_t& out);

// The C library's strtoul (base 10) of a 32-bit unsigned long, as the
// platform's peers read numbers: blanks, a sign, then the digits up to the
// first other character; a magnitude past 4294967295, of either sign, gives
// 4294967295, a smaller negative one wraps ("-1" gives 4294967295); null or
// no digits give 0.
uint32_t strtoul32(const char* s);

// Copies [begin, end) into dst of size bytes, cut to size - 1 and terminated.
inline void copyCut(char* dst, size_t size, const char* begin, const char* end)
{
    if (!dst || size == 0)
        return;
    size_t n = begin && end > begin ? static_cast<size_t>(end - begin) : 0;
    if (n > size - 1)
        n = size - 1;
    if (n)
        memcpy(dst, begin, n);
    dst[n] = '\0';
}

// True when the text holds CR or LF.
bool hasLineBreak(const char* s);

} // namespace protocol_text
