#include "components/Task/TVWallText.h"

#include <cstring>

namespace Wyn {

namespace {

size_t CutLength(const char* text, size_t length, size_t maxBytes)
{
    if (length <= maxBytes)
        return length;
    size_t n = maxBytes;
    // Step back over continuation bytes so that the cut falls before a lead byte.
    while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
        --n;
    return n;
}

} // namespace

std::string TVWallCutText(const std::string& text, size_t maxBytes)
{
    return text.substr(0, CutLength(text.data(), text.size(), maxBytes));
}

void TVWallCutInPlace(std::string& text, size_t maxBytes)
{
    text.resize(CutLength(text.data(), text.size(), maxBytes));
}

void TVWallCopyField(char* dst, size_t size, const char* src)
{
    if (!dst || size == 0)
        return;
    if (!src) {
        dst[0] = '\0';
        return;
    }
    TVWallCopyField(dst, size, src, std::strlen(src));
}

void TVWallCopyField(char* dst, size_t size, const char* src, size_t length)
{
    if (!dst || size == 0)
        return;
    const size_t n = src ? CutLength(src, length, size - 1) : 0;
    if (n > 0)
        std::memmove(dst, src, n);
    dst[n] = '\0';
}

} // namespace Wyn
