#include "protocol/messages/CuPairWalk.h"

#include <cstring>

#include "protocol/messages/CuKvCodec.h"

namespace CuPairWalk {

namespace {
// Bytes of the sized pair at piece (key, '=' and value), 0 when it is not one.
size_t sizedPair(const char* piece, size_t rest, const char* sizedKey, const SizeOf& sizeOf)
{
    if (!sizedKey)
        return 0;
    const size_t keyLen = strlen(sizedKey);
    if (rest <= keyLen || memcmp(piece, sizedKey, keyLen) != 0 || piece[keyLen] != '=')
        return 0;
    const long long size = sizeOf();
    if (size < 0 || (unsigned long long)size > rest - keyLen - 1)
        return 0;
    const size_t n = keyLen + 1 + (size_t)size;
    return n == rest || piece[n] == '&' ? n : 0;
}
} // namespace

void walk(char* text, size_t length, int maxPairs, const Visit& visit)
{
    walkSized(text, length, maxPairs, nullptr, nullptr, visit);
}

void walkSized(char* text, size_t length, int maxPairs, const char* sizedKey, const SizeOf& sizeOf, const Visit& visit)
{
    if (!text)
        return;
    size_t pos = 0;
    for (int i = 1; i <= maxPairs && pos < length; ++i) {
        char* piece = text + pos;
        size_t rest = length - pos;
        size_t n = rest;
        bool last = true;
        if (size_t sized = i < maxPairs ? sizedPair(piece, rest, sizedKey, sizeOf) : 0) {
            n = sized;
            last = n == rest;
            if (!last)
                piece[n] = 0;
        } else if (i < maxPairs && piece[0] != '&') {
            char* amp = (char*)memchr(piece, '&', rest);
            if (amp) {
                *amp = 0;
                n = (size_t)(amp - piece);
                last = false;
            }
        }
        char* eq = (char*)memchr(piece, '=', n);
        if (eq) {
            *eq = 0;
            const char* key = CuKvCodec::trim(piece);
            visit(key, eq + 1, n - (size_t)(eq + 1 - piece));
        }
        if (last)
            return;
        pos += n + 1;
    }
}

bool plainValue(const char* text)
{
    return !text || !strchr(text, '&');
}

} // namespace CuPairWalk
