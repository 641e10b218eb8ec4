#include "streamparser/ZVAVStream.h"

#include <cstdint>
#include <cstring>

#include "streamparser/Checksum.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/ZvTime.h"

namespace {
const uint32_t kHead = 0x5A564156;  // "ZVAV"
const uint32_t kTail = 0x7A766176;  // "zvav"

int ScanMode(int v) { return v == 1 ? 1 : v == 2 ? 0 : 2; }

void VideoCodec(int codec, SP_FRAME_INFO* info)
{
    switch (codec) {
    case 1:
        info->nEncodeType = SP_ENC_MPEG4;
        info->nCodecClass = 0;
        break;
    case 2:
        info->nEncodeType = SP_ENC_H264_FAMILY;
        info->nCodecClass = 2;
        break;
    case 5:
        info->nEncodeType = SP_ENC_MJPG;
        info->nCodecClass = 5;
        break;
    case 8:
        info->nEncodeType = SP_ENC_H264;
        info->nCodecClass = 1;
        break;
    case 11: info->nEncodeType = SP_ENC_CODEC11; break;
    case 12: info->nEncodeType = SP_ENC_H265; break;
    default:
        info->nEncodeType = 0;
        info->nCodecClass = 15;
        break;
    }
}

int Ext95Kind(int b) { return b > 2 ? 0 : b + 1; }

bool IsTag(const uint8_t* p) { return p[0] == 'z' && p[1] == 'v' && p[2] == 'a' && p[3] == 'v'; }
}  // namespace

CZVAVStream::CZVAVStream() { std::memset(&m_lastI, 0, sizeof m_lastI); }

bool CZVAVStream::IsFrameStart(uint32_t code)
{
    if (code == kHead || code == kTail) {
        m_lastCode = code;
        return true;
    }
    return false;
}

bool CZVAVStream::IsFrameBoundary(uint32_t code) { return code == kHead || code == kTail; }

void CZVAVStream::SetFrameLengthAt(int start, uint32_t code, int position, SP_FRAME_INFO* info)
{
    info->nFrameLength = code == kHead ? position - start - 3 : position - start + 5;
}

void CZVAVStream::WalkExtensions(const uint8_t* a, int len, SP_FRAME_INFO* info)
{
    int i = 0;
    while (i < len) {
        const uint8_t* it = a + i;
        int avail = len - i;
        int size;
        switch (it[0]) {
        case 0x80:
        case 0x81:
        case 0x83:
        case 0x84:
        case 0x85:
        case 0x89:
        case 0x94:
        case 0x96: size = 4; break;
        case 0x82:
        case 0x88:
        case 0x8A:
        case 0x91:
        case 0x92:
        case 0x93:
        case 0x95:
        case 0x99:
        case 0x9A:
        case 0x9B: size = 8; break;
        default: size = 1; break;
        }
        if (size > avail)
            break;  // an item cut by the area's end is not read
        switch (it[0]) {
        case 0x80:
            info->nWidth = it[2] * 8;
            info->nHeight = it[3] * 8;
            info->nInterlace = ScanMode(it[1]);
            break;
        case 0x81:
            info->nFrameRate = it[3];
            VideoCodec(it[2], info);
            break;
        case 0x82:
            info->nInterlace = ScanMode(it[1]);
            info->nWidth = RdLE16(it + 4);
            info->nHeight = RdLE16(it + 6);
            break;
        case 0x83:
            info->nChannels = it[1];
            info->nEncodeType = it[2] == 10 ? 22 : it[2];
            info->nBitsPerSample = (it[2] == 7 || it[2] == 30) ? 8 : 16;
            info->nSampleRate = ZvSampleRate(it[3]);
            break;
        case 0x85: std::memcpy(info->byExt85Value, it + 1, 3); break;
        case 0x88:
            m_has88 = true;
            std::memcpy(m_item88, it, 8);
            break;
        case 0x89:
            m_has89 = true;
            info->nExt95Kind = Ext95Kind(it[1]);
            break;
        case 0x8A:
            VideoCodec(it[2], info);
            info->wExt8AValue[0] = int16_t(RdLE16(it + 4));
            info->wExt8AValue[1] = int16_t(RdLE16(it + 6));
            break;
        case 0x91: std::memcpy(info->byExt91Value, it + 1, 3); break;
        case 0x92:
            info->nPayloadKind = RdLE16(it + 2);
            info->nPayloadHeaderLen = RdLE16(it + 4);
            break;
        case 0x93:
            info->nExt93Flag = 1;
            for (int k = 0; k < 4; ++k)
                info->nExt93Value[k] = it[1 + k];
            break;
        case 0x94:
            m_has94 = true;
            info->byExt94Value[0] = it[1];
            info->byExt94Value[1] = it[2];
            break;
        case 0x95:
            info->nExt95Kind = Ext95Kind(it[1]);
            info->nExt95Length = int32_t(RdLE32(it + 4));
            break;
        case 0x96:
            info->byExt96Value[0] = it[1];
            info->byExt96Value[1] = it[2];
            break;
        case 0x99: {
            info->wExt99Count[0] = it[1];
            info->wExt99Count[1] = it[2];
            info->wExt99Value[0] = RdLE16(it + 3);
            info->wExt99Value[1] = RdLE16(it + 5);
            uint16_t d = uint16_t(it[1] * it[2] * 16);
            info->wExt99DataOffset = uint16_t(i + 32);
            info->wExt99DataSize = d;
            size += d;
            break;
        }
        case 0x9A:
            info->byExt9AValue = it[1];
            info->wExt9AValue[0] = RdLE16(it + 2);
            info->wExt9AValue[1] = RdLE16(it + 4);
            info->wExt9AValue[2] = RdLE16(it + 6);
            break;
        case 0x9B: std::memcpy(info->byExt9BValue, it + 1, 4); break;
        default: break;
        }
        i += size;
    }
    if (info->nEncodeType == SP_ENC_MPEG4 || info->nEncodeType == SP_ENC_H264_FAMILY)
        info->nInterlace = 2;
}

bool CZVAVStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (m_lastCode == kTail) {
        info->nFrameStatus = SP_STATUS_UNEXPECTED_TRAILER;
        info->nFrameLength = 4;
        const uint8_t* p = w->GetPointer(start, 4);
        info->pHeader = info->pContent = const_cast<uint8_t*>(p);
        return true;
    }
    if (m_lastCode != kHead)
        return false;
    const int avail = w->GetLength() - start;
    if (avail < 48)
        return false;
    const uint8_t* h = w->GetPointer(start, 24);
    int32_t L = h ? int32_t(RdLE32(h + 12)) : 0;
    if (!h || L <= 0) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        info->nFrameLength = 4;
        return true;
    }
    const int E = h[22];
    if (L < 32 + E) {
        // The length cannot hold header, extensions and trailer.
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        info->nFrameLength = 4;
        return true;
    }
    if (avail < L)
        return false;
    const uint8_t* frame = w->GetPointer(start, L);
    if (!frame) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        info->nFrameLength = 4;
        return true;
    }
    h = frame;
    static const int kData[14] = {15, 0, 0, 0, 0, 7, 0, 0, 13, 12, 10, 9, 12, 14};
    switch (h[4]) {
    case 0xFD:
        info->nType = 1;
        info->nSubType = 0;
        break;
    case 0xFC:
        info->nType = 1;
        info->nSubType = 1;
        break;
    case 0xFE:
        info->nType = 1;
        info->nSubType = 2;
        break;
    case 0xFB:
        info->nType = 1;
        info->nSubType = 8;
        break;
    case 0xF0:
        info->nType = 2;
        info->nSubType = 0;
        break;
    case 0xF1:
        info->nType = 3;
        info->nSubType = h[5] <= 13 ? kData[h[5]] : 0;
        break;
    case 0x55:
        info->nType = 3;
        info->nSubType = h[5] ? h[5] : 256;
        break;
    default:
        info->nType = 0;
        info->nSubType = 0;
        break;
    }
    m_has88 = m_has89 = m_has94 = false;
    WalkExtensions(h + 24, E, info);
    info->nStreamType = m_has94 ? SP_STREAM_ZVAV94 : SP_STREAM_ZVAV;
    info->nFrameLength = L;
    info->pHeader = const_cast<uint8_t*>(h);
    info->pContent = const_cast<uint8_t*>(h + 24 + E);
    info->nLength = L - E - 32;
    info->nFrameSeq = int32_t(RdLE32(h + 8));
    info->nTimeStamp = RdLE16(h + 20);
    UnpackZvTime(RdLE32(h + 16), info);
    if (info->nType == 1) {
        if (info->nSubType == 0) {
            m_lastI = *info;
        } else if (info->nSubType == 1 || info->nSubType == 2) {
            info->nEncodeType = m_lastI.nEncodeType;
            info->nInterlace = m_lastI.nInterlace;
            info->nWidth = m_lastI.nWidth;
            info->nHeight = m_lastI.nHeight;
            info->nCodecClass = m_lastI.nCodecClass;
            info->nFrameRate = m_lastI.nFrameRate;
            info->wExt8AValue[0] = m_lastI.wExt8AValue[0];
            info->wExt8AValue[1] = m_lastI.wExt8AValue[1];
        }
    }
    if (m_has89)
        info->nExt95Length = info->nLength;
    return true;
}

void CZVAVStream::CheckFrame(CLogicData*, int, SP_FRAME_INFO* info)
{
    if (info->nType == 1) {
        // The numbers are the header's 32 bits: they go on past the sign bit.
        const int s = info->nFrameSeq;
        if (m_lastVideoSeq == -1 || uint32_t(m_lastVideoSeq) + 1 == uint32_t(s)) {
            m_lastVideoSeq = s;
        } else if (m_lastVideoSeq != s) {
            m_lastVideoSeq = s;
            SP_FRAME_INFO gap;
            std::memset(&gap, 0, sizeof gap);
            gap.nType = info->nType;
            gap.nFrameSeq = int32_t(uint32_t(s) - 1);
            gap.nFrameStatus = SP_STATUS_SEQ_GAP;
            DeliverFrame(&gap);
        }
    }
    const uint8_t* h = info->pHeader;
    if (!h)
        return;
    const int L = info->nFrameLength;
    const int E = h[22];
    const uint8_t* tail = h + L - 8;
    if (!IsTag(tail)) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return;
    }
    if ((ByteSum8(h, 23) & 0xFF) != h[23]) {
        info->nFrameStatus = SP_STATUS_HEADER_CHECKSUM;
        return;
    }
    if (int32_t(RdLE32(tail + 4)) != L) {
        info->nFrameStatus = SP_STATUS_TRAILER_LENGTH;
        return;
    }
    const uint8_t* body = h + 24 + E;
    const int bodyLen = L - E - 32;
    if (m_has88) {
        uint32_t expected = RdLE32(m_item88 + 1);
        uint32_t actual;
        switch (m_item88[7]) {
        case 0: actual = WordSum32(body, bodyLen); break;
        case 1: actual = Xor8(body, bodyLen); break;
        case 2: actual = Crc32(body, bodyLen); break;
        default: actual = 0; break;
        }
        if (actual != expected) {
            info->nFrameStatus = SP_STATUS_BODY_CHECKSUM;
            return;
        }
    }
    if (h[5] == 6) {
        if (bodyLen < 12) {
            info->nFrameStatus = SP_STATUS_PAYLOAD_CHECK;
            return;
        }
        if (std::memcmp(body, "BMP ", 4) == 0)
            info->nSubType = 6;
        else if (std::memcmp(body, "JPEG", 4) == 0)
            info->nSubType = 5;
        else if (std::memcmp(body, "TEXT", 4) == 0)
            info->nSubType = 4;
        uint32_t crc = RdLE32(body + 4);
        int32_t payloadLen = int32_t(RdLE32(body + 8));
        info->pContent = const_cast<uint8_t*>(body + 12);
        info->nLength = payloadLen;
        bool ok = int64_t(bodyLen) == int64_t(payloadLen) + 12 && IsTag(body + bodyLen) &&
                  Crc32(body + 12, bodyLen - 12) == crc;
        if (!ok) {
            info->nLength = bodyLen - 12;
            info->nFrameStatus = SP_STATUS_PAYLOAD_CHECK;
        }
    }
}
