#include "model/ZqoRunScanner.h"

#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#if defined(__SSE2__) && defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define ZQO_WIDE_WINDOWS
#endif

namespace Zqo {

namespace {

enum : uint8_t {
    NAME_START = 1, // first byte of a name (the ASCII ones pugixml takes)
    NAME = 2,       // later bytes of a name
    SPACE = 4,
    VALUE_STOP = 8,   // ends a plain run of value bytes: quotes, '&', zero, \t \r \n
    AFTER_VALUE = 16, // may follow a value: a space, '/' or '>'
};

struct CharTable {
    uint8_t c[256] = {};
    constexpr CharTable()
    {
        for (char k = 'a'; k <= 'z'; ++k) {
            Set(k, NAME_START | NAME);
            Set(static_cast<char>(k - 'a' + 'A'), NAME_START | NAME);
        }
        Set('_', NAME_START | NAME);
        Set(':', NAME_START | NAME);
        for (char k = '0'; k <= '9'; ++k)
            Set(k, NAME);
        Set('-', NAME);
        Set('.', NAME);
        Set(' ', SPACE | AFTER_VALUE);
        for (char k : {'\t', '\r', '\n'})
            Set(k, SPACE | VALUE_STOP | AFTER_VALUE);
        Set('/', AFTER_VALUE);
        Set('>', AFTER_VALUE);
        for (char k : {'"', '\'', '&', '\0'})
            Set(k, VALUE_STOP);
    }
    constexpr void Set(char ch, int cls) { c[static_cast<unsigned char>(ch)] = static_cast<uint8_t>(cls); }
};

constexpr CharTable kChars;

inline bool Is(char ch, uint8_t cls)
{
    return kChars.c[static_cast<unsigned char>(ch)] & cls;
}

inline char* SkipSpace(char* s)
{
    while (Is(*s, SPACE))
        ++s;
    return s;
}

#ifdef __SSE2__
// The bytes of v from lo to hi.
inline __m128i InRange(__m128i v, char lo, char hi)
{
    const __m128i t = _mm_sub_epi8(v, _mm_set1_epi8(lo));
    return _mm_cmpeq_epi8(_mm_min_epu8(t, _mm_set1_epi8(static_cast<char>(hi - lo))), t);
}

// The place of the first byte of hits set, or 16.
inline int First(__m128i hits)
{
    const unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(hits));
    return mask ? __builtin_ctz(mask) : 16;
}
#endif

// Past the name bytes at s: letters 16 at a time, the other name bytes
// (digits, '_', ':', '-', '.'), which are rarer, one by one.
inline char* NameEnd(char* s)
{
#ifdef __SSE2__
    for (;;) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i letters = InRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
        const int k = First(_mm_xor_si128(letters, _mm_set1_epi8(-1)));
        s += k;
        if (k < 16) {
            if (!Is(*s, NAME))
                return s;
            ++s;
        }
    }
#else
    while (Is(*s, NAME))
        ++s;
    return s;
#endif
}

// The first byte at s that may need decoding in a value quoted by q: q, '&'
// or a byte up to 13 (some of which are plain bytes to copy).
inline char* PlainEnd(char* s, char q)
{
#ifdef __SSE2__
    for (;; s += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s));
        const __m128i stop =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8(q)), _mm_cmpeq_epi8(v, _mm_set1_epi8('&'))),
                         InRange(v, 0, 13));
        const int k = First(stop);
        if (k < 16)
            return s + k;
    }
#else
    while (!Is(*s, VALUE_STOP))
        ++s;
    return s;
#endif
}

#ifdef __SSE2__
// Bits of the 64 bytes from a window's start, one per byte: double quotes,
// the bytes that are no letters (the writer's names have letters only), and
// the bytes a plain value lacks ('&' and the bytes up to 13).
struct Window {
    const char* base;
    uint64_t quote, notLetter, stop;

    // 16 bytes at a time.
    void Fill(const char* s)
    {
        base = s;
        quote = notLetter = stop = 0;
        for (int k = 0; k < 4; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + 16 * k));
            const __m128i letter = InRange(_mm_or_si128(v, _mm_set1_epi8(0x20)), 'a', 'z');
            const __m128i plain = _mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('&')), InRange(v, 0, 13));
            const int shift = 16 * k;
            quote |= uint64_t(uint16_t(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi8('"'))))) << shift;
            notLetter |= uint64_t(uint16_t(~_mm_movemask_epi8(letter))) << shift;
            stop |= uint64_t(uint16_t(_mm_movemask_epi8(plain))) << shift;
        }
    }

#ifdef ZQO_WIDE_WINDOWS
    // The same 32 bytes at a time, where the processor has AVX2: both halves
    // written out, so that no shift waits on a count.
    __attribute__((target("avx2,bmi,bmi2"))) void FillWide(const char* s)
    {
        base = s;
        uint32_t q0, nl0, st0, q1, nl1, st1;
        Bits32(s, q0, nl0, st0);
        Bits32(s + 32, q1, nl1, st1);
        quote = q0 | uint64_t(q1) << 32;
        notLetter = nl0 | uint64_t(nl1) << 32;
        stop = st0 | uint64_t(st1) << 32;
    }
    // The three kinds of bits of the 32 bytes at s.
    __attribute__((target("avx2,bmi,bmi2"), always_inline)) static inline void
    Bits32(const char* s, uint32_t& quote, uint32_t& notLetter, uint32_t& stop)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(s));
        const __m256i t = _mm256_sub_epi8(_mm256_or_si256(v, _mm256_set1_epi8(0x20)), _mm256_set1_epi8('a'));
        const __m256i letter = _mm256_cmpeq_epi8(_mm256_min_epu8(t, _mm256_set1_epi8('z' - 'a')), t);
        const __m256i low = _mm256_cmpeq_epi8(_mm256_min_epu8(v, _mm256_set1_epi8(13)), v);
        const __m256i plain = _mm256_or_si256(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('&')), low);
        quote = uint32_t(_mm256_movemask_epi8(_mm256_cmpeq_epi8(v, _mm256_set1_epi8('"'))));
        notLetter = ~uint32_t(_mm256_movemask_epi8(letter));
        stop = uint32_t(_mm256_movemask_epi8(plain));
    }
#endif
};

// The n < 64 low bits.
inline uint64_t Low(size_t n)
{
    return (uint64_t(1) << n) - 1;
}
#endif

// The reference at s ('&') written to out; past it, or null for anything but
// the five named entities and a decimal or "&#x" reference to a character.
char* Reference(char* s, char*& out)
{
    static const struct {
        const char* text;
        size_t size;
        char ch;
    } kNamed[] = {{"&lt;", 4, '<'}, {"&gt;", 4, '>'}, {"&amp;", 5, '&'}, {"&quot;", 6, '"'}, {"&apos;", 6, '\''}};
    for (const auto& n : kNamed) {
        if (!strncmp(s, n.text, n.size)) {
            *out++ = n.ch;
            return s + n.size;
        }
    }
    if (s[1] != '#')
        return nullptr;
    char* p = s + 2;
    const bool hex = *p == 'x';
    p += hex;
    const char* digits = p;
    uint32_t v = 0;
    for (;; ++p) {
        uint32_t d;
        if (static_cast<unsigned>(*p - '0') <= 9)
            d = static_cast<uint32_t>(*p - '0');
        else if (hex && static_cast<unsigned>((*p | ' ') - 'a') <= 5)
            d = static_cast<uint32_t>((*p | ' ') - 'a' + 10);
        else
            break;
        v = v * (hex ? 16 : 10) + d;
        if (v > 0x10FFFF)
            return nullptr;
    }
    if (p == digits || *p != ';' || v == 0 || (v >= 0xD800 && v <= 0xDFFF))
        return nullptr;
    if (v < 0x80) {
        *out++ = static_cast<char>(v);
    } else if (v < 0x800) {
        *out++ = static_cast<char>(0xC0 | (v >> 6));
        *out++ = static_cast<char>(0x80 | (v & 0x3F));
    } else if (v < 0x10000) {
        *out++ = static_cast<char>(0xE0 | (v >> 12));
        *out++ = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (v & 0x3F));
    } else {
        *out++ = static_cast<char>(0xF0 | (v >> 18));
        *out++ = static_cast<char>(0x80 | ((v >> 12) & 0x3F));
        *out++ = static_cast<char>(0x80 | ((v >> 6) & 0x3F));
        *out++ = static_cast<char>(0x80 | (v & 0x3F));
    }
    return p + 1;
}

// The value after its opening quote q, decoded in place and cut off at its
// closing quote (end: where it now ends); past that quote, or null.
// References are decoded, \r\n becomes one space and \t \r \n each a space;
// every form of this takes less room than its text, so the decoded value
// never overtakes the reading.
char* Value(char* s, char q, char*& end)
{
    // Many values are empty.
    if (*s != q)
        s = PlainEnd(s, q);
    if (*s == q) {
        *s = '\0';
        end = s;
        return s + 1;
    }
    char* out = s;
    for (;;) {
        const char ch = *s;
        if (!Is(ch, VALUE_STOP)) {
            *out++ = ch;
            ++s;
        } else if (ch == q) {
            *out = '\0';
            end = out;
            return s + 1;
        } else if (ch == '&') {
            s = Reference(s, out);
            if (!s)
                return nullptr;
        } else if (ch == '\r') {
            *out++ = ' ';
            s += s[1] == '\n' ? 2 : 1;
        } else if (ch == '\t' || ch == '\n') {
            *out++ = ' ';
            ++s;
        } else if (ch == '\0') {
            return nullptr;
        } else {
            *out++ = ch; // the other quote
            ++s;
        }
    }
}

} // namespace

#ifdef __SSE2__
namespace {

// Attributes in the writer's form: one space, a name of letters, '=', a
// double-quoted value with nothing to decode. Each ends at the second quote
// after its start, and what lies between is checked against the window's
// bits: the attributes of a window are found from its quote bits alone,
// each waiting on no byte-by-byte test nor on the one before it.
template <class Fill>
__attribute__((always_inline)) inline char* ReadPlainAttrs(ZqoElemTree& tree, char* s, Fill fill)
{
    // s stays on a space, or on the zero that ends the element's name.
    if (*s != ' ' && *s != '\0')
        return s;
    for (;;) {
        Window w;
        fill(w, s);
        // At most 12 attributes of this form end in 64 bytes (' a=""' is 5).
        ZqoElemAttr* const room = tree.AttrRoom(13);
        ZqoElemAttr* a = room;
        uint64_t q = w.quote;
        char* const base = s;
        size_t i = 0; // s - base
        char* done = s;
        bool again = false;
        for (;;) {
            if (!(q & (q - 1))) {
                // The value ends past the window: again from this attribute,
                // unless the window starts there.
                again = i > 0;
                done = s;
                break;
            }
            const size_t open = static_cast<size_t>(__builtin_ctzll(q));
            q &= q - 1;
            const size_t close = static_cast<size_t>(__builtin_ctzll(q));
            q &= q - 1;
            // Letters from past the space to the '=' before the value, and
            // nothing to decode in the value.
            if (open < i + 3 || base[open - 1] != '=' || ((w.notLetter & Low(open - 1)) >> (i + 1)) ||
                ((w.stop & Low(close)) >> (open + 1))) {
                done = s;
                break;
            }
            char* const eq = base + (open - 1);
            char* const end = base + close;
            const char after = end[1];
            // pugixml takes only a space, '/' or '>' after a value.
            if (after != ' ' && !Is(after, AFTER_VALUE)) {
                done = nullptr;
                break;
            }
            *eq = '\0';
            *end = '\0';
            a->name = s + 1;
            a->value = eq + 2;
            a->nameSize = static_cast<uint32_t>(eq - s - 1);
            a->valueSize = static_cast<uint32_t>(end - eq - 2);
            ++a;
            s = end + 1;
            i = close + 1;
            // Only a space goes on to another attribute in this form.
            if (after != ' ') {
                done = s;
                break;
            }
        }
        tree.KeepAttrs(static_cast<size_t>(a - room));
        if (!again)
            return done;
    }
}

} // namespace
#endif

bool ZqoRunScanner::WideWindowsAvailable()
{
#ifdef ZQO_WIDE_WINDOWS
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
#else
    return false;
#endif
}

char* ZqoRunScanner::PlainAttrs(char* s)
{
#ifdef __SSE2__
    return ReadPlainAttrs(m_tree, s, [](Window& w, const char* at) { w.Fill(at); });
#else
    return s;
#endif
}

#ifdef ZQO_WIDE_WINDOWS
__attribute__((target("avx2,bmi,bmi2"))) char* ZqoRunScanner::PlainAttrsWide(char* s)
{
    return ReadPlainAttrs(
        m_tree, s, [](Window & w, const char* at) __attribute__((target("avx2,bmi,bmi2"))) { w.FillWide(at); });
}
#else
char* ZqoRunScanner::PlainAttrsWide(char* s)
{
    return PlainAttrs(s);
}
#endif

char* ZqoRunScanner::StartTag(char* s)
{
    const char* name = s;
    s = NameEnd(s);
    const char end = *s;
    if (end == '>') {
        *s = '\0';
        m_tree.Open(name);
        return s + 1;
    }
    if (end == '/') {
        if (s[1] != '>')
            return nullptr;
        *s = '\0';
        m_tree.Open(name);
        m_tree.Close();
        return s + 2;
    }
    if (!Is(end, SPACE))
        return nullptr;
    // s stays on the name's end: each turn starts on the byte before an
    // attribute, a space or that end. The name is cut off once the first
    // attributes are read: their window's loads would wait on that store.
    m_tree.Open(name);
    char* const nameEnd = s;
    s = m_wide ? PlainAttrsWide(s) : PlainAttrs(s);
    *nameEnd = '\0';
    for (;;) {
        if (!s)
            return nullptr;
        // Attributes are most often one space apart.
        s += *s == ' ' || !*s;
        s = SkipSpace(s);
        if (Is(*s, NAME_START)) {
            const char* attr = s;
            s = NameEnd(s);
            const size_t attrSize = static_cast<size_t>(s - attr);
            if (*s == '=') {
                *s++ = '\0';
            } else {
                if (!Is(*s, SPACE))
                    return nullptr;
                *s = '\0';
                s = SkipSpace(s + 1);
                if (*s++ != '=')
                    return nullptr;
            }
            s = SkipSpace(s);
            const char q = *s;
            if (q != '"' && q != '\'')
                return nullptr;
            char* const value = s + 1;
            char* valueEnd;
            s = Value(value, q, valueEnd);
            // pugixml takes only a space, '/' or '>' after a value.
            if (!s || !Is(*s, AFTER_VALUE))
                return nullptr;
            m_tree.AddAttr(attr, attrSize, value, static_cast<size_t>(valueEnd - value));
        } else if (*s == '/') {
            if (s[1] != '>')
                return nullptr;
            m_tree.Close();
            return s + 2;
        } else if (*s == '>') {
            return s + 1;
        } else {
            return nullptr;
        }
        s = m_wide ? PlainAttrsWide(s) : PlainAttrs(s);
    }
}

char* ZqoRunScanner::EndTag(char* s)
{
    if (!m_tree.Depth())
        return nullptr;
    const char* open = m_tree.OpenName();
    while (Is(*s, NAME)) {
        if (*s++ != *open++)
            return nullptr;
    }
    if (*open)
        return nullptr;
    s = SkipSpace(s);
    if (*s != '>')
        return nullptr;
    m_tree.Close();
    return s + 1;
}

bool ZqoRunScanner::Scan(char* text, size_t length)
{
    // Names and values are searched 16 or 64 bytes at a time, and names
    // matched 16 at a time: reading on past the zero is safe.
    m_tree.Reset("", true);
    char* const end = text + length;
    char* s = text;
    size_t fetched = 0;
    for (;;) {
        // Text between elements: no reader looks at it, and pugixml takes any.
        // Most often it is a line end and an indent.
        while (Is(*s, SPACE))
            ++s;
        char* lt = *s == '<' ? s : strchr(s, '<');
        if (!lt)
            return s + strlen(s) == end && !m_tree.Depth();
        if (m_ahead) {
            const size_t read = static_cast<size_t>(lt - text);
            for (; fetched < read && fetched < m_aheadLength; fetched += 64)
                __builtin_prefetch(m_ahead + fetched, 0, 2);
        }
        s = lt + 1;
        if (Is(*s, NAME_START))
            s = StartTag(s);
        else if (*s == '/')
            s = EndTag(s + 1);
        else
            return false;
        if (!s)
            return false;
    }
}

} // namespace Zqo
