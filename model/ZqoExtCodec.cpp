#include "model/ZqoExtCodec.h"

#include <cstdint>

namespace Zqo {

namespace {

const char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

struct DecodeTable {
    int8_t v[256];
    DecodeTable()
    {
        for (int i = 0; i < 256; ++i)
            v[i] = -1;
        for (int i = 0; i < 64; ++i)
            v[static_cast<unsigned char>(kDigits[i])] = static_cast<int8_t>(i);
    }
};

} // namespace

std::string ExtEncode(std::string_view data)
{
    std::string out;
    out.reserve((data.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= data.size(); i += 3) {
        uint32_t n = (uint8_t(data[i]) << 16) | (uint8_t(data[i + 1]) << 8) | uint8_t(data[i + 2]);
        out += kDigits[n >> 18];
        out += kDigits[(n >> 12) & 63];
        out += kDigits[(n >> 6) & 63];
        out += kDigits[n & 63];
    }
    size_t rest = data.size() - i;
    if (rest) {
        uint32_t n = uint8_t(data[i]) << 16;
        if (rest == 2)
            n |= uint8_t(data[i + 1]) << 8;
        out += kDigits[n >> 18];
        out += kDigits[(n >> 12) & 63];
        out += rest == 2 ? kDigits[(n >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string ExtDecode(std::string_view text)
{
    static const DecodeTable table;
    if (text.size() % 4 != 0)
        return std::string();
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (size_t i = 0; i < text.size(); i += 4) {
        int pad = 0;
        uint32_t n = 0;
        for (int k = 0; k < 4; ++k) {
            unsigned char c = static_cast<unsigned char>(text[i + k]);
            int d;
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                d = 0;
                ++pad;
            } else {
                d = pad ? -1 : table.v[c];
            }
            if (d < 0)
                return std::string();
            n = (n << 6) | uint32_t(d);
        }
        out += char(n >> 16);
        if (pad < 2)
            out += char((n >> 8) & 0xFF);
        if (pad < 1)
            out += char(n & 0xFF);
    }
    return out;
}

} // namespace Zqo
