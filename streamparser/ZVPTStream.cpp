#include "streamparser/ZVPTStream.h"

#include "streamparser/LogicData.h"
#include "streamparser/RawMPEG4Stream.h"
#include "streamparser/ZVAudioPacket.h"

uint32_t CodeAt(CLogicData* w, int pos)
{
    return uint32_t(w->GetByte(pos)) << 24 | uint32_t(w->GetByte(pos + 1)) << 16 | uint32_t(w->GetByte(pos + 2)) << 8 |
           w->GetByte(pos + 3);
}

uint32_t LeAt(CLogicData* w, int pos) { return ByteSwap32(CodeAt(w, pos)); }

bool CZVPTStream::IsFrameBoundary(uint32_t c) { return c == 0x1F0 || c == 0x5A565054 || c == 0xFFFFFFFFu; }

bool CZVPTStream::IsFrameStart(uint32_t c)
{
    if (c != 0x1F0 && c != 0x5A565054)
        return false;
    m_lastCode = c;
    return true;
}

bool CZVPTStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (m_lastCode == 0x1F0) {
        return ParseZvAudioPacket(w, start, false, SP_STREAM_MP4AUDIO, info);
    }
    const int avail = w->GetLength() - start;
    if (avail < 8)
        return false;
    const int32_t n = int32_t(LeAt(w, start + 4));
    if (n < 0 || n > m_frameLimit) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    if (int64_t(avail) < int64_t(n) + 12)
        return false;
    info->nType = SP_FRAME_VIDEO;
    info->nEncodeType = SP_ENC_MPEG4;
    info->nStreamType = SP_STREAM_ZVPT;
    info->nInterlace = 2;
    info->nFrameLength = n + 8;
    info->nLength = n;
    const uint8_t* p = w->GetPointer(start, n + 8);
    if (!p) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    info->pHeader = const_cast<uint8_t*>(p);
    info->pContent = const_cast<uint8_t*>(p + 8);
    const uint8_t* body = p + 8;
    if (m_es.GetFrameType(body, n) != 0) {
        info->nSubType = SP_VIDEO_P;
    } else {
        info->nSubType = SP_VIDEO_I;
        if (m_es.ParseFrameInfo(body, n < 100 ? n : 100, info) < 0) {
            info->nWidth = 352;
            info->nHeight = 288;
        }
        ScanMpeg4Header(body, n, info, false);
    }
    m_keyFrame.CompleteOrRemember(info);
    return true;
}

// Numbered when handed on: a header read again once more bytes came (its end
// not yet seen) counts once.
void CZVPTStream::DeliverFrame(SP_FRAME_INFO* info)
{
    if (info->nType == SP_FRAME_VIDEO)
        info->nFrameSeq = ++m_videoSeq;
    else if (info->nType == SP_FRAME_AUDIO)
        info->nFrameSeq = ++m_audioSeq;
    CStreamParseBase::DeliverFrame(info);
}

void CZVPTStream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (!IsFrameBoundary(CodeAt(w, start + info->nFrameLength)))
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
}
