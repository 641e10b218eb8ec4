#include "streamparser/StreamParseBase.h"

#include <algorithm>
#include <cstring>

void CStreamParseBase::SetFrameLimit(int bytes)
{
    m_frameLimit = bytes > 0 ? (bytes < 0x10000 ? 0x10000 : bytes) : kDefaultFrameLimit;
}

void CStreamParseBase::DeliverFrame(SP_FRAME_INFO* info)
{
    if (m_sink)
        m_sink->OnFrame(info);
}

void CStreamParseBase::SetFrameLengthAt(int start, uint32_t, int position, SP_FRAME_INFO* info)
{
    info->nFrameLength = position - start - 3;
}

bool CStreamParseBase::FindFrameEnd(CLogicData* window, int start, SP_FRAME_INFO* info)
{
    uint32_t code = 0xFFFFFFFFu;
    const int end = window->GetLength();
    const int64_t at = window->GetBaseOffset() + start;
    int p = start + 4;
    const int resume = start + m_resumeSearched;
    if (at == m_resumeAt && resume > p && resume <= window->GetCarriedLength()) {
        // The bytes up to resume held no boundary: rebuild the code they end with.
        for (int q = std::max(p, resume - 3); q < resume; ++q)
            code = code << 8 | window->GetByte(q);
        p = resume;
    }
    for (; p < end; ++p) {
        code = code << 8 | window->GetByte(p);
        if (IsFrameBoundary(code)) {
            SetFrameLengthAt(start, code, p, info);
            return true;
        }
    }
    m_endSearchAt = at;
    m_endSearched = end - start;
    return false;
}

bool CStreamParseBase::Oversized(CLogicData* window, int start) const
{
    return window->GetLength() - start > m_frameLimit;
}

int CStreamParseBase::FinishPass(CLogicData* window, int position)
{
    // Fewer than 4 bytes examined: keep them all for the next input.
    if (position < 0)
        position = 0;
    int rc = window->GetLength() > 0 ? window->KeepFrom(position) : 0;
    if (rc == 0 && m_passError != 0)
        rc = m_passError;
    m_passError = 0;
    return rc;
}

int CStreamParseBase::Parse(CLogicData* window, IFrameCallBack* sink)
{
    if (!window || !sink)
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_passError = 0;
    // Only the pass right after the one that stopped searching goes on with it.
    m_resumeAt = m_endSearchAt;
    m_resumeSearched = m_endSearched;
    m_endSearchAt = -1;
    const int end = window->GetLength();
    uint32_t code = 0xFFFFFFFFu;
    int last = 0;
    BeginParse();
    // Bytes before the scan start were taken already (a header list that
    // ends where the window ends included): they are never scanned again.
    int i = m_scanFrom > 0 ? (m_scanFrom < end ? m_scanFrom : end) : 0;
    m_scanFrom = 0;
    if (m_skipKept > i && m_skipKept <= window->GetCarriedLength())
        i = m_skipKept;
    m_skipKept = 0;
    int delivered = i;
    last = i;
    while (i < end) {
        code = code << 8 | window->GetByte(i);
        if (!IsFrameStart(code)) {
            last = i++;
            continue;
        }
        const int start = i - 3;
        // A start code of four bytes read in this pass, after what was handed
        // out: a parser that tests only its last bytes would otherwise find a
        // start again inside the frame just delivered, or before the window.
        if (start < delivered) {
            last = i++;
            continue;
        }
        SP_FRAME_INFO info;
        std::memset(&info, 0, sizeof info);
        bool complete = ParseFrameHeader(window, start, &info);
        if (complete && info.nFrameStatus == 0)
            CheckFrame(window, start, &info);
        if (complete && info.nFrameStatus == SP_STATUS_END_UNCONFIRMED) {
            complete = FindFrameEnd(window, start, &info);
            if (complete) {
                // A frame holds at least its start code; its bytes are taken at that length.
                if (info.nFrameLength < 4)
                    info.nFrameLength = 4;
                const uint8_t* p = window->GetPointer(start, info.nFrameLength);
                info.pHeader = info.pContent = const_cast<uint8_t*>(p);
            }
        }
        if (!complete) {
            if (!Oversized(window, start)) {
                EndParse();
                return FinishPass(window, start);
            }
            // The frame would outgrow the limit: drop it and resynchronise
            // right after its start code.
            m_passError = SP_ERR_OVERFLOW;
            last = i++;
            code = 0xFFFFFFFFu;
            continue;
        }
        if (info.nFrameLength < 4)
            info.nFrameLength = 4;
        int bodyStart = start;
        if (info.pHeader && info.pContent)
            bodyStart += int(info.pContent - info.pHeader);
        window->SetFramePositions(bodyStart, start);
        DeliverFrame(&info);
        const int64_t next = int64_t(start) + info.nFrameLength;
        if (next > end) {
            // A frame that claims more than the window holds ends the pass.
            EndParse();
            return FinishPass(window, end - 1 >= 0 ? end - 1 : 0);
        }
        last = int(next) - 1;
        delivered = int(next);
        code = 0xFFFFFFFFu;
        i = int(next);
    }
    EndParse();
    const int keep = last - 3 > 0 ? last - 3 : 0;
    if (delivered > keep)
        m_skipKept = delivered - keep;
    return FinishPass(window, keep);
}
