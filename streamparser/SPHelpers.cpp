#include "streamparser/SPHelpers.h"

#include <cstdlib>
#include <cstring>
#include <new>

uint8_t* FrameCopyList::PushCopy(const uint8_t* data, int length)
{
    if (!data || length < 0)
        return nullptr;
    uint8_t* block = PushBlock(length);
    if (block && length > 0)
        std::memcpy(block, data, length);
    return block;
}

uint8_t* FrameCopyList::PushBlock(int length)
{
    if (length < 0)
        return nullptr;
    uint8_t* block = new (std::nothrow) uint8_t[length > 0 ? length : 1];
    if (!block)
        return nullptr;
    try {
        m_blocks.push_back(Block{block, false});
    } catch (...) {
        delete[] block;
        return nullptr;
    }
    return block;
}

bool FrameCopyList::AdoptMalloced(uint8_t* block)
{
    if (!block)
        return false;
    try {
        m_blocks.push_back(Block{block, true});
    } catch (...) {
        std::free(block);
        return false;
    }
    return true;
}

void FrameCopyList::FreeAll()
{
    for (const Block& b : m_blocks) {
        if (b.malloced)
            std::free(b.data);
        else
            delete[] b.data;
    }
    m_blocks.clear();
}

OwnedBytes::OwnedBytes(const OwnedBytes& o)
{
    if (o.m_data && o.m_length > 0) {
        m_data = new (std::nothrow) uint8_t[o.m_length];
        if (m_data) {
            std::memcpy(m_data, o.m_data, o.m_length);
            m_length = o.m_length;
        }
    }
}

OwnedBytes& OwnedBytes::operator=(const OwnedBytes& o)
{
    if (this != &o) {
        OwnedBytes copy(o);
        std::swap(m_data, copy.m_data);
        std::swap(m_length, copy.m_length);
    }
    return *this;
}

int OwnedBytes::Allocate(int n)
{
    delete[] m_data;
    m_data = nullptr;
    m_length = 0;
    if (n < 0)
        return SP_ERR_NULL_PARAM;
    m_data = new (std::nothrow) uint8_t[n > 0 ? n : 1];
    if (!m_data)
        return SP_ERR_NO_MEMORY;
    m_length = n;
    return 0;
}

int OwnedBytes::Set(const uint8_t* source, int n)
{
    if (!source || n < 0)
        return SP_ERR_NULL_PARAM;
    if (!m_data) {
        if (Allocate(n) != 0)
            return SP_ERR_NO_MEMORY;
    } else if (n > m_length) {
        return SP_ERR_NULL_PARAM;
    }
    if (n > 0)
        std::memcpy(m_data, source, n);
    m_length = n;
    return 0;
}

KeyFrameInfo::KeyFrameInfo() { std::memset(&m_info, 0, sizeof m_info); }

void KeyFrameInfo::CompleteOrRemember(SP_FRAME_INFO* info)
{
    if (!info)
        return;
    if (info->nType == SP_FRAME_VIDEO && info->nSubType == SP_VIDEO_I) {
        m_info = *info;
        return;
    }
    info->nEncodeType = m_info.nEncodeType;
    info->nFrameRate = m_info.nFrameRate;
    info->nWidth = m_info.nWidth;
    info->nHeight = m_info.nHeight;
    info->nInterlace = m_info.nInterlace;
    info->nCodecClass = m_info.nCodecClass;
}

int BitField16(uint16_t value, int first, int last)
{
    if (first < 0 || last > 16 || first >= last)
        return 0;
    return (value >> (16 - last)) & ((1 << (last - first)) - 1);
}

int BitField8(uint8_t value, int first, int last)
{
    if (first < 0 || last > 8 || first >= last)
        return 0;
    return (value >> (8 - last)) & ((1 << (last - first)) - 1);
}

uint32_t BitField32(uint32_t value, int first, int last)
{
    if (first < 0 || last > 32 || first >= last)
        return 0;
    const int width = last - first;
    const uint32_t mask = width == 32 ? 0xFFFFFFFFu : ((1u << width) - 1);
    return (value >> (32 - last)) & mask;
}

PayloadRef PesPayload(const uint8_t* packet, int available)
{
    PayloadRef r{nullptr, 0};
    if (!packet || available < 9)
        return r;
    int headerSize = 9 + packet[8];
    if (headerSize > available)
        return r;
    int len = RdBE16(packet + 4) + 6 - headerSize;
    if (len > 65536 || len < 0)
        len = 0;
    if (len > available - headerSize)
        len = available - headerSize;
    r.data = packet + headerSize;
    r.length = len;
    return r;
}

PayloadRef TsPayload(const uint8_t* data, int length, bool unitStart)
{
    PayloadRef r{data, length};
    if (!data || length <= 0)
        return PayloadRef{nullptr, 0};
    if (unitStart) {
        if (length < 9)
            return PayloadRef{nullptr, 0};
        int skip = 9 + data[8];
        if (skip > length)
            return PayloadRef{nullptr, 0};
        r.data = data + skip;
        r.length = length - skip;
    }
    return r;
}

// The PTS (or, with preferDts, the DTS when present) of a PES header, low 32 bits.
static bool ReadPts(const uint8_t* p, int available, uint32_t* pts, bool preferDts = false)
{
    if (!p || available < 14)
        return false;
    int flags = BitField16(RdBE16(p + 6), 8, 10);
    if (flags != 2 && flags != 3)
        return false;
    int at = 9;
    if (preferDts && flags == 3) {
        if (available < 19)
            return false;
        at = 14;
    }
    const uint8_t* t = p + at;
    // Each marker bit vouches for the bits in front of it: bits 32 to 22
    // (bytes 0 and 1), 21 to 7 (bytes 2 and 3) and 6 to 0 (byte 4).
    uint32_t v = 0;
    if (t[0] & 1)
        v |= uint32_t((t[0] >> 1) & 0x07) << 30 | uint32_t(t[1]) << 22;
    if (t[2] & 1)
        v |= uint32_t(t[2] >> 1) << 15 | uint32_t(t[3]) << 7;
    if (t[4] & 1)
        v |= uint32_t(t[4] >> 1);
    *pts = v;
    return true;
}

int DecodeTimeFrameRate(const uint8_t* packet, int available, uint32_t* state)
{
    uint32_t t;
    if (!state || !ReadPts(packet, available, &t, true))
        return -1;
    if (*state == 0 || t == *state) {
        *state = t;
        return -1;
    }
    int32_t diff = int32_t(t - *state);
    *state = t;
    return diff > 0 ? 90000 / diff : -1;
}

int PtsFrameRate(const uint8_t* packet, int available, uint32_t* state)
{
    uint32_t pts;
    if (!state || !ReadPts(packet, available, &pts))
        return -1;
    if (*state == 0) {
        *state = pts;
        return -1;
    }
    if (pts == *state)
        return -1;
    int32_t diff = int32_t(pts - *state);
    *state = pts;
    if (diff == 0)
        return -1;
    return 90000 / diff;
}

int64_t PesPts(const uint8_t* packet, int available)
{
    uint32_t pts;
    if (!ReadPts(packet, available, &pts))
        return -1;
    return pts;
}

int VolFrameRateShortcut(const uint8_t* b, int available, SP_FRAME_INFO* info, bool* rateKnown)
{
    if (!b || !info || available < 11)
        return 0;
    if (b[1] == 0xC8 && b[2] == 0x88) {
        unsigned num = ((b[3] & 0x7Fu) << 9) | (unsigned(b[4]) << 1) | (b[5] >> 7);
        unsigned den = ((b[5] & 0x1Fu) << 10) | (unsigned(b[6]) << 2) | (b[7] >> 6);
        if (den != 0)
            info->nFrameRate = int(double(num) / double(den));
        return 0;
    }
    if (b[0] != 0)
        return 0;
    if (b[1] == 0x86) {
        int r = ((b[2] << 14) & 0xFFFF) | (b[3] << 6) | (b[4] >> 2);
        info->nFrameRate = r > 30 ? 25 : r;
    } else if (b[1] == 0xC8 && b[2] == 0x08 && b[3] == 0x80) {
        info->nFrameRate = ((b[4] & 0x0F) << 1) | (b[5] >> 7);
    } else if (b[1] == 0xCA) {
        info->nFrameRate = b[5] >> 3;
        if (rateKnown)
            *rateKnown = true;
    }
    return 0;
}

static bool HasNalType(const uint8_t* d, int len, int type)
{
    if (!d || len < 4)
        return false;
    for (int i = 0; i + 4 < len; ++i)
        if (d[i] == 0 && d[i + 1] == 0 && d[i + 2] == 1 && (d[i + 3] & 0x1F) == type)
            return true;
    return false;
}

bool HasH264Sps(const uint8_t* data, int length) { return HasNalType(data, length, 7); }
bool HasH264Slice(const uint8_t* data, int length) { return HasNalType(data, length, 1); }

bool IsMpeg4VosStart(const uint8_t* d, int len)
{
    return d && len >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0xB0;
}
bool IsMpeg4VopStart(const uint8_t* d, int len)
{
    return d && len >= 4 && d[0] == 0 && d[1] == 0 && d[2] == 1 && d[3] == 0xB6;
}
bool IsH264SpsAt1(const uint8_t* d, int len)
{
    return d && len >= 5 && d[1] == 0 && d[2] == 0 && d[3] == 1 && (d[4] & 0x1F) == 7;
}
int H264SliceAt1(const uint8_t* d, int len)
{
    return (d && len >= 5 && d[1] == 0 && d[2] == 0 && d[3] == 1 && (d[4] & 0x1F) == 1) ? 1 : 0;
}
int H265FirstSliceInPicture(const uint8_t* d, int len)
{
    if (!d || len < 3)
        return 0;
    int t = (d[0] >> 1) & 0x3F;
    if ((t >= 0 && t <= 9) || (t >= 16 && t <= 21))
        return d[2] >> 7;
    return 0;
}
