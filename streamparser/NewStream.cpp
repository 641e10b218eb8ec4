#include "streamparser/NewStream.h"

#include <cstring>

#include "streamparser/LogicData.h"
#include "streamparser/ZVAudioPacket.h"
#include "streamparser/ZVPTStream.h"
#include "streamparser/ZvTime.h"

CNewStream::CNewStream() { std::memset(&m_lastKey, 0, sizeof m_lastKey); }

bool CNewStream::IsFrameStart(uint32_t c)
{
    if (c == 0x1F0 || c == 0x1F1 || c == 0x1FA || c == 0x1FB || c == 0x1FC || c == 0x1FD) {
        m_lastCode = c;
        return true;
    }
    return false;
}

bool CNewStream::IsFrameBoundary(uint32_t c)
{
    return c == 0x1F0 || c == 0x1F1 || c == 0x1FA || c == 0x1FB || c == 0x1FC || c == 0x1FD || c == 0xFFFFFFFFu;
}

bool CNewStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    const int avail = w->GetLength() - start;
    const uint32_t c = m_lastCode;
    if (c == 0x1F0) {
        return ParseZvAudioPacket(w, start, false, SP_STREAM_NEW, info);
    }
    if (c == 0x1F1) {
        if (avail <= 16)
            return false;
        static const int kHeader[8] = {0, 12, 12, 0, 17, 16, 17, 12};
        const int kind = w->GetByte(start + 4);
        const int h = (kind >= 1 && kind <= 7) ? kHeader[kind] : 0;
        uint32_t code = 0xFFFFFFFFu;
        const int end = w->GetLength();
        for (int p = start + 4; p < end; ++p) {
            code = code << 8 | w->GetByte(p);
            if (p - start >= 7 && IsFrameBoundary(code)) {
                const int len = p - 3 - start;
                info->nType = SP_FRAME_DATA;
                info->nStreamType = SP_STREAM_NEW;
                info->nFrameLength = len;
                info->nLength = len - h >= 0 ? len - h : 0;
                const uint8_t* ptr = w->GetPointer(start, len);
                info->pHeader = const_cast<uint8_t*>(ptr);
                info->pContent = ptr && len >= h ? const_cast<uint8_t*>(ptr + h) : info->pHeader;
                return true;
            }
        }
        return false;
    }
    const bool key = c == 0x1FB || c == 0x1FD;
    const int header = key ? 16 : 8;
    if (avail < header)
        return false;
    const int lenAt = key ? 12 : 4;
    const int n = w->GetByte(start + lenAt) | w->GetByte(start + lenAt + 1) << 8 | w->GetByte(start + lenAt + 2) << 16;
    if (n > w->GetCapacity() || n > m_frameLimit) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    if (avail < n + header + 4)
        return false;
    const uint8_t* p = w->GetPointer(start, n + header);
    if (!p) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    info->nType = SP_FRAME_VIDEO;
    info->nStreamType = SP_STREAM_NEW;
    info->nFrameLength = n + header;
    info->nLength = n;
    info->pHeader = const_cast<uint8_t*>(p);
    info->pContent = const_cast<uint8_t*>(p + header);
    if (!key) {
        info->nSubType = SP_VIDEO_P;
        info->nYear = m_lastKey.nYear;
        info->nMonth = m_lastKey.nMonth;
        info->nDay = m_lastKey.nDay;
        info->nHour = m_lastKey.nHour;
        info->nMinute = m_lastKey.nMinute;
        info->nSecond = m_lastKey.nSecond;
        info->nMillisecond = m_lastKey.nMillisecond;
        info->nEncodeType = m_lastKey.nEncodeType;
        info->nInterlace = m_lastKey.nInterlace;
        info->nWidth = m_lastKey.nWidth;
        info->nHeight = m_lastKey.nHeight;
        info->nCodecClass = m_lastKey.nCodecClass;
        info->nFrameRate = m_lastKey.nFrameRate;
        return true;
    }
    info->nSubType = SP_VIDEO_I;
    info->nCodecClass = p[4] & 0x0F;
    info->nFrameRate = p[5] & 0x1F;
    const int scan = p[5] >> 5;
    info->nInterlace = scan;
    info->nWidth = p[6] * 8;
    info->nHeight = p[7] * 8;
    if (scan == 0 && !((info->nWidth == 704 || info->nWidth == 352) && (info->nHeight == 576 || info->nHeight == 480)))
        info->nInterlace = 2;
    info->nEncodeType = c == 0x1FD ? SP_ENC_H264 : SP_ENC_MPEG4;
    if (info->nEncodeType == SP_ENC_H264 && info->nCodecClass == 2)
        info->nInterlace = 1;
    UnpackZvTime(uint32_t(p[8]) | uint32_t(p[9]) << 8 | uint32_t(p[10]) << 16 | uint32_t(p[11]) << 24, info);
    if (info->nYear >= 2050)
        info->nYear -= 42;
    if (info->nYear >= 2020)
        info->nYear -= 16;
    info->nTimeStamp = MakeLocalTime(info);
    m_lastKey = *info;
    return true;
}

void CNewStream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (!IsFrameBoundary(CodeAt(w, start + info->nFrameLength)))
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
}

// Numbered when handed on: a header read again once more bytes came (its end
// not yet seen) counts once.
void CNewStream::DeliverFrame(SP_FRAME_INFO* info)
{
    if (info->nType == SP_FRAME_VIDEO)
        info->nFrameSeq = m_videoSeq++;
    else if (info->nType == SP_FRAME_AUDIO)
        info->nFrameSeq = m_audioSeq++;
    else if (info->nType == SP_FRAME_DATA)
        info->nFrameSeq = m_dataSeq++;
    CStreamParseBase::DeliverFrame(info);
}
