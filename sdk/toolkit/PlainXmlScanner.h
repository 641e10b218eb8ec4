#pragma once
// A one-pass scanner of plain XML text for readers that fill their records
// straight from the text, with no document tree in between. It takes only
// UTF-8 without a byte-order mark, no comments, processing instructions
// (other than the declaration) or document types, no entities beyond the five
// named ones and no control characters in values: on anything else a call
// says false and the reader leaves the text to a full XML parser.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
// Patterns are also compared 32 bytes at a time, where the processor has AVX2.
#define PLAINXML_AVX2 1
#include <immintrin.h>
#endif
#endif

namespace PavoToolKit {

class PlainXmlScanner {
public:
    PlainXmlScanner(const char* text, size_t length)
        : m_p(text), m_end(text + length), m_lastOpen(LastOpen(text, length))
    {
    }

protected:
    // Texts are views into the text or into the decoded values; a tag's
    // attributes beyond its count are left unset.
    struct View {
        const char* at;
        size_t size;
        template <size_t N>
        bool Is(const char (&name)[N]) const
        {
            return size == N - 1 && (N == 1 || at[0] == name[0]) && std::memcmp(at, name, N - 1) == 0;
        }
        std::string Text() const { return std::string(at, size); }
    };
    struct Attr {
        View name;
        View value;
    };
    static const int kMaxAttrs = 24;
    static const int kMaxDepth = 64;
    struct Tag {
        View name{nullptr, 0};
        bool empty = false;
        int count = 0;
        Attr attrs[kMaxAttrs];
        // Not 0: the attribute names, in order, are those of every other tag
        // of this scanner with the same shape (0: not known).
        uint64_t shape = 0;
        // The value of the first attribute of the name, or null.
        template <size_t N>
        const View* Find(const char (&name)[N]) const
        {
            for (int i = 0; i < count; ++i)
                if (attrs[i].name.Is(name))
                    return &attrs[i].value;
            return nullptr;
        }
    };
    enum Kind { kElement, kEnd, kText, kFail };

    // The declaration, when there is one (UTF-8 only), and the root's start tag.
    bool ReadRoot(Tag& root);
    // Only white space left.
    bool AtEnd();

    bool SkipSpace();
    bool ReadValue(char quote, View& value, int slot);
    // At '<' and a name.
    bool ReadTag(Tag& tag);
    // The next item of an element's content: a child's start tag, the end
    // tag of the element named open, or a text (the pcdata or CDATA in text).
    Kind Next(const View& open, Tag& tag, View& text, bool& cdata);
    bool Skip(const Tag& tag);
    // Each child start tag of the element to visit (false stops), up to its end tag.
    template <class Visit>
    bool Children(const Tag& tag, Visit visit);
    // The element's first CDATA or its first text that is not all white space.
    bool ReadText(const Tag& tag, std::string& out);

    const char* m_p;
    const char* m_end;
    // The text's last '<' (its start when there is none): every run of name,
    // space or value bytes that starts before it stops there at the latest.
    const char* m_lastOpen;
    int m_depth = 0;
    // Decoded values of the attributes of the latest tag, by slot, and of texts.
    std::string m_decoded[kMaxAttrs];
    std::string m_decodedText;

private:
    // The longest text a tag's attributes are matched against as a pattern.
    static const size_t kPatternBytes = 512;
    // The attribute names of the latest tag of a name, for a few names: a tag
    // mostly has the names of the one before it of its name, and a name that
    // is the same as one read before needs no scan.
    struct Seen {
        View name{nullptr, 0};
        int count = 0;
        View attrs[kMaxAttrs];
        // The shape of the names in attrs, or 0 while none is given.
        uint64_t shape = 0;
        // A pattern for the next tag: the latest tag with the names in attrs
        // whose attributes all had the usual form (one space, the name, '='
        // and a double-quoted plain value). Its text after the name, the
        // bytes of it up to its last closing quote (0: no pattern), where its
        // values lie in them and, by 16 bytes, which bytes are value bytes.
        // Made anew whenever the names change.
        const char* patternAt = nullptr;
        size_t patternSize = 0;
        uint16_t valueAt[kMaxAttrs];
        uint16_t valueSize[kMaxAttrs];
        uint16_t valueBits[kPatternBytes / 16];
    };
    static const int kSeen = 4;
    Seen* SeenOf(const View& name);
    Seen m_seen[kSeen];
    int m_nextSeen = 0;
    // The entries of the latest tag read and of the one before it (when
    // its name was another), or -1.
    int m_lastSeen[2] = {-1, -1};
    // The latest shape given.
    uint64_t m_shapes = 0;

    static const char* LastOpen(const char* text, size_t length)
    {
        for (const char* p = text + length; p > text; --p)
            if (p[-1] == '<')
                return p - 1;
        return text;
    }
    // Bounded: each byte is checked against the end, for a tag at the text's last '<'.
    template <bool Bounded>
    bool ReadTagIn(Tag& tag);
    // The attributes from p, just after a tag's name, that are as those of
    // the entry's pattern up to their closing quotes: the text the same
    // outside the pattern's values and plain inside them. How many; p is
    // left after the last one's closing quote. Reads whole 16-byte pieces
    // before the text's end only.
    int ReadByPattern(const char*& p, const Seen& seen, Tag& tag) const;
    // The tag's attributes, read in the usual form from at on, as the entry's pattern.
    static void MakePattern(Seen& seen, const Tag& tag, const char* at);
};

template <class Visit>
bool PlainXmlScanner::Children(const Tag& tag, Visit visit)
{
    if (tag.empty)
        return true;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement:
            if (!visit(child))
                return false;
            break;
        case kText: break;
        case kEnd: return true;
        case kFail: return false;
        }
    }
}

namespace plainxml {

enum CharClass : unsigned char { kSpace = 1, kNameStart = 2, kName = 4, kPlain = 8, kTextByte = 16 };

struct CharTable {
    unsigned char bits[256] = {};
    CharTable()
    {
        for (int c = 0; c < 256; ++c) {
            const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                bits[c] |= kSpace;
            if (letter)
                bits[c] |= kNameStart | kName;
            if ((c >= '0' && c <= '9') || c == '-' || c == '.')
                bits[c] |= kName;
            // Bytes a value or a text holds as they are; the others need a closer look.
            if (c >= 32 && c != '<' && c != '&' && c != '"' && c != '\'')
                bits[c] |= kPlain;
            if ((c >= 32 || c == '\t' || c == '\n') && c != '<' && c != '&')
                bits[c] |= kTextByte;
        }
    }
};

inline const CharTable kChars;

inline bool Has(char c, CharClass k)
{
    return (kChars.bits[static_cast<unsigned char>(c)] & k) != 0;
}

inline bool IsSpace(char c)
{
    return Has(c, kSpace);
}

inline bool IsNameStart(char c)
{
    return Has(c, kNameStart);
}

// The five named entities at p (just after '&'); 0 for any other text.
inline char Entity(const char* p, const char* end, size_t& used)
{
    static const struct {
        const char* text;
        char value;
    } named[] = {{"lt;", '<'}, {"gt;", '>'}, {"amp;", '&'}, {"quot;", '"'}, {"apos;", '\''}};
    for (const auto& n : named) {
        const size_t len = std::strlen(n.text);
        if (size_t(end - p) >= len && std::memcmp(p, n.text, len) == 0) {
            used = len;
            return n.value;
        }
    }
    return 0;
}

#if defined(__SSE2__)
// Of the 16 bytes in w, those a value does not hold as they are (see kPlain), as a byte mask.
inline __m128i StopBytes(__m128i w)
{
    auto is = [&w](char c) { return _mm_cmpeq_epi8(w, _mm_set1_epi8(c)); };
    // Below 32: the byte is its minimum with 31.
    const __m128i control = _mm_cmpeq_epi8(_mm_min_epu8(w, _mm_set1_epi8(31)), w);
    return _mm_or_si128(_mm_or_si128(control, is('<')), _mm_or_si128(_mm_or_si128(is('&'), is('"')), is('\'')));
}
#endif

// The first byte from p on that a value does not hold as it is (see
// kPlain), or end. Sixteen or eight bytes at a time where they lie before end.
inline const char* PlainRun(const char* p, const char* end)
{
#if defined(__SSE2__)
    while (end - p >= 16) {
        const __m128i stop = StopBytes(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
        if (const unsigned bits = unsigned(_mm_movemask_epi8(stop)))
            return p + __builtin_ctz(bits);
        p += 16;
    }
#endif
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    const uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    // The high bit of each byte that is zero, or below 32 (the lowest one set is exact).
    auto zero = [&](uint64_t v) { return (v - ones) & ~v & high; };
    while (end - p >= 8) {
        uint64_t w;
        std::memcpy(&w, p, sizeof w);
        const uint64_t stop = ((w - ones * 32) & ~w & high) | zero(w ^ (ones * '<')) | zero(w ^ (ones * '&')) |
                              zero(w ^ (ones * '"')) | zero(w ^ (ones * '\''));
        if (stop)
            return p + (__builtin_ctzll(stop) >> 3);
        p += 8;
    }
#endif
    while (p < end && Has(*p, kPlain))
        ++p;
    return p;
}

// Of the 16 bytes at a, those that differ from the pattern's bytes at b
// outside its values (bit i set in values: byte i is a value byte), and
// those inside its values that a value does not hold as they are (see kPlain).
inline unsigned PatternMisses(const char* a, const char* b, unsigned values)
{
#if defined(__SSE2__)
    const __m128i w = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a));
    const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b));
    const __m128i stop = StopBytes(w);
    const unsigned same = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(w, t)));
    return ((~same & ~values) | (unsigned(_mm_movemask_epi8(stop)) & values)) & 0xFFFFu;
#else
    unsigned misses = 0;
    for (int i = 0; i < 16; ++i) {
        const bool value = (values >> i) & 1;
        if (value ? !Has(a[i], kPlain) : a[i] != b[i])
            misses |= 1u << i;
    }
    return misses;
#endif
}

// The first of the size bytes at a that misses the pattern at b (see
// PatternMisses; values: the pattern's value bits by 16 bytes), or size.
// Reads whole 16-byte pieces of both texts.
inline size_t PatternSame16(const char* a, const char* b, const uint16_t* values, size_t size)
{
    for (size_t i = 0; i < size; i += 16) {
        unsigned misses = PatternMisses(a + i, b + i, values[i / 16]);
        if (i + 16 > size)
            misses &= (1u << (size - i)) - 1;
        if (misses)
            return i + size_t(__builtin_ctz(misses));
    }
    return size;
}

#if defined(PLAINXML_AVX2)
// The same, 32 bytes at a time: reads whole 32-byte pieces of both texts.
__attribute__((target("avx2"))) inline size_t PatternSame32(const char* a, const char* b, const uint16_t* values,
                                                            size_t size)
{
    for (size_t i = 0; i < size; i += 32) {
        const __m256i w = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + i));
        const __m256i t = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b + i));
        const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(w, _mm256_set1_epi8(31)), w);
        const __m256i stop =
            _mm256_or_si256(_mm256_or_si256(control, _mm256_cmpeq_epi8(w, _mm256_set1_epi8('<'))),
                            _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi8(w, _mm256_set1_epi8('&')),
                                                            _mm256_cmpeq_epi8(w, _mm256_set1_epi8('"'))),
                                            _mm256_cmpeq_epi8(w, _mm256_set1_epi8('\''))));
        const unsigned same = unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(w, t)));
        uint32_t bits;
        std::memcpy(&bits, values + i / 16, sizeof bits);
        unsigned misses = (~same & ~bits) | (unsigned(_mm256_movemask_epi8(stop)) & bits);
        if (i + 32 > size)
            misses &= (1u << (size - i)) - 1;
        if (misses)
            return i + size_t(__builtin_ctz(misses));
    }
    return size;
}

// Set once at start-up; until then (false) patterns are compared 16 bytes at a time.
inline const bool kAvx2 = [] {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2") != 0;
}();
#endif

// PatternSame16 or, where the processor has AVX2 and room bytes can be read
// at a (room: at least size rounded up to 16), PatternSame32.
inline size_t PatternSame(const char* a, const char* b, const uint16_t* values, size_t size, size_t room)
{
#if defined(PLAINXML_AVX2)
    if (kAvx2 && room >= (size + 31) / 32 * 32)
        return PatternSame32(a, b, values, size);
#else
    (void)room;
#endif
    return PatternSame16(a, b, values, size);
}

// Whether the size bytes at a and at b are the same.
inline bool SameBytes(const char* a, const char* b, size_t size)
{
    auto word = [](const char* p, auto n) {
        std::memcpy(&n, p, sizeof n);
        return n;
    };
    if (size > 16)
        return std::memcmp(a, b, size) == 0;
    if (size >= 8)
        return word(a, uint64_t()) == word(b, uint64_t()) &&
               word(a + size - 8, uint64_t()) == word(b + size - 8, uint64_t());
    if (size >= 4)
        return word(a, uint32_t()) == word(b, uint32_t()) &&
               word(a + size - 4, uint32_t()) == word(b + size - 4, uint32_t());
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

} // namespace plainxml

inline PlainXmlScanner::Seen* PlainXmlScanner::SeenOf(const View& name)
{
    for (Seen& s : m_seen)
        if (s.name.size == name.size && plainxml::SameBytes(s.name.at, name.at, name.size))
            return &s;
    Seen& s = m_seen[m_nextSeen];
    m_nextSeen = (m_nextSeen + 1) % kSeen;
    s.name = name;
    s.count = 0;
    s.shape = 0;
    s.patternSize = 0;
    return &s;
}

inline bool PlainXmlScanner::SkipSpace()
{
    const char* p = m_p;
    const char* const end = m_end;
    while (p < end && plainxml::IsSpace(*p))
        ++p;
    const bool skipped = p != m_p;
    m_p = p;
    return skipped;
}

inline bool PlainXmlScanner::ReadValue(char quote, View& value, int slot)
{
    const char* start = m_p;
    {
        const char* p = m_p;
        const char* const end = m_end;
        while (p < end && plainxml::Has(*p, plainxml::kPlain))
            ++p;
        m_p = p;
    }
    if (m_p < m_end && *m_p == quote) {
        value.at = start;
        value.size = size_t(m_p++ - start);
        return true;
    }
    // Entities or the other quote inside: decoded into the slot's text.
    std::string& out = m_decoded[slot];
    out.assign(start, size_t(m_p - start));
    while (m_p < m_end && *m_p != quote) {
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == '&') {
            size_t used = 0;
            const char v = plainxml::Entity(m_p + 1, m_end, used);
            if (!v)
                return false;
            out.push_back(v);
            m_p += 1 + used;
        } else if (c < 32 || c == '<') {
            return false;
        } else {
            out.push_back(char(c));
            ++m_p;
        }
    }
    if (m_p >= m_end)
        return false;
    ++m_p;
    value.at = out.data();
    value.size = out.size();
    return true;
}

inline bool PlainXmlScanner::ReadTag(Tag& tag)
{
    return m_p < m_lastOpen ? ReadTagIn<false>(tag) : ReadTagIn<true>(tag);
}

inline int PlainXmlScanner::ReadByPattern(const char*& p, const Seen& seen, Tag& tag) const
{
    const size_t size = seen.patternSize;
    const size_t room = size_t(m_end - p);
    if (room < (size + 15) / 16 * 16)
        return 0;
    // The bytes from p that are as the pattern's, up to the first that is
    // not. The pattern lies before p in the text: as much of it can be read.
    const size_t same = plainxml::PatternSame(p, seen.patternAt, seen.valueBits, size, room);
    int count = 0;
    while (count < seen.count && size_t(seen.valueAt[count]) + seen.valueSize[count] < same) {
        const View& name = seen.attrs[count];
        const char* const value = p + seen.valueAt[count];
        Attr& a = tag.attrs[count];
        a.name = View{value - 2 - name.size, name.size};
        a.value = View{value, seen.valueSize[count]};
        ++count;
    }
    if (count > 0)
        p += seen.valueAt[count - 1] + seen.valueSize[count - 1] + 1;
    return count;
}

inline void PlainXmlScanner::MakePattern(Seen& seen, const Tag& tag, const char* at)
{
    const View& last = tag.attrs[tag.count - 1].value;
    const size_t size = size_t(last.at + last.size + 1 - at);
    seen.patternSize = 0;
    if (size > kPatternBytes)
        return;
    std::memset(seen.valueBits, 0, sizeof seen.valueBits);
    for (int k = 0; k < tag.count; ++k) {
        const size_t from = size_t(tag.attrs[k].value.at - at);
        const size_t to = from + tag.attrs[k].value.size;
        seen.valueAt[k] = uint16_t(from);
        seen.valueSize[k] = uint16_t(to - from);
        for (size_t i = from; i < to; ++i)
            seen.valueBits[i / 16] = uint16_t(seen.valueBits[i / 16] | (1u << (i % 16)));
    }
    seen.patternAt = at;
    seen.patternSize = size;
}

template <bool Bounded>
inline bool PlainXmlScanner::ReadTagIn(Tag& tag)
{
    // The position stays in a local: the views written into the tag could
    // otherwise alias it. Unbounded, each run stops at m_lastOpen at the
    // latest, and each byte looked at past a run is one that is not '<'.
    const char* p = m_p + 1;
    const char* const end = m_end;
    auto within = [&](const char* q) { return !Bounded || q < end; };
    int count = 0;
    Seen* seen = nullptr;
    // The text after the tag's name; the attributes read by the pattern;
    // whether all attributes so far had the usual form.
    const char* attrsAt = nullptr;
    int patterned = 0;
    bool usual = true;
    auto finish = [&](bool ok) {
        m_p = p;
        tag.count = count;
        // Every name the one of the entries in its place: the entries keep
        // as many, and their shape is the tag's.
        tag.shape = 0;
        if (ok && seen) {
            if (count != seen->count) {
                seen->count = count;
                seen->shape = 0;
                seen->patternSize = 0;
            }
            if (seen->shape == 0)
                seen->shape = ++m_shapes;
            tag.shape = seen->shape;
            if (usual && count > patterned)
                MakePattern(*seen, tag, attrsAt);
        }
        return ok;
    };
    auto name = [&](View& out) {
        if (!within(p) || !plainxml::IsNameStart(*p))
            return false;
        const char* start = p++;
        if (!Bounded)
            while (plainxml::Has(p[0], plainxml::kName) && plainxml::Has(p[1], plainxml::kName) &&
                   plainxml::Has(p[2], plainxml::kName) && plainxml::Has(p[3], plainxml::kName))
                p += 4;
        while (within(p) && plainxml::Has(*p, plainxml::kName))
            ++p;
        out.at = start;
        out.size = size_t(p - start);
        return true;
    };
    auto space = [&] {
        const char* start = p;
        while (within(p) && plainxml::IsSpace(*p))
            ++p;
        return p != start;
    };
    tag.empty = false;
    // The name of the latest tag read or of the one before it, when it is
    // here too and ends here (children mostly repeat one or two names).
    auto guessName = [&](int slot) {
        if (slot < 0)
            return false;
        const View& known = m_seen[slot].name;
        if (size_t(end - p) <= known.size || !plainxml::SameBytes(p, known.at, known.size) ||
            plainxml::Has(p[known.size], plainxml::kName))
            return false;
        tag.name = View{p, known.size};
        p += known.size;
        seen = &m_seen[slot];
        return true;
    };
    if (!Bounded && !guessName(m_lastSeen[0]) && guessName(m_lastSeen[1]))
        std::swap(m_lastSeen[0], m_lastSeen[1]);
    if (!seen) {
        if (!name(tag.name))
            return finish(false);
        if (!Bounded) {
            seen = SeenOf(tag.name);
            m_lastSeen[1] = m_lastSeen[0];
            m_lastSeen[0] = int(seen - m_seen);
        }
    }
    attrsAt = p;
    if (!Bounded && seen && seen->patternSize != 0)
        count = patterned = ReadByPattern(p, *seen, tag);
    for (;;) {
        const char* const before = p;
        // The usual attribute first: one space, the name read before in its
        // place, '=' and a double-quoted value without entities.
        if (seen && count < seen->count && *p == ' ') {
            const View& guess = seen->attrs[count];
            const char* at = p + 1;
            if (size_t(end - at) > guess.size + 1 && plainxml::SameBytes(at, guess.at, guess.size) &&
                at[guess.size] == '=' && at[guess.size + 1] == '"') {
                const char* start = at + guess.size + 2;
                // Values of none or one byte are the most common.
                const char* stop = start < end && start[0] == '"' ? start
                                   : end - start >= 2 && plainxml::Has(start[0], plainxml::kPlain) && start[1] == '"'
                                       ? start + 1
                                       : plainxml::PlainRun(start, end);
                if (stop < end && *stop == '"') {
                    Attr& a = tag.attrs[count++];
                    a.name = View{at, guess.size};
                    a.value = View{start, size_t(stop - start)};
                    p = stop + 1;
                    continue;
                }
            }
        }
        const bool spaced = space();
        if (!within(p))
            return finish(false);
        if (*p == '>') {
            ++p;
            return finish(true);
        }
        if (*p == '/') {
            if (!within(p + 1) || p[1] != '>')
                return finish(false);
            p += 2;
            tag.empty = true;
            return finish(true);
        }
        if (!spaced || count == kMaxAttrs)
            return finish(false);
        Attr& a = tag.attrs[count];
        // The name read before in its place, when it is here too and ends here.
        const View* guess = seen && count < seen->count ? &seen->attrs[count] : nullptr;
        if (guess && size_t(end - p) > guess->size && plainxml::SameBytes(p, guess->at, guess->size) &&
            !plainxml::Has(p[guess->size], plainxml::kName)) {
            a.name = View{p, guess->size};
            p += guess->size;
        } else {
            if (!name(a.name))
                return finish(false);
            if (seen) {
                seen->attrs[count] = a.name;
                seen->count = count + 1;
                seen->shape = 0;
                seen->patternSize = 0;
            }
        }
        if (!within(p) || *p != '=') {
            space();
            if (!within(p) || *p != '=')
                return finish(false);
        }
        ++p;
        space();
        if (!within(p) || (*p != '"' && *p != '\''))
            return finish(false);
        const char quote = *p++;
        const char* start = p;
        if (Bounded) {
            while (within(p) && plainxml::Has(*p, plainxml::kPlain))
                ++p;
        } else {
            p = plainxml::PlainRun(p, end);
        }
        if (within(p) && *p == quote) {
            a.value.at = start;
            a.value.size = size_t(p - start);
            ++p;
            usual = usual && quote == '"' && *before == ' ' && a.name.at == before + 1 &&
                    a.value.at == a.name.at + a.name.size + 2;
        } else {
            // Entities or the other quote inside: the slow reading from the start.
            m_p = start;
            if (!ReadValue(quote, a.value, count))
                return finish(false);
            p = m_p;
            usual = false;
        }
        ++count;
    }
}

inline PlainXmlScanner::Kind PlainXmlScanner::Next(const View& open, Tag& tag, View& text, bool& cdata)
{
    // White space alone between tags is no text to any reader.
    const char* start = m_p;
    SkipSpace();
    if (m_p >= m_end)
        return kFail;
    if (*m_p != '<') {
        // A text keeps the space before it, where XML readers make a '\r' a '\n'.
        if (std::memchr(start, '\r', size_t(m_p - start)))
            return kFail;
        {
            // The plain run first, then the bytes that need a look.
            const char* p = m_p;
            const char* const end = m_end;
            while (p < end && plainxml::Has(*p, plainxml::kTextByte))
                ++p;
            m_p = p;
        }
        bool decoded = false;
        while (m_p < m_end && *m_p != '<') {
            const unsigned char c = static_cast<unsigned char>(*m_p);
            if (c == '&') {
                if (!decoded)
                    m_decodedText.assign(start, size_t(m_p - start));
                decoded = true;
                size_t used = 0;
                const char v = plainxml::Entity(m_p + 1, m_end, used);
                if (!v)
                    return kFail;
                m_decodedText.push_back(v);
                m_p += 1 + used;
                continue;
            }
            if (c == '\r' || c == '\0')
                return kFail;
            if (decoded)
                m_decodedText.push_back(char(c));
            ++m_p;
        }
        if (decoded) {
            text.at = m_decodedText.data();
            text.size = m_decodedText.size();
        } else {
            text.at = start;
            text.size = size_t(m_p - start);
        }
        cdata = false;
        return kText;
    }
    const size_t left = size_t(m_end - m_p);
    if (left >= 2 && m_p[1] == '/') {
        m_p += 2;
        // The open element's name: a longer one finds no '>' after it.
        if (size_t(m_end - m_p) <= open.size || !plainxml::SameBytes(m_p, open.at, open.size))
            return kFail;
        m_p += open.size;
        SkipSpace();
        if (m_p >= m_end || *m_p != '>')
            return kFail;
        ++m_p;
        return kEnd;
    }
    if (left >= 9 && std::memcmp(m_p, "<![CDATA[", 9) == 0) {
        const char* start = m_p + 9;
        for (const char* s = start; s + 2 < m_end; ++s) {
            if (*s == '\r' || *s == '\0')
                return kFail;
            if (s[0] == ']' && s[1] == ']' && s[2] == '>') {
                text.at = start;
                text.size = size_t(s - start);
                m_p = s + 3;
                cdata = true;
                return kText;
            }
        }
        return kFail;
    }
    if (left >= 2 && plainxml::IsNameStart(m_p[1]))
        return ReadTag(tag) ? kElement : kFail;
    return kFail;
}

inline bool PlainXmlScanner::Skip(const Tag& tag)
{
    if (tag.empty)
        return true;
    if (++m_depth > kMaxDepth)
        return false;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement:
            if (!Skip(child))
                return false;
            break;
        case kText: break;
        case kEnd: --m_depth; return true;
        case kFail: return false;
        }
    }
}

inline bool PlainXmlScanner::ReadText(const Tag& tag, std::string& out)
{
    out.clear();
    if (tag.empty)
        return true;
    bool found = false;
    Tag child;
    View text{nullptr, 0};
    bool cdata = false;
    for (;;) {
        switch (Next(tag.name, child, text, cdata)) {
        case kElement: return false;
        case kText:
            if (found)
                break;
            if (!cdata) {
                size_t i = 0;
                while (i < text.size && plainxml::IsSpace(text.at[i]))
                    ++i;
                if (i == text.size)
                    break;
            }
            out.assign(text.at, text.size);
            found = true;
            break;
        case kEnd: return true;
        case kFail: return false;
        }
    }
}

inline bool PlainXmlScanner::ReadRoot(Tag& root)
{
    SkipSpace();
    if (size_t(m_end - m_p) >= 6 && std::memcmp(m_p, "<?xml", 5) == 0 && plainxml::IsSpace(m_p[5])) {
        const char* close = nullptr;
        for (const char* c = m_p; c + 1 < m_end; ++c) {
            if (c[0] == '?' && c[1] == '>') {
                close = c;
                break;
            }
            // Control bytes (a zero among them) end the text for the XML parser.
            if (static_cast<unsigned char>(*c) < 32 && !plainxml::IsSpace(*c))
                return false;
        }
        if (!close)
            return false;
        // Only a UTF-8 declaration: other encodings are converted by the XML parser.
        const std::string decl(m_p, size_t(close - m_p));
        const size_t at = decl.find("encoding");
        if (at != std::string::npos) {
            const size_t q = decl.find_first_of("\"'", at);
            if (q == std::string::npos || q + 6 >= decl.size() || decl[q + 6] != decl[q])
                return false;
            const std::string value = decl.substr(q + 1, 5);
            if (value != "utf-8" && value != "UTF-8")
                return false;
        }
        m_p = close + 2;
        SkipSpace();
    }
    return m_p + 1 < m_end && *m_p == '<' && plainxml::IsNameStart(m_p[1]) && ReadTag(root);
}

inline bool PlainXmlScanner::AtEnd()
{
    SkipSpace();
    return m_p == m_end;
}

} // namespace PavoToolKit
