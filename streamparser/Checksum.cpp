#include "streamparser/Checksum.h"

namespace {
struct CrcTable {
    uint32_t v[256];
    CrcTable()
    {
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            v[i] = c;
        }
    }
};
}  // namespace

uint32_t Crc32(const uint8_t* data, int length)
{
    static const CrcTable table;
    uint32_t c = 0xFFFFFFFFu;
    if (data)
        for (int i = 0; i < length; ++i)
            c = table.v[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

uint32_t WordSum32(const uint8_t* data, int length)
{
    uint32_t sum = 0;
    if (!data)
        return 0;
    int i = 0;
    for (; i + 4 <= length; i += 4)
        sum +=
            uint32_t(data[i]) | uint32_t(data[i + 1]) << 8 | uint32_t(data[i + 2]) << 16 | uint32_t(data[i + 3]) << 24;
    uint32_t tail = 0;
    for (int k = 0; i + k < length; ++k)
        tail |= uint32_t(data[i + k]) << (8 * k);
    return sum + tail;
}

uint32_t ByteSum8(const uint8_t* data, int length)
{
    uint32_t sum = 0;
    if (data)
        for (int i = 0; i < length; ++i)
            sum += data[i];
    return sum & 0xFF;
}

uint32_t Xor8(const uint8_t* data, int length)
{
    if (!data || length < 2)
        return 0;
    uint32_t x = 0;
    for (int i = 0; i < length; ++i)
        x ^= data[i];
    return x;
}
