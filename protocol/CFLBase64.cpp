#include "protocol/CFLBase64.h"

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+-";

int valueOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '-')
        return 63;
    if (c == '=')
        return 0;
    return -1;
}

} // namespace

void base64EncodeBlock(const unsigned char in[3], char out[4])
{
    out[0] = kAlphabet[in[0] >> 2];
    out[1] = kAlphabet[((in[0] << 4) & 63) | (in[1] >> 4)];
    out[2] = kAlphabet[((in[1] << 2) & 63) | (in[2] >> 6)];
    out[3] = kAlphabet[in[2] & 63];
}

bool base64DecodeBlock(const char in[4], unsigned char out[3])
{
    int v[4];
    for (int i = 0; i < 4; ++i) {
        v[i] = valueOf(in[i]);
        if (v[i] < 0)
            return false;
    }
    out[0] = static_cast<unsigned char>((v[0] << 2) | (v[1] >> 4));
    out[1] = static_cast<unsigned char>((v[1] << 4) | (v[2] >> 2));
    out[2] = static_cast<unsigned char>((v[2] << 6) | v[3]);
    return true;
}

std::string base64Encode(const void* data, size_t length)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    std::string out;
    if (!p)
        return out;
    out.reserve((length + 2) / 3 * 4);
    size_t i = 0;
    char block[4];
    for (; i + 3 <= length; i += 3) {
        base64EncodeBlock(p + i, block);
        out.append(block, 4);
    }
    size_t rest = length - i;
    if (rest) {
        unsigned char tail[3] = {p[i], static_cast<unsigned char>(rest == 2 ? p[i + 1] : 0), 0};
        base64EncodeBlock(tail, block);
        out.append(block, rest + 1);
        out.append(3 - rest, '=');
    }
    return out;
}

std::string base64EncodeText(const std::string& text)
{
    return base64Encode(text.data(), text.size());
}

size_t base64DecodedSize(const char* text, size_t textLength)
{
    if (!text || textLength % 4)
        return 0;
    size_t n = textLength / 4 * 3;
    if (textLength && text[textLength - 1] == '=') {
        --n;
        if (text[textLength - 2] == '=')
            --n;
    }
    return n;
}

int base64DecodeTo(const char* text, size_t textLength, char* buffer, size_t bufferSize)
{
    if (!text || textLength % 4)
        return 0;
    size_t n = base64DecodedSize(text, textLength);
    if (n > bufferSize || !buffer)
        return -1;
    size_t w = 0;
    unsigned char out[3];
    for (size_t i = 0; i < textLength; i += 4) {
        if (!base64DecodeBlock(text + i, out))
            return -1;
        for (int k = 0; k < 3 && w < n; ++k)
            buffer[w++] = static_cast<char>(out[k]);
    }
    return static_cast<int>(n);
}

std::string base64Decode(const std::string& text)
{
    std::string out(base64DecodedSize(text.data(), text.size()), '\0');
    int n = base64DecodeTo(text.data(), text.size(), &out[0], out.size());
    if (n <= 0)
        return std::string();
    out.resize(static_cast<size_t>(n));
    return out;
}
