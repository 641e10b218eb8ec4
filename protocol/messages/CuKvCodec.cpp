#include "protocol/messages/CuKvCodec.h"

#include <cstring>
#include <string>

#include "qbx/DPrintLog.h"

namespace CuKvCodec {

namespace {

bool isTrimmed(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\b' || c == '\f';
}

bool holdsReserved(const CuField& f, const std::string& v)
{
    if (f.kind != CuKind::Text && f.kind != CuKind::Str)
        return false;
    const char* bad = (f.flags & CuRawText) ? "&" : "&=\r\n";
    return v.find_first_of(bad) != std::string::npos;
}

bool isEmptyText(const CuField& f)
{
    if (f.kind == CuKind::Text)
        return ((const char*)f.ptr)[0] == 0;
    if (f.kind == CuKind::Str)
        return ((const std::string*)f.ptr)->empty();
    return false;
}

// One pair: its scratch is the pair width; key=value is cut within it and a
// separator behind it survives the cut.
void pair(const char* key, const std::string& value, bool last, size_t width, std::string& out)
{
    if (width < 2)
        return;
    size_t room = width - 1 - (last ? 0 : 1);
    std::string p = std::string(key) + "=" + value;
    if (p.size() > room)
        p.resize(room);
    out += p;
    if (!last)
        out += '&';
}

} // namespace

char* trim(char* s)
{
    if (!s)
        return s;
    size_t n = strlen(s);
    while (n && isTrimmed(s[n - 1]))
        s[--n] = 0;
    size_t b = 0;
    while (s[b] && isTrimmed(s[b]))
        ++b;
    if (b)
        memmove(s, s + b, n - b + 1);
    return s;
}

int write(const CuFieldSet& fs, size_t pairWidth, char* body, size_t size)
{
    if (!body || size == 0)
        return -1;
    memset(body, 0, size);
    size_t last = fs.size();
    for (size_t i = 0; i < fs.size(); ++i)
        if (!((fs[i].flags & CuOmitEmpty) && isEmptyText(fs[i])))
            last = i;
    std::string out;
    for (size_t i = 0; i < fs.size(); ++i) {
        const CuField& f = fs[i];
        if ((f.flags & CuOmitEmpty) && isEmptyText(f))
            continue;
        std::string v = fs.format(f);
        if (holdsReserved(f, v)) {
            QBX_ERROR("messages", "value of key %s holds a reserved character, body not written", f.key);
            return -1;
        }
        pair(f.key, v, i == last, pairWidth, out);
    }
    size_t n = out.size() < size - 1 ? out.size() : size - 1;
    memcpy(body, out.data(), n);
    return (int)n;
}

void read(const char* body, size_t len, size_t readWidth, const CuFieldSet& fs)
{
    if (!body || readWidth < 2)
        return;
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
            char* value = trim(eq + 1);
            if (const CuField* f = fs.find(key))
                CuFieldSet::assign(*f, value);
        }
        if (lastPair)
            break;
        pos += pairLen + 1;
    }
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
}

} // namespace CuKvCodec
