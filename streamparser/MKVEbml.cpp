#include "streamparser/MKVEbml.h"

namespace {
int LeadingZeros(uint8_t b)
{
    int n = 0;
    for (uint8_t m = 0x80; m && !(b & m); m >>= 1)
        ++n;
    return n;
}
}  // namespace

uint32_t EbmlUint(const uint8_t* p, uint64_t n)
{
    uint32_t v = 0;
    for (uint64_t i = 0; i < n; ++i)
        v = v << 8 | p[i];
    return v;
}

double EbmlFloat(const uint8_t* p, uint64_t n)
{
    if (n == 4) {
        uint32_t bits = EbmlUint(p, 4);
        float f;
        std::memcpy(&f, &bits, 4);
        return f;
    }
    if (n == 8) {
        uint64_t bits = 0;
        for (int i = 0; i < 8; ++i)
            bits = bits << 8 | p[i];
        double d;
        std::memcpy(&d, &bits, 8);
        return d;
    }
    return 0;
}

bool ReadEbmlVint(const uint8_t* p, int64_t available, uint64_t& value, int& length)
{
    if (available < 1 || p[0] == 0)
        return false;
    length = LeadingZeros(p[0]) + 1;
    if (length > available)
        return false;
    value = p[0] & (0xFF >> length);
    for (int i = 1; i < length; ++i)
        value = value << 8 | p[i];
    return true;
}

bool ReadEbmlHead(const uint8_t* p, int64_t available, EbmlHead& head)
{
    if (!p || available < 2 || p[0] == 0)
        return false;
    head.idLength = LeadingZeros(p[0]) + 1;
    if (head.idLength > 4 || head.idLength >= available)
        return false;
    head.id = EbmlUint(p, static_cast<uint64_t>(head.idLength));
    return ReadEbmlVint(p + head.idLength, available - head.idLength, head.size, head.sizeLength);
}
