#include "qbx/DIniText.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

namespace qbx {

bool DIniText::HoldsSerialisedValue(const char* bytes, size_t size)
{
    if (!bytes)
        return false;
    std::string kept, skipped;
    kept.reserve(size);
    skipped.reserve(size);
    const auto add = [&](char c) {
        kept += c;
        skipped += c;
    };
    for (size_t i = 0; i < size; ++i) {
        const char c = bytes[i];
        if (c == '"')
            continue;
        if (c != '\\' || i + 1 == size) {
            add(c);
            continue;
        }
        const char next = bytes[++i];
        const bool hex = next == 'x';
        if (hex || (next >= '0' && next <= '7')) {
            // A character by its code, of as many digits as follow.
            unsigned code = hex ? 0 : unsigned(next - '0');
            int digits = hex ? 0 : 1;
            for (; i + 1 < size; ++i, ++digits) {
                const char d = bytes[i + 1];
                int digit = -1;
                if (d >= '0' && d <= (hex ? '9' : '7'))
                    digit = d - '0';
                else if (hex && std::isxdigit(static_cast<unsigned char>(d)))
                    digit = std::tolower(static_cast<unsigned char>(d)) - 'a' + 10;
                if (digit < 0)
                    break;
                code = std::min(code * (hex ? 16 : 8) + unsigned(digit), 0x110000u);
            }
            // "\x" with no digit stands for nothing: what follows is read as it is.
            if (digits > 0)
                add(code < 0x80 ? char(code) : '\x01');
        } else if (next == '\r' || next == '\n') {
            // A line carried on, over \r\n or \n\r too.
            if (i + 1 < size && (bytes[i + 1] == '\r' || bytes[i + 1] == '\n') && bytes[i + 1] != next)
                ++i;
        } else if (next != '\0' && std::strchr("abfnrtv", next)) {
            add('\x01'); // a control character
        } else if (next != '\0' && std::strchr("\"?'\\", next)) {
            add(next);
        } else {
            kept += next;
        }
    }
    return NamesSerialisedData(kept) || NamesSerialisedData(skipped);
}

bool DIniText::NamesSerialisedData(const std::string& text)
{
    for (const char* word : {"@Variant(", "@DateTime("})
        if (text.find(word) != std::string::npos)
            return true;
    return false;
}

} // namespace qbx
