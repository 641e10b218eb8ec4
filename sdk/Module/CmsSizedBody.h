#pragma once
// The sized XML bodies ("size=N&xml=TEXT") of the central server's file and
// area answers.
#include <cstring>
#include <string>

namespace Pavo {

// Whether the body has its "size" pair: a text, even an empty one, comes with
// it; a body without it (garbled, or left out) holds no text.
inline bool CmsHasSizePair(const char* body, int length)
{
    if (!body || length <= 0)
        return false;
    const std::string text(body, strnlen(body, size_t(length)));
    size_t pos = 0;
    while (pos <= text.size()) {
        const size_t amp = text.find('&', pos);
        const std::string pair = text.substr(pos, amp == std::string::npos ? std::string::npos : amp - pos);
        const size_t eq = pair.find('=');
        if (eq != std::string::npos) {
            const std::string key = pair.substr(0, eq);
            const size_t b = key.find_first_not_of(" \t\r\n");
            if (b != std::string::npos && key.substr(b, key.find_last_not_of(" \t\r\n") - b + 1) == "size")
                return true;
        }
        if (amp == std::string::npos)
            break;
        pos = amp + 1;
    }
    return false;
}

} // namespace Pavo
