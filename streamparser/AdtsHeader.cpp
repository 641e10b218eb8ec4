#include "streamparser/AdtsHeader.h"

void WriteAdtsHeader(uint8_t out[7], int profile, int freqIndex, int channels, int frameLength)
{
    const unsigned len = static_cast<unsigned>(frameLength) & 0x1FFF;
    out[0] = 0xFF;
    out[1] = 0xF1;  // ID 0, layer 0, protection absent
    out[2] = static_cast<uint8_t>((profile & 3) << 6 | (freqIndex & 0x0F) << 2 | (channels >> 2 & 1));
    out[3] = static_cast<uint8_t>((channels & 3) << 6 | (len >> 11 & 3));
    out[4] = static_cast<uint8_t>(len >> 3 & 0xFF);
    out[5] = static_cast<uint8_t>((len & 7) << 5 | 0x1F);
    out[6] = 0xFC;
}
