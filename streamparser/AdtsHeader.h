#pragma once
// 7-byte ADTS header (MPEG-2 AAC syntax, no CRC, one raw data block).
#include <cstdint>

// profile 1 is AAC LC; frameLength counts the header's 7 bytes.
void WriteAdtsHeader(uint8_t out[7], int profile, int freqIndex, int channels, int frameLength);
