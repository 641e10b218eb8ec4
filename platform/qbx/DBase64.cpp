#include "qbx/DBase64.h"
#include "qbx/DPrintLog.h"

#include <cstdint>

namespace qbx {

namespace {

const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int value(unsigned char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '+')
        return 62;
    if (c == '/')
        return 63;
    return -1;
}

bool skipped(char c)
{
    return c == '\r' || c == '\n' || c == ' ' || c == '\t';
}

// Decodes into out (may be null to only count); -1 on bad input.
long decode(const char* src, size_t len, unsigned char* out, size_t outSize)
{
    uint32_t acc = 0;
    int bits = 0;
    size_t n = 0;
    int pad = 0;
    size_t symbols = 0;
    for (size_t i = 0; i < len; ++i) {
        char c = src[i];
        if (skipped(c))
            continue;
        if (c == '=') {
            ++pad;
            ++symbols;
            continue;
        }
        if (pad)
            return -1; // data after padding
        int v = value(static_cast<unsigned char>(c));
        if (v < 0)
            return -1;
        ++symbols;
        acc = (acc << 6) | static_cast<uint32_t>(v);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            if (out) {
                if (n >= outSize)
                    return -1;
                out[n] = static_cast<unsigned char>(acc >> bits);
            }
            ++n;
        }
    }
    if (pad > 2 || (pad && symbols % 4 != 0))
        return -1;
    if (symbols % 4 == 1)
        return -1; // a lone symbol cannot carry a byte
    return static_cast<long>(n);
}

} // namespace

int DBase64::Encode(const void* src, size_t len, char* dst, size_t dstSize)
{
    if ((!src && len) || !dst || dstSize < EncodedSize(len)) {
        QBX_ERROR("qbx", "Base64 encode: bad arguments (len %zu, size %zu)", len, dstSize);
        if (dst && dstSize)
            dst[0] = '\0';
        return -1;
    }
    const unsigned char* p = static_cast<const unsigned char*>(src);
    size_t o = 0;
    size_t i = 0;
    for (; i + 3 <= len; i += 3) {
        uint32_t v = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
        dst[o++] = kAlphabet[v >> 18];
        dst[o++] = kAlphabet[(v >> 12) & 63];
        dst[o++] = kAlphabet[(v >> 6) & 63];
        dst[o++] = kAlphabet[v & 63];
    }
    if (len - i == 1) {
        uint32_t v = p[i] << 16;
        dst[o++] = kAlphabet[v >> 18];
        dst[o++] = kAlphabet[(v >> 12) & 63];
        dst[o++] = '=';
        dst[o++] = '=';
    } else if (len - i == 2) {
        uint32_t v = (p[i] << 16) | (p[i + 1] << 8);
        dst[o++] = kAlphabet[v >> 18];
        dst[o++] = kAlphabet[(v >> 12) & 63];
        dst[o++] = kAlphabet[(v >> 6) & 63];
        dst[o++] = '=';
    }
    dst[o] = '\0';
    return static_cast<int>(o);
}

std::string DBase64::Encode(const void* src, size_t len)
{
    std::string out(EncodedSize(len), '\0');
    int n = Encode(src, len, &out[0], out.size());
    out.resize(n > 0 ? static_cast<size_t>(n) : 0);
    return out;
}

int DBase64::Decode(const char* src, size_t len, void* dst, size_t dstSize)
{
    if ((!src && len) || (!dst && dstSize)) {
        QBX_ERROR("qbx", "Base64 decode: bad arguments");
        return -1;
    }
    long n = decode(src, len, static_cast<unsigned char*>(dst), dst ? dstSize : 0);
    if (n < 0)
        QBX_ERROR("qbx", "Base64 decode: bad input or destination too small (len %zu, size %zu)", len, dstSize);
    return static_cast<int>(n);
}

bool DBase64::Decode(const char* src, size_t len, std::string& out)
{
    out.clear();
    if (!src && len)
        return false;
    long n = decode(src, len, nullptr, 0);
    if (n < 0) {
        QBX_ERROR("qbx", "Base64 decode: bad input (len %zu)", len);
        return false;
    }
    out.resize(static_cast<size_t>(n));
    decode(src, len, reinterpret_cast<unsigned char*>(&out[0]), out.size());
    return true;
}

} // namespace qbx
