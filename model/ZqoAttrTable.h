#pragma once
// Attribute names a node reads, matched once per attribute of an element.
// Elements usually carry their attributes in the order the writer uses, so
// the name that followed the last match the previous time is tried first
// (its first byte compared inline), then a hash lookup.
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <initializer_list>
#include <string_view>
#include <unordered_map>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include <pugixml.hpp>

#include "model/ZqoElem.h"
#include "model/ZqoText.h"

namespace Zqo {

class ZqoAttrSeen;

// Whether the C strings name and text are equal; most names that differ
// differ in their first byte, and names are short: compared inline.
inline bool SameName(const char* name, const char* text)
{
    while (*name && *name == *text) {
        ++name;
        ++text;
    }
    return *name == *text;
}

// Whether the first and the last sizeof(Word) of the n bytes at a and at b
// are the same (sizeof(Word) <= n).
template <class Word>
inline bool SameEnds(const char* a, const char* b, size_t n)
{
    Word a0, a1, b0, b1;
    memcpy(&a0, a, sizeof(Word));
    memcpy(&b0, b, sizeof(Word));
    memcpy(&a1, a + n - sizeof(Word), sizeof(Word));
    memcpy(&b1, b + n - sizeof(Word), sizeof(Word));
    return ((a0 ^ b0) | (a1 ^ b1)) == 0;
}

// Whether the n bytes at a and at b are the same; names are short, so
// compared inline in at most two overlapping loads of each per 16 bytes.
inline bool SameBytes(const char* a, const char* b, size_t n)
{
    if (n > 32)
        return !memcmp(a, b, n);
    if (n > 16)
        return SameBytes(a, b, 16) && SameBytes(a + 16, b + 16, n - 16);
    if (n >= 8)
        return SameEnds<uint64_t>(a, b, n);
    if (n >= 4)
        return SameEnds<uint32_t>(a, b, n);
    return n == 0 || (a[0] == b[0] && a[n / 2] == b[n / 2] && a[n - 1] == b[n - 1]);
}

// t = a's text; padded: a is of a padded tree, whose values have 16 readable
// bytes from their start.
__attribute__((always_inline)) inline void SetText(ZqoText& t, const ZqoElemAttr& a, bool padded)
{
    if (padded)
        t.AssignPadded(a.value, a.valueSize);
    else
        t.Assign(a.value, a.valueSize);
}

// pugixml's as_int() of the text v (0 for null), for any text.
int XmlInt(const char* v);

// XmlInt(v), read here for the usual text of one to nine digits, negative or not.
inline int AttrInt(const char* v)
{
    if (!v)
        return 0;
    const char* p = v + (*v == '-');
    int n = 0;
    for (int k = 0; k < 9; ++k) {
        const unsigned d = static_cast<unsigned char>(p[k]) - unsigned('0');
        if (d > 9) {
            if (k > 0 && !p[k])
                return p == v ? n : -n;
            break;
        }
        n = n * 10 + static_cast<int>(d);
    }
    return XmlInt(v);
}

// a.as_int(), read as the text's AttrInt.
inline int AttrInt(const pugi::xml_attribute& a)
{
    return AttrInt(a.value());
}

// The first attribute of element named name (an empty one if none).
inline pugi::xml_attribute FindAttr(pugi::xml_node element, const char* name)
{
    pugi::xml_attribute a = element.first_attribute();
    while (a && !SameName(a.name(), name))
        a = a.next_attribute();
    return a;
}

class ZqoAttrTable {
public:
    ZqoAttrTable(std::initializer_list<const char*> names);
    // A table that extends base with more names (indexes continue after base's).
    ZqoAttrTable(const ZqoAttrTable& base, std::initializer_list<const char*> more);
    ZqoAttrTable(const ZqoAttrTable& base, const std::vector<const char*>& more);

    int Size() const { return static_cast<int>(m_names.size()); }
    // Calls fn(index, attribute) for every attribute of element the table
    // names (the first of a repeated name only); returns the names seen.
    template <class Fn>
    ZqoAttrSeen ReadAttrs(pugi::xml_node element, Fn&& fn) const;
    // The same for a flat element: fn(index, attribute).
    template <class Fn>
    ZqoAttrSeen ReadAttrs(const ZqoElem& element, Fn&& fn) const;

private:
    // A name's first 16 bytes, zeros after a shorter one, beside its size;
    // mask: ones on the bytes of head the name covers.
    struct NameKey {
        alignas(16) char head[16];
        alignas(16) char mask[16];
        size_t size;
    };

    // Matches the attribute names of one element in turn. The table's arrays
    // are held here: the readers write texts between matches, which the
    // compiler would otherwise take to change the table.
    class Matcher {
    public:
        explicit Matcher(const ZqoAttrTable& t)
            : m_index(t.m_index), m_names(t.m_names.data()), m_keys(t.m_keys.get()), m_after(t.m_after.get()),
              m_size(t.Size())
        {
        }
        // Index of name (-1 if the table lacks it), the name that followed
        // the last match the previous time tried first. padded: 16 bytes can
        // be read from the start of name.
        int Next(std::string_view name, bool padded)
        {
            std::atomic<int>& after = m_after[m_prev + 1];
            int i = after.load(std::memory_order_relaxed);
            if (i >= m_size || !Is(i, name, padded)) {
                auto it = m_index.find(name);
                if (it == m_index.end())
                    return -1;
                i = it->second;
                after.store(i, std::memory_order_relaxed);
            }
            m_prev = i;
            return i;
        }

    private:
        bool Is(int i, std::string_view name, bool padded) const
        {
            const NameKey& key = m_keys[i];
            if (key.size != name.size())
                return false;
#ifdef __SSE2__
            // One compare of the first 16 bytes, the bytes past the name masked off.
            if (padded && name.size() <= 16) {
                const __m128i in = _mm_load_si128(reinterpret_cast<const __m128i*>(key.mask));
                const __m128i text = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(name.data())), in);
                const __m128i want = _mm_load_si128(reinterpret_cast<const __m128i*>(key.head));
                return _mm_movemask_epi8(_mm_cmpeq_epi8(text, want)) == 0xFFFF;
            }
#else
            (void)padded;
#endif
            return SameBytes(name.data(), m_names[i].data(), name.size());
        }

        const std::unordered_map<std::string_view, int>& m_index;
        const std::string_view* m_names;
        const NameKey* m_keys;
        std::atomic<int>* m_after;
        int m_size;
        int m_prev = -1;
    };

    void Index();
    // Views of the C strings the table was given.
    std::vector<std::string_view> m_names;
    std::unordered_map<std::string_view, int> m_index;
    std::unique_ptr<NameKey[]> m_keys;
    // m_after[p + 1]: the index that followed index p (-1: the first) in the
    // last element read; shared by every reader, so relaxed atomics.
    std::unique_ptr<std::atomic<int>[]> m_after;
};

// Which indexes of a table an element carried (at most 64 names per table).
class ZqoAttrSeen {
public:
    // True the first time an index is marked: a repeated attribute keeps the first value.
    bool Mark(int i)
    {
        uint64_t bit = uint64_t(1) << i;
        if (m_bits & bit)
            return false;
        m_bits |= bit;
        return true;
    }
    bool Has(int i) const { return (m_bits >> i) & 1; }

private:
    uint64_t m_bits = 0;
};

template <class Fn>
ZqoAttrSeen ZqoAttrTable::ReadAttrs(pugi::xml_node element, Fn&& fn) const
{
    ZqoAttrSeen seen;
    Matcher match(*this);
    for (pugi::xml_attribute a = element.first_attribute();; a = a.next_attribute()) {
        // An empty handle has an empty name: the handle is tested only then.
        const char* name = a.name();
        if (!*name) {
            if (!a)
                break;
            continue;
        }
        const int i = match.Next(std::string_view(name), false);
        if (i >= 0 && seen.Mark(i))
            fn(i, a);
    }
    return seen;
}

template <class Fn>
ZqoAttrSeen ZqoAttrTable::ReadAttrs(const ZqoElem& element, Fn&& fn) const
{
    ZqoAttrSeen seen;
    Matcher match(*this);
    const bool padded = element.Padded();
    for (const ZqoElemAttr *a = element.AttrBegin(), *end = element.AttrEnd(); a != end; ++a) {
        const int i = match.Next(std::string_view(a->name, a->nameSize), padded);
        if (i >= 0 && seen.Mark(i))
            fn(i, *a);
    }
    return seen;
}

} // namespace Zqo
