#include "components/picaccess/SanitizeFileName.h"

#include <cstring>

namespace Wyn {

std::string CutUtf8(const std::string& text, size_t maxBytes)
{
    if (text.size() <= maxBytes)
        return text;
    size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

std::string SanitizeFileName(const std::string& input)
{
    std::string out = input;
    for (char bad : {'\\', '/', ':', '*', '?', '"', '<', '>', '|'})
        for (char& c : out)
            if (c == bad)
                c = '_';
    return CutUtf8(out, kFileNameMax);
}

int SanitizeFileName(const char* input, char* out, size_t outSize)
{
    if (!input || !out || outSize == 0)
        return -1;
    const std::string clean = CutUtf8(SanitizeFileName(std::string(input)), outSize - 1);
    std::memcpy(out, clean.data(), clean.size());
    out[clean.size()] = '\0';
    return 0;
}

} // namespace Wyn
