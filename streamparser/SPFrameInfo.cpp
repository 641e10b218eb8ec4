#include "streamparser/SPFrameInfo.h"

int WaveTagToEncodeType(int tag)
{
    switch (tag) {
    case 1: return SP_ENC_PCM16;
    case 2: return SP_ENC_ADPCM;
    case 6: return SP_ENC_G711A;
    case 7: return SP_ENC_WAVE_MULAW;
    case 20: return SP_ENC_WAVE_G723;
    case 64: return SP_ENC_CODEC11;
    case 68: return SP_ENC_WAVE_TAG68;
    case 85: return SP_ENC_MP3;
    case 176: return SP_ENC_AAC;
    case 384: return SP_ENC_AAC;
    case 16897: return SP_ENC_WAVE_TAG16897;
    default: return 0;
    }
}

int IsG711Name(const char* text, int length)
{
    if (!text || length < 4)
        return 0;
    if ((text[0] == 'G' || text[0] == 'g') && text[1] == '7' && text[2] == '1' && text[3] == '1')
        return SP_ENC_G711A;
    return 0;
}

uint32_t ByteSwap32(uint32_t v) { return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24); }

uint16_t ByteSwap16(uint16_t v) { return static_cast<uint16_t>((v >> 8) | (v << 8)); }
