#include "streamparser/ESParser.h"

#include <new>

#include "hevcparser/HevcParser.h"
#include "streamparser/LogicData.h"
#include "streamparser/h264.h"

namespace {

// MSB-first reader that reads zeros past the end.
struct Mp4Bits {
    const uint8_t* p;
    int64_t n;
    int64_t pos = 0;
    Mp4Bits(const uint8_t* d, int len) : p(d), n(int64_t(len) * 8) {}
    uint32_t Read(int k)
    {
        uint32_t v = 0;
        for (int i = 0; i < k; ++i) {
            int b = pos < n ? (p[pos >> 3] >> (7 - (pos & 7))) & 1 : 0;
            ++pos;
            v = v << 1 | uint32_t(b);
        }
        return v;
    }
    uint32_t Peek32()
    {
        int64_t save = pos;
        uint32_t v = Read(32);
        pos = save;
        return v;
    }
    void Skip(int k) { pos += k; }
    void Align() { pos = (pos + 7) & ~int64_t(7); }
    bool Done() const { return pos >= n; }
};

}  // namespace

int CMPEG4ESParser::GetFrameType(const uint8_t* data, int length)
{
    if (!data)
        return -1;
    uint32_t code = 0xFFFFFFFFu;
    for (int i = 0; i < length; ++i) {
        code = code << 8 | data[i];
        if (code == 0x100 || code == 0x101 || code == 0x1B0)
            return 0;
        if (code == 0x1B6)
            return 1;
    }
    return -1;
}

int CMPEG4ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info)
{
    if (!data || length <= 0 || !info)
        return -1;
    Mp4Bits b(data, length);
    while (!b.Done()) {
        b.Align();
        if (b.Done())
            break;
        uint32_t v = b.Peek32();
        if (v == 0x1B0) {
            b.Skip(40);
        } else if (v == 0x1B1 || (v >= 0x100 && v <= 0x11F)) {
            b.Skip(32);
        } else if (v == 0x1B5) {
            b.Skip(32);
            if (b.Read(1))
                b.Skip(7);
            if (b.Read(4) != 1)
                return -1;
            if (b.Read(1)) {
                b.Skip(4);
                if (b.Read(1))
                    b.Skip(24);
            }
        } else if (v == 0x1B3) {
            b.Skip(52);
        } else if (v == 0x1B2) {
            b.Skip(48);
        } else if (v >= 0x120 && v <= 0x12F) {
            b.Skip(32 + 1 + 8);
            int verid = 1;
            if (b.Read(1)) {
                verid = int(b.Read(4));
                b.Skip(3);
            }
            if (b.Read(4) == 15)
                b.Skip(16);
            if (b.Read(1)) {
                b.Skip(3);
                if (b.Read(1))
                    b.Skip(15 + 1 + 15 + 1 + 15 + 1 + 3 + 11 + 1 + 15 + 1);
            }
            int shape = int(b.Read(2));
            if (shape == 3 && verid != 1)
                b.Skip(4);
            b.Skip(1);
            uint32_t res = b.Read(16);
            int width = 1;
            if (res > 0) {
                width = 0;
                for (uint32_t r = res - 1; r; r >>= 1)
                    ++width;
                if (width == 0)
                    width = 1;
            }
            b.Skip(1);
            if (b.Read(1)) {
                uint32_t inc = b.Read(width);
                info->nFrameRate = inc ? int(res / inc) : 25;
            } else {
                info->nFrameRate = 25;
            }
            if (shape == 0) {
                b.Skip(1);
                info->nWidth = int(b.Read(13));
                b.Skip(1);
                info->nHeight = int(b.Read(13));
                return 0;
            }
            if (shape == 2 && (verid == 1 || b.Read(1) == 0)) {
                if (verid == 1)
                    b.Skip(1);
                continue;
            }
            return -1;
        } else if (v == 0x1B6) {
            return -1;
        } else {
            b.Skip(32);
        }
    }
    return -1;
}

CH264ESParser::CH264ESParser() : m_ctx(H264_Stream_Open()) {}

CH264ESParser::~CH264ESParser()
{
    if (m_ctx)
        H264_Stream_Close(m_ctx);
}

int CH264ESParser::GetFrameType(const uint8_t* data, int length)
{
    if (!data || length < 5)
        return -1;
    for (int i = 0; i + 4 < length; ++i) {
        if (data[i] == 0 && data[i + 1] == 0 && data[i + 2] == 1) {
            int t = data[i + 3] & 0x1F;
            if (t == 7)
                return 0;
            if (t == 1)
                return 1;
        }
    }
    return -1;
}

int CH264ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info)
{
    if (!info)
        return -7;
    if (!m_ctx)
        m_ctx = H264_Stream_Open();
    if (!m_ctx) {
        info->nWidth = info->nHeight = info->nPictureStructure = 0;
        info->nFrameRate = 25;
        return -7;
    }
    H264Input in{data, length, 0};
    H264FrameResult out{};
    int rc = H264_Stream_ParseFrame(m_ctx, &in, &out);
    info->nWidth = out.width;
    info->nHeight = out.height;
    info->nPictureStructure = out.pictureStructure;
    info->nFrameRate = out.frameRate ? out.frameRate : 25;
    return rc;
}

CH265ESParser::CH265ESParser() : m_handle(HevcParserOpen()) {}

CH265ESParser::~CH265ESParser()
{
    if (m_handle)
        HevcParserClose(m_handle);
}

int CH265ESParser::ParseFrameInfo(const uint8_t* data, int length, SP_FRAME_INFO* info)
{
    if (!info)
        return -1;
    HevcParserInput in{length, data};
    HevcParserOutput out{0, 0, 0, 0};
    int rc = m_handle ? HevcParserOneFrame(m_handle, &in, &out) : -1;
    if (!m_handle)
        out.pictureType = -1;
    info->nFrameRate = out.frameRate ? out.frameRate : 25;
    if (out.width)
        m_width = out.width;
    if (out.height)
        m_height = out.height;
    info->nWidth = m_width;
    info->nHeight = m_height;
    switch (out.pictureType) {
    case 0: m_lastType = SP_VIDEO_B; break;
    case 1: m_lastType = SP_VIDEO_P; break;
    case 2: m_lastType = SP_VIDEO_I; break;
    default: m_lastType = -1; break;
    }
    info->nSubType = m_lastType;
    return rc;
}

int ProbeElementaryCodec(const uint8_t* data, int length)
{
    if (!data || length < 4)
        return -1;
    for (int i = 0; i + 3 < length; ++i) {
        if (data[i] != 0 || data[i + 1] != 0 || data[i + 2] != 1)
            continue;
        uint8_t h = data[i + 3];
        if (h == 0xB0)
            return 0;
        if ((h & 0x1F) == 7 || (h & 0x1F) == 1)
            return 1;
        int t = (h >> 1) & 0x3F;
        if (t == 32 || t == 33 || t == 34)
            return 2;
    }
    return -1;
}

int ProbeElementaryCodec(CLogicData* w)
{
    if (!w || w->GetLength() < 4)
        return -1;
    const uint8_t* p = w->GetPointer(0, w->GetLength());
    return p ? ProbeElementaryCodec(p, w->GetLength()) : -1;
}

CESParser* CreateESParserByEncodeType(int encodeType)
{
    switch (encodeType) {
    case SP_ENC_MPEG4: return new (std::nothrow) CMPEG4ESParser;
    case SP_ENC_H264: return new (std::nothrow) CH264ESParser;
    case SP_ENC_H265: return new (std::nothrow) CH265ESParser;
    default: return nullptr;
    }
}
