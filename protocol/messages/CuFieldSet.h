#pragma once
// A list of the wire fields of one client-unit message: key (or element)
// name, value type, where the value lives and its width. A message class
// describes itself by filling a CuFieldSet in its bind(); the key=value and
// XML codecs (CuKvCodec, CuXmlCodec) then write and read every field from it.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

enum class CuKind : uint8_t {
    U8,
    I8, // signed 8-bit, written "%u" after widening with its sign, read keeping the low 8 bits
    U16,
    U32, // unsigned, "%u", read by strtoul of a 32-bit unsigned long: saturating at 4294967295
    I16, // signed 16-bit, written "%u" after widening with its sign
    I32, // signed 32-bit, "%d" (read by strtoul, so "-1" stays -1)
    U64,
    I64,     // "%I64u" (unsigned decimal) and "%lld"
    F32,     // "%f", read by strtod
    Bool,    // "%u" 0 or 1; any non-zero number reads as true
    Text,    // char[width]: at most width-1 characters, always terminated
    Str,     // growable std::string
    Flags32, // uint8_t[32] carried as one unsigned 32-bit, bit i = flag i
    I32List  // std::vector<int32_t> written as "%d," items
};

// Field flags.
enum : uint8_t {
    CuRequired = 1,  // XML readers and key=value answers: a missing element or pair fails the decode
    CuOmitEmpty = 2, // key=value writer: the pair is left out when the text is empty
    CuTailText = 8,  // key=value reader (Str): the value runs to the body's end, '&' included,
                     // untrimmed, and ends the reading; the writer puts the field last as it is
    CuDocText = 16,  // key=value reader: a document's line ends at the value's end are kept
};

struct CuField {
    const char* key;
    CuKind kind;
    void* ptr;
    uint32_t width; // Text: the array size
    uint8_t flags;
};

class CuFieldSet {
public:
    static constexpr size_t kMax = 64;

    void add(const char* key, uint8_t& v, uint8_t f = 0) { push(key, CuKind::U8, &v, 0, f); }
    void add(const char* key, int8_t& v, uint8_t f = 0) { push(key, CuKind::I8, &v, 0, f); }
    void add(const char* key, uint16_t& v, uint8_t f = 0) { push(key, CuKind::U16, &v, 0, f); }
    void add(const char* key, uint32_t& v, uint8_t f = 0) { push(key, CuKind::U32, &v, 0, f); }
    void add(const char* key, int16_t& v, uint8_t f = 0) { push(key, CuKind::I16, &v, 0, f); }
    void add(const char* key, int32_t& v, uint8_t f = 0) { push(key, CuKind::I32, &v, 0, f); }
    void add(const char* key, uint64_t& v, uint8_t f = 0) { push(key, CuKind::U64, &v, 0, f); }
    void add(const char* key, int64_t& v, uint8_t f = 0) { push(key, CuKind::I64, &v, 0, f); }
    void add(const char* key, float& v, uint8_t f = 0) { push(key, CuKind::F32, &v, 0, f); }
    void add(const char* key, bool& v, uint8_t f = 0) { push(key, CuKind::Bool, &v, 0, f); }
    void add(const char* key, std::string& v, uint8_t f = 0) { push(key, CuKind::Str, &v, 0, f); }
    void add(const char* key, std::vector<int32_t>& v, uint8_t f = 0) { push(key, CuKind::I32List, &v, 0, f); }
    template <size_t N>
    void add(const char* key, char (&t)[N], uint8_t f = 0)
    {
        push(key, CuKind::Text, t, N, f);
    }
    void flags32(const char* key, uint8_t (&flags)[32], uint8_t f = 0) { push(key, CuKind::Flags32, flags, 32, f); }
    // A text field held in a buffer the class does not own as an array (the base's useless text).
    void text(const char* key, char* buf, size_t width, uint8_t f = 0)
    {
        push(key, CuKind::Text, buf, (uint32_t)width, f);
    }

    size_t size() const { return m_n; }
    const CuField& operator[](size_t i) const { return m_f[i]; }
    const CuField* find(const char* key) const;

    // The field's value as wire text: numbers in their format, texts cut
    // within their width. Flags32 gives the packed number, I32List its items
    // (at most 1023 characters). Returns the text, which is either the field's
    // own or written into scratch (kScratch bytes); len gets its length.
    static const size_t kScratch = 1024;
    static const char* valueText(const CuField& f, char* scratch, size_t& len);
    static std::string format(const CuField& f);
    // Store a received value text into the field by its kind's conversion.
    static void assign(const CuField& f, const char* value);
    // The same, but a number is stored only when the whole text is one within
    // the field's range; otherwise the field keeps its value.
    static void assignWhole(const CuField& f, const char* value);

private:
    void push(const char* key, CuKind k, void* p, uint32_t w, uint8_t f);
    CuField m_f[kMax];
    size_t m_n = 0;
};

// Unsigned conversion of the C library: strtoul base 10 of a 32-bit unsigned
// long ("-1" gives 4294967295, a number past 4294967295 of either sign gives
// 4294967295, no digits give 0). The narrow kinds keep the low bits of it.
uint32_t cuToU32(const char* s);
uint64_t cuToU64(const char* s);
// Copy at most width-1 characters of src into dst (width bytes), zero-filled behind.
void cuCopyText(char* dst, size_t width, const char* src);
// Length of a text field, never looking past its width-1 characters.
size_t cuTextLen(const char* t, size_t width);
