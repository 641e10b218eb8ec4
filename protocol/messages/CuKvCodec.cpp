#include "protocol/messages/CuKvCodec.h"

#include <cstring>
#include <string>

#include "protocol/ProtocolText.h"
#include "qbx/DPrintLog.h"

namespace CuKvCodec {

namespace {

// A reader splits a pair at its first '=' and pairs only at '&': only '&' would change the pairs.
bool holdsReserved(const CuField& f, const char* v, size_t len)
{
    return (f.kind == CuKind::Text || f.kind == CuKind::Str) && memchr(v, '&', len) != nullptr;
}

bool isEmptyText(const CuField& f)
{
    if (f.kind == CuKind::Text)
        return ((const char*)f.ptr)[0] == 0;
    if (f.kind == CuKind::Str)
        return ((const std::string*)f.ptr)->empty();
    return false;
}

// Appends n bytes to the body text, bounded by the body's size.
void append(char* body, size_t size, size_t& used, const char* t, size_t n)
{
    if (used + 1 >= size)
        return;
    if (n > size - 1 - used)
        n = size - 1 - used;
    memcpy(body + used, t, n);
    used += n;
}

// As trim, but the end is cut back only to the last CR or LF: the last line
// of a document keeps its line end.
char* trimKeepingLineEnds(char* s)
{
    const char* begin = s;
    const char* end = s + strlen(s);
    while (begin < end && protocol_text::isTrimChar(*begin))
        ++begin;
    while (end > begin && protocol_text::isTrimChar(end[-1]) && end[-1] != '\n' && end[-1] != '\r')
        --end;
    size_t n = (size_t)(end - begin);
    memmove(s, begin, n);
    s[n] = 0;
    return s;
}

} // namespace

char* trim(char* s)
{
    if (!s)
        return s;
    const char* begin = s;
    const char* end = s + strlen(s);
    protocol_text::trimRange(begin, end);
    size_t n = (size_t)(end - begin);
    memmove(s, begin, n);
    s[n] = 0;
    return s;
}

int write(const CuFieldSet& fs, size_t pairWidth, char* body, size_t size)
{
    if (!body || size == 0)
        return -1;
    memset(body, 0, size);
    if (pairWidth < 2)
        return 0;
    size_t last = fs.size();
    for (size_t i = 0; i < fs.size(); ++i)
        if (!((fs[i].flags & CuOmitEmpty) && isEmptyText(fs[i])))
            last = i;
    size_t used = 0;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if ((f.flags & CuOmitEmpty) && isEmptyText(f))
            continue;
        char scratch[CuFieldSet::kScratch];
        size_t len = 0;
        const char* v = CuFieldSet::valueText(f, scratch, len);
        if (holdsReserved(f, v, len)) {
            QBX_ERROR("messages", "value of key %s holds '&', body not written", f.key);
            memset(body, 0, size);
            return -1;
        }
        // The pair is cut within its width; a separator behind it survives the cut.
        bool isLast = i == last;
        size_t room = pairWidth - 1 - (isLast ? 0 : 1);
        size_t keyLen = strlen(f.key);
        size_t k = keyLen < room ? keyLen : room;
        append(body, size, used, f.key, k);
        room -= k;
        if (room) {
            append(body, size, used, "=", 1);
            --room;
        }
        size_t n = len < room ? len : room;
        // A value cut by the width ends as the reader's trimming leaves it.
        if (n < len)
            while (n > 0 && protocol_text::isTrimChar(v[n - 1]))
                --n;
        append(body, size, used, v, n);
        if (!isLast)
            append(body, size, used, "&", 1);
    }
    return (int)used;
}

bool append(const CuFieldSet& fs, std::string& out)
{
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        char scratch[CuFieldSet::kScratch];
        size_t len = 0;
        const char* v = CuFieldSet::valueText(f, scratch, len);
        if (holdsReserved(f, v, len))
            return false;
        out.append(f.key).append(1, '=').append(v, len).append(1, '&');
    }
    return true;
}

void assignValue(const CuField& f, char* value, Numbers numbers)
{
    value = (f.flags & CuDocText) ? trimKeepingLineEnds(value) : trim(value);
    if (numbers == Numbers::Whole)
        CuFieldSet::assignWhole(f, value);
    else
        CuFieldSet::assign(f, value);
    // A text cut to its field ends as a trimmed value does.
    if (f.kind == CuKind::Text && !(f.flags & CuDocText))
        trim((char*)f.ptr);
}

bool read(const char* body, size_t len, size_t readWidth, const CuFieldSet& fs, Numbers numbers)
{
    if (!body || readWidth < 2)
        return false;
    // Stack scratch for the usual widths; a wider one (a separate body read
    // whole) goes to the heap.
    char stackScratch[8192];
    std::string heapScratch;
    char* scratch = stackScratch;
    if (readWidth > sizeof stackScratch) {
        heapScratch.resize(readWidth);
        scratch = &heapScratch[0];
    }
    size_t cap = readWidth - 1;
    size_t pos = 0;
    for (;;) {
        const char* rest = body + pos;
        size_t restLen = len - pos;
        const char* amp = (const char*)memchr(rest, '&', restLen);
        bool lastPair = !amp || amp == rest;
        size_t pairLen = lastPair ? restLen : (size_t)(amp - rest);
        size_t n = pairLen < cap ? pairLen : cap;
        memcpy(scratch, rest, n);
        scratch[n] = 0;
        char* eq = strchr(scratch, '=');
        if (eq) {
            *eq = 0;
            char* key = trim(scratch);
            const CuField* f = fs.find(key);
            if (f && f->kind == CuKind::Str && (f->flags & CuTailText)) {
                const char* tail = rest + (eq - scratch) + 1;
                ((std::string*)f->ptr)->assign(tail, (size_t)(body + len - tail));
                return true;
            }
            if (f)
                assignValue(*f, eq + 1, numbers);
        }
        if (lastPair)
            break;
        pos += pairLen + 1;
    }
    return false;
}

void search(const char* body, size_t len, const CuField& f)
{
    if (!body)
        return;
    std::string text(body, strnlen(body, len));
    if (text.find(f.key) == std::string::npos)
        return;
    char scratch[64] = {0};
    size_t eq = text.find('=');
    if (eq != std::string::npos) {
        std::string v = text.substr(eq + 1, sizeof scratch - 1);
        memcpy(scratch, v.data(), v.size());
    }
    CuFieldSet::assign(f, trim(scratch));
    // A text cut to its field ends as a trimmed value does.
    if (f.kind == CuKind::Text)
        trim((char*)f.ptr);
}

} // namespace CuKvCodec
