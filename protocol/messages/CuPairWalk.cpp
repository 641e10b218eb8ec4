#include "protocol/messages/CuPairWalk.h"

#include <cstring>

#include "protocol/messages/CuKvCodec.h"

namespace CuPairWalk {

void walk(char* text, size_t length, int maxPairs, const Visit& visit)
{
    if (!text)
        return;
    size_t pos = 0;
    for (int i = 1; i <= maxPairs && pos < length; ++i) {
        char* piece = text + pos;
        size_t rest = length - pos;
        size_t n = rest;
        bool last = true;
        if (i < maxPairs && piece[0] != '&') {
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
