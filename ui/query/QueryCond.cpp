#include "ui/query/QueryCond.h"

#include <cstring>

namespace Wyn {

void CopyUtf8Cut(const std::string& text, char* out, size_t size)
{
    if (!out || size == 0)
        return;
    size_t n = text.size() < size - 1 ? text.size() : size - 1;
    // Step back over continuation bytes so no character is cut in half.
    if (n < text.size())
        while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80)
            --n;
    memcpy(out, text.data(), n);
    out[n] = '\0';
}

} // namespace Wyn
