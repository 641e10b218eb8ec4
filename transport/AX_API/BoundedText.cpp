#include "transport/AX_API/BoundedText.h"

#include <cstdio>
#include <cstring>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r' || c == '\b';
}

int CrlfIndex(const char* text)
{
    const char* p = strstr(text, "\r\n");
    return p ? static_cast<int>(p - text) : -1;
}

} // namespace

int IndexOfChar(const char* text, char c)
{
    const char* p = strchr(text, c);
    return p ? static_cast<int>(p - text) : -1;
}

int IndexOfNthChar(const char* text, char c, int n)
{
    if (n <= 0 || c == 0)
        return -1;
    for (int i = 0; text[i]; ++i)
        if (text[i] == c && --n == 0)
            return i;
    return -1;
}

int IndexOfString(const char* text, const char* pattern)
{
    const char* p = strstr(text, pattern);
    return p ? static_cast<int>(p - text) : -1;
}

int IndexOfNthString(const char* text, int n, const char* pattern)
{
    const size_t length = strlen(pattern);
    if (length > strlen(text))
        return -3;
    if (n <= 0)
        return -static_cast<int>(length);
    const char* from = text;
    for (;;) {
        const char* p = strstr(from, pattern);
        if (!p)
            return -1;
        if (--n == 0)
            return static_cast<int>(p - text);
        from = p + (length ? length : 1);
        if (p[0] == 0)
            return -1;
    }
}

int ToUpperAscii(char* text)
{
    int i = 0;
    for (; text[i]; ++i)
        if (text[i] >= 'a' && text[i] <= 'z')
            text[i] = static_cast<char>(text[i] - 32);
    return i;
}

int ToLowerAscii(char* text)
{
    int i = 0;
    for (; text[i]; ++i)
        if (text[i] >= 'A' && text[i] <= 'Z')
            text[i] = static_cast<char>(text[i] + 32);
    return i;
}

int32_t ParseDecimal(const char* text)
{
    const size_t length = strlen(text);
    if (length == 0)
        return 0;
    uint32_t multiplier = 1;
    for (size_t i = 1; i < length; ++i)
        multiplier *= 10u;
    uint32_t sum = 0;
    for (size_t i = 0; i < length; ++i) {
        sum += multiplier * static_cast<uint32_t>(static_cast<int32_t>(static_cast<signed char>(text[i])) - 48);
        multiplier = static_cast<uint32_t>(static_cast<int32_t>(multiplier) / 10);
    }
    return static_cast<int32_t>(sum);
}

char* TrimSpace(char* text)
{
    size_t end = strlen(text);
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    text[end] = 0;
    if (end == 0)
        return text;
    size_t start = 0;
    while (IsBlank(text[start]))
        ++start;
    if (start > 0)
        memmove(text, text + start, end - start + 1);
    return text;
}

size_t BoundedCopy(size_t capacity, const char* text, char* destination)
{
    if (!destination)
        return 0;
    if (!text) {
        if (capacity >= 1)
            destination[0] = 0;
        return 0;
    }
    if (capacity == 0)
        return 0;
    size_t i = 0;
    for (; i < capacity - 1; ++i) {
        destination[i] = text[i];
        if (text[i] == 0)
            return i;
    }
    destination[i] = 0;
    return i;
}

size_t BoundedCopyN(size_t count, size_t capacity, const char* text, char* destination)
{
    if (capacity > count)
        capacity = count + 1;
    return BoundedCopy(capacity, text, destination);
}

char* CopyPrefixTo(size_t count, const char* text, size_t capacity, char* destination)
{
    BoundedCopyN(count, capacity, text, destination);
    return destination;
}

size_t BoundedAppend(size_t capacity, char* destination, const char* text)
{
    if (!destination || !text || capacity == 0)
        return 0;
    if (capacity == 1) {
        destination[0] = 0;
        return 0;
    }
    const void* end = memchr(destination, 0, capacity - 1);
    if (!end) {
        destination[capacity - 1] = 0;
        return 0;
    }
    size_t at = static_cast<const char*>(end) - destination;
    size_t copied = 0;
    while (at < capacity - 1 && text[copied])
        destination[at++] = text[copied++];
    destination[at] = 0;
    return copied;
}

int BoundedFormat(char* destination, int size, const char* format, ...)
{
    if (size <= 0 || !destination)
        return -1;
    va_list ap;
    va_start(ap, format);
    const int n = vsnprintf(destination, static_cast<size_t>(size), format, ap);
    va_end(ap);
    if (n < 0 || n > size - 1) {
        destination[size - 1] = 0;
        return size - 1;
    }
    return n;
}

int CopyUntilCharOrCrlf(char separator, size_t capacity, const char* text, char* destination)
{
    const int s = IndexOfChar(text, separator);
    const int c = CrlfIndex(text);
    size_t length = strlen(text);
    if (c >= 0 && s >= 0)
        length = static_cast<size_t>(s < c ? s : c);
    else if (c > 0)
        length = static_cast<size_t>(c);
    BoundedCopyN(length, capacity, text, destination);
    return 0;
}

int CopyNthField(char separator, const char* text, int n, char* destination, size_t capacity)
{
    const char* start = text;
    if (n > 1) {
        int seen = 0;
        for (const char* p = text; *p; ++p) {
            if (*p == separator && ++seen == n - 1) {
                start = p + 1;
                break;
            }
        }
    }
    return CopyUntilCharOrCrlf(separator, capacity, start, destination);
}

int CopyAfterChar(char c, const char* text, char* destination, size_t capacity)
{
    const int at = IndexOfChar(text, c);
    if (at < 0)
        return 0;
    const char* rest = text + at + 1;
    BoundedCopyN(strlen(rest), capacity, rest, destination);
    return 0;
}

int CopyUntilColon(const char* text, char* destination)
{
    const int at = IndexOfChar(text, ':');
    if (at >= 0)
        BoundedCopyN(static_cast<size_t>(at), 128, text, destination);
    return 0;
}

int CopyHeaderBlock(const char* text, char* destination, size_t capacity)
{
    const int at = IndexOfString(text, "\r\n\r\n");
    if (at <= 0)
        return -1;
    BoundedCopyN(static_cast<size_t>(at) + 4, capacity, text, destination);
    return 0;
}
