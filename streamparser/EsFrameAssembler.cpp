#include "streamparser/EsFrameAssembler.h"

#include <cstring>
#include <new>

EsFrameAssembler::EsFrameAssembler() { m_pending.Allocate(16384); }

void EsFrameAssembler::Deliver(SP_FRAME_INFO* info)
{
    info->nFrameSeq = m_seq++;
    info->nType = SP_FRAME_VIDEO;
    info->nStreamType = SP_STREAM_MPEG4;
    info->nInterlace = 2;
    info->pContent = info->pHeader = m_pending.data;
    info->nLength = info->nFrameLength = m_pending.length;
    m_lastKey.CompleteOrRemember(info);
    m_deliveredPts = m_pendingPts;
    m_pendingPts = -1;
    if (m_sink)
        m_sink->OnFrame(info);
    m_pending.Clear();
    m_structure = 0;
}

void EsFrameAssembler::Complete()
{
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof info);
    info.nSubType = m_es->GetFrameType(m_pending.data, m_pending.length);
    info.nEncodeType = m_es->GetEncodeType();
    m_es->ParseFrameInfo(m_pending.data, m_pending.length, &info);
    m_structure |= info.nPictureStructure;
    if (m_structure == 3 || m_structure == 0)
        Deliver(&info);
}

void EsFrameAssembler::StartFrame()
{
    m_pendingPts = m_payloadPts;
    m_payloadPts = -1;
}

int EsFrameAssembler::Append(const uint8_t* data, int length)
{
    if (length <= 0)
        return 0;
    if (m_pending.length == 0)
        StartFrame();
    if (int64_t(m_pending.length) + length > m_limit) {
        m_pending.Clear();
        m_structure = 0;
        m_sliceSeen = false;
        return SP_ERR_OVERFLOW;
    }
    return m_pending.AppendGrowing(data, length) == 0 ? 0 : SP_ERR_NO_MEMORY;
}

int EsFrameAssembler::InputH264(const uint8_t* p, int n)
{
    // A new access unit begins at a delimiter, parameter set or SEI after a
    // slice, or at a slice whose first_mb_in_slice is 0 after a slice; frames
    // need not start at a payload's first byte.
    int from = 0;
    int rc = 0;
    for (int i = 0; i + 3 < n; ++i) {
        if (p[i + 2] > 1) {
            i += 2;
            continue;
        }
        if (!(p[i] == 0 && p[i + 1] == 0 && p[i + 2] == 1))
            continue;
        const int type = p[i + 3] & 0x1F;
        const bool slice = type == 1 || type == 5;
        const bool firstMb = i + 4 < n && (p[i + 4] & 0x80);
        bool boundary = m_sliceSeen && ((type >= 6 && type <= 9) || (slice && firstMb));
        if (boundary) {
            const int at = (i > from && p[i - 1] == 0) ? i - 1 : i;
            int r = Append(p + from, at - from);
            if (r)
                rc = r;
            // The pending bytes hold a slice (a boundary follows one only),
            // also an IDR slice without parameter sets in front: a frame.
            if (m_pending.length > 0)
                Complete();
            m_sliceSeen = false;
            from = at;
        }
        if (slice)
            m_sliceSeen = true;
        i += 2;
    }
    int r = Append(p + from, n - from);
    return r ? r : rc;
}

int EsFrameAssembler::Input(const uint8_t* payload, int length, int64_t pts)
{
    if (!payload || length <= 0)
        return 0;
    m_payloadPts = pts;
    if (!m_es) {
        int kind = m_hint == 1 ? 0 : m_hint == 4 ? 1 : ProbeElementaryCodec(payload, length);
        if (kind == 0)
            m_es = new (std::nothrow) CMPEG4ESParser;
        else if (kind == 1)
            m_es = new (std::nothrow) CH264ESParser;
        else
            return 0;
        if (!m_es)
            return SP_ERR_NO_MEMORY;
    }
    if (m_es->GetEncodeType() == SP_ENC_H264)
        return InputH264(payload, length);
    const bool startsFrame = IsMpeg4VosStart(payload, length) || IsMpeg4VopStart(payload, length);
    if (m_pending.length > 0 && startsFrame)
        Complete();
    return Append(payload, length);
}

int EsFrameAssembler::Flush()
{
    if (m_pending.length == 0)
        return 0;
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof info);
    if (m_es) {
        info.nSubType = m_es->GetFrameType(m_pending.data, m_pending.length);
        info.nEncodeType = m_es->GetEncodeType();
        m_es->ParseFrameInfo(m_pending.data, m_pending.length, &info);
    }
    Deliver(&info);
    m_sliceSeen = false;
    return 0;
}
