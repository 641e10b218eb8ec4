#include "streamparser/RawMPEG4Stream.h"

#include <algorithm>
#include <cstring>

#include "streamparser/LogicData.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/ZVAudioPacket.h"
#include "streamparser/ZvTime.h"

void ScanMpeg4Header(const uint8_t* d, int n, SP_FRAME_INFO* info, bool stopAtVop)
{
    bool rateKnown = false;
    uint32_t code = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        code = code << 8 | d[i];
        if (code == 0x120) {
            VolFrameRateShortcut(d + i + 1, n - i - 1, info, &rateKnown);
        } else if (code == 0x1B2) {
            if (!rateKnown && i + 7 < n) {
                int r = d[i + 7];
                info->nFrameRate = r > 100 ? (r == 255 ? 1 : 25) : r;
            }
            i += 7;
            code = 0xFFFFFFFFu;
        } else if (code == 0x1B3) {
            if (i + 3 < n) {
                const uint8_t a = d[i + 1], b = d[i + 2], c = d[i + 3];
                info->nHour = (a >> 3) & 0x1F;
                info->nMinute = ((a & 7) << 3) | (b >> 5);
                info->nSecond = ((b & 0x0F) << 2) | (c >> 6);
                info->nTimeStamp = MakeLocalTime(info);
            }
            i += 3;
            code = 0xFFFFFFFFu;
        } else if (code == 0x1B6 && stopAtVop) {
            return;
        }
    }
}

CRawMPEG4Stream::CRawMPEG4Stream() { std::memset(&m_config, 0, sizeof m_config); }

bool CRawMPEG4Stream::IsFrameBoundary(uint32_t c)
{
    return c == 0x100 || c == 0x101 || c == 0x1B0 || c == 0x1B6 || c == 0x1F0;
}

bool CRawMPEG4Stream::IsFrameStart(uint32_t c)
{
    if (!IsFrameBoundary(c))
        return false;
    m_lastCode = c;
    return true;
}

int CRawMPEG4Stream::FindEnd(CLogicData* w, int start, int from)
{
    uint32_t code = 0xFFFFFFFFu;
    const int end = w->GetLength();
    for (int p = from; p < end; ++p) {
        code = code << 8 | w->GetByte(p);
        if (p - from >= 3 && IsFrameBoundary(code))
            return p - 3 - start;
    }
    return -1;
}

bool CRawMPEG4Stream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (m_lastCode == 0x1F0)
        return ParseAudioFrame(w, start, info);
    const int avail = w->GetLength() - start;
    if (avail < 100)
        return false;
    info->nType = SP_FRAME_VIDEO;
    info->nEncodeType = SP_ENC_MPEG4;
    if (m_lastCode != 0x1B6) {
        info->nSubType = SP_VIDEO_I;
        const uint8_t* head = w->GetPointer(start, 100);
        if (!head)
            return false;
        uint8_t copy[100];
        std::memcpy(copy, head, 100);
        if (m_es.ParseFrameInfo(copy, 100, info) < 0) {
            info->nWidth = 352;
            info->nHeight = 288;
        }
        // Walk the configuration up to the first VOP (at most 100 bytes).
        int vop = -1;
        uint32_t code = 0xFFFFFFFFu;
        for (int i = 4; i < 100; ++i) {
            code = code << 8 | copy[i];
            if (code == 0x1B6) {
                vop = i + 1;
                break;
            }
        }
        ScanMpeg4Header(copy + 4, (vop > 0 ? vop : 100) - 4, info, true);
        int len = FindEnd(w, start, start + (vop > 0 ? vop + 2 : 100));
        if (len < 0)
            return false;
        info->nFrameSeq = m_videoSeq++;
        info->nFrameLength = info->nLength = len;
        info->nInterlace = 2;
        info->nStreamType = SP_STREAM_MPEG4;
        const uint8_t* p = w->GetPointer(start, len);
        info->pHeader = info->pContent = const_cast<uint8_t*>(p);
        m_config = *info;
        return true;
    }
    static const int kSub[4] = {0, 1, 2, 1};
    info->nSubType = kSub[w->GetByte(start + 4) >> 6];
    int len = FindEnd(w, start, start + 4);
    if (len < 0)
        return false;
    info->nStreamType = SP_STREAM_MPEG4;
    info->nFrameSeq = m_videoSeq++;
    info->nFrameLength = info->nLength = len;
    const uint8_t* p = w->GetPointer(start, len);
    info->pHeader = info->pContent = const_cast<uint8_t*>(p);
    info->nInterlace = m_config.nInterlace;
    info->nWidth = m_config.nWidth;
    info->nHeight = m_config.nHeight;
    info->nCodecClass = m_config.nCodecClass;
    info->nFrameRate = m_config.nFrameRate;
    return true;
}

bool CRawMPEG4Stream::ParseAudioFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (!ParseZvAudioPacket(w, start, false, SP_STREAM_MP4AUDIO, info))
        return false;
    info->nFrameSeq = m_audioSeq++;
    return true;
}

bool CRawMPEG4Stream::CheckAudioFrameEnd(CLogicData* w, int start, int length)
{
    const int e = start + length;
    uint32_t code = uint32_t(w->GetByte(e)) << 24 | uint32_t(w->GetByte(e + 1)) << 16 |
                    uint32_t(w->GetByte(e + 2)) << 8 | w->GetByte(e + 3);
    return IsFrameBoundary(code);
}

void CRawMPEG4Stream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (info->nType != SP_FRAME_AUDIO)
        return;
    if (!CheckAudioFrameEnd(w, start, info->nFrameLength)) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        info->nFrameLength = 4;
    }
}

bool CRawMPEG4StreamEx::ParseAudioFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (!ParseZvAudioPacket(w, start, true, SP_STREAM_MP4AUDIO, info))
        return false;
    info->nFrameSeq = m_audioSeq++;
    return true;
}
