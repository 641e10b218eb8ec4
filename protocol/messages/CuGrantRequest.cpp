#include "protocol/messages/CuGrantRequest.h"

std::string cuGrantChannelText(const uint8_t* flags, size_t n)
{
    size_t end = 0;
    for (size_t i = 0; i < n; ++i)
        if (flags[i])
            end = i + 1;
    if (end == 0)
        return "0";
    std::string t(end, '0');
    for (size_t i = 0; i < end; ++i)
        if (flags[i])
            t[i] = '1';
    return t;
}

void cuGrantReadChannelText(const std::string& text, uint8_t* flags, size_t n)
{
    for (size_t i = 0; i < text.size() && i < n; ++i)
        flags[i] = text[i] == '0' ? 0 : 1;
}
