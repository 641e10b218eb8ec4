#include "streamparser/HBStream.h"

#include <cstring>
#include <ctime>

#include "streamparser/ZVAudioPacket.h"
#include "streamparser/ZVPTStream.h"
#include "streamparser/ZvTime.h"

CHBStream::CHBStream(int bufferSize) : m_innerSink(this)
{
    std::memset(&m_lastVideo, 0, sizeof m_lastVideo);
    SetFrameLimit(bufferSize);
    m_mpeg4.SetFrameLimit(bufferSize);
}

int CHBStream::Init()
{
    if (m_inner.Init() != 0)
        return SP_ERR_NO_MEMORY;
    m_innerReady = true;
    return 0;
}

void CHBStream::ResetAssembly()
{
    m_state = 2;
    m_copies.FreeAll();
    m_inner.Reset();
}

bool CHBStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (CodeAt(w, start) == 0x1F0) {
        return ParseZvAudioPacket(w, start, true, SP_STREAM_HB, info);
    }
    if (w->GetLength() - start < 1044)
        return false;
    const uint8_t* p = w->GetPointer(start, 1040);
    if (!p) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    info->nType = SP_FRAME_VIDEO;
    info->nStreamType = SP_STREAM_HB;
    info->nEncodeType = SP_ENC_MPEG4;
    info->nInterlace = 2;
    info->nFrameLength = 1040;
    info->nLength = 1024;
    info->pHeader = const_cast<uint8_t*>(p);
    info->pContent = const_cast<uint8_t*>(p + 16);
    info->nFrameRate = p[5] >> 3;
    const int widthUnits = (p[6] >> 3) | ((p[7] & 1) << 5);
    info->nWidth = widthUnits * 16;
    info->nHeight = (p[7] >> 1) * 16;
    time_t t = time_t(int32_t(RdLE32(p + 8)));
    struct tm tmv;
    if (gmtime_r(&t, &tmv)) {
        info->nYear = tmv.tm_year + 1900;
        info->nMonth = tmv.tm_mon + 1;
        info->nDay = tmv.tm_mday;
        info->nHour = tmv.tm_hour;
        info->nMinute = tmv.tm_min;
        info->nSecond = tmv.tm_sec;
        info->nTimeStamp = MakeLocalTime(info);
    }
    info->nFrameSeq = int32_t(RdLE32(p + 12));
    if (m_haveVideo && (m_lastVideo.nWidth != info->nWidth || m_lastVideo.nHeight != info->nHeight ||
                        m_lastVideo.nFrameRate != info->nFrameRate)) {
        m_lastVideoSeq = 0;
        m_state = 0;
    }
    m_lastVideo = *info;
    m_haveVideo = true;
    return true;
}

void CHBStream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (!IsFrameBoundary(CodeAt(w, start + info->nFrameLength))) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        m_lastVideoSeq = 0;
        m_state = 0;
        return;
    }
    if (info->nType != SP_FRAME_VIDEO)
        return;
    const int seq = info->nFrameSeq;
    if (m_lastVideoSeq != 0 && m_lastVideoSeq + 1 != seq) {
        m_lastVideoSeq = 0;
        info->nFrameStatus = SP_STATUS_SEQ_GAP;
        m_state = 0;
    } else if (m_lastVideoSeq != 0) {
        m_lastVideoSeq = seq;
    } else {
        m_lastVideoSeq = seq;
        m_inner.Reset();
    }
}

// Audio is numbered when handed on: a header read again once more bytes came
// (its end not yet seen) counts once.
void CHBStream::DeliverFrame(SP_FRAME_INFO* info)
{
    if (info->nType == SP_FRAME_AUDIO)
        info->nFrameSeq = m_audioSeq++;
    OnInnerFrame(info);
}

int CHBStream::OnInnerFrame(SP_FRAME_INFO* info)
{
    if (info->nStreamType == SP_STREAM_HB) {
        if (info->nFrameStatus != 0)
            return 0;
        if (info->nType == SP_FRAME_AUDIO)
            return m_sink ? m_sink->OnFrame(info) : 0;
        if (m_state == 0) {
            m_state = 1;
            m_inner.Reset();
            return 0;
        }
        if (!m_innerReady && Init() != 0)
            return SP_ERR_NO_MEMORY;
        if (m_inner.AddInput(info->pContent, 1024) != 0)
            return SP_ERR_NO_MEMORY;
        m_mpeg4.Parse(&m_inner, &m_innerSink);
        return 0;
    }
    if (info->nStreamType == SP_STREAM_MPEG4) {
        if (m_state == 1 && info->nType == SP_FRAME_VIDEO && info->nSubType == SP_VIDEO_I)
            m_state = 2;
        if (m_state != 2)
            return 0;
        uint8_t* copy = m_copies.PushCopy(info->pHeader, info->nFrameLength);
        if (!copy) {
            m_copies.FreeAll();
            m_inner.Reset();
            m_state = 1;
            return SP_ERR_NO_MEMORY;
        }
        info->pHeader = info->pContent = copy;
        info->nStreamType = SP_STREAM_HB;
        info->nFrameRate = m_lastVideo.nFrameRate;
        return m_sink ? m_sink->OnFrame(info) : 0;
    }
    return 0;
}
