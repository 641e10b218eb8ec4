#include "streamparser/ZVOldStream.h"

#include <cstring>

#include "streamparser/FormatDetector.h"
#include "streamparser/LogicData.h"
#include "streamparser/ZVAudioPacket.h"
#include "streamparser/ZVPTStream.h"

namespace {
bool IsSwitchCode(uint32_t c)
{
    return c == 0x1B0 || c == 0x1B6 || c == 0x1F2 || c == 0x1FA || c == 0x1FB || c == 0x1FC || c == 0x1FD ||
           c == 0x5A565054;
}
}  // namespace

int CZVOldStream::Parse(CLogicData* w, IFrameCallBack* sink)
{
    if (m_inner)
        return m_inner->Parse(w, sink);
    if (!w || !sink)
        return SP_ERR_NULL_PARAM;
    m_pending.clear();
    const int end = w->GetLength();
    uint32_t code = 0xFFFFFFFFu;
    int last = 0;
    int stop = -1;
    int i = 0;
    while (i < end) {
        code = code << 8 | w->GetByte(i);
        if (IsSwitchCode(code)) {
            CFormatDetector detector(CFormatDetector::kModeStream, m_bufferSize);
            IStreamAnalzyer* inner = nullptr;
            // A code without a parser (00 00 01 B0) is scanned past like any
            // other, so the pass keeps its audio and its bytes.
            if (!detector.CreateByCode(code, &inner) || !inner) {
                last = i++;
                continue;
            }
            if (inner->Init() != 0) {
                delete inner;
                return SP_ERR_NO_MEMORY;
            }
            // The inner parser parses the same window again from its start.
            m_pending.clear();
            m_inner = inner;
            return m_inner->Parse(w, sink);
        }
        if (code != 0x1F0) {
            last = i++;
            continue;
        }
        const int start = i - 3;
        SP_FRAME_INFO info;
        std::memset(&info, 0, sizeof info);
        if (m_layout == -1) {
            SP_FRAME_INFO shortInfo = info, longInfo = info;
            if (!ParseZvAudioPacket(w, start, false, SP_STREAM_NEW, &shortInfo) ||
                !ParseZvAudioPacket(w, start, true, SP_STREAM_HB, &longInfo)) {
                stop = start;
                break;
            }
            if (CodeAt(w, start + shortInfo.nFrameLength) == 0x1F0) {
                m_layout = 0;
                info = shortInfo;
            } else if (CodeAt(w, start + longInfo.nFrameLength) == 0x1F0) {
                m_layout = 1;
                info = longInfo;
            } else {
                info = shortInfo;
                info.nFrameStatus = SP_STATUS_END_UNCONFIRMED;
                info.nFrameLength = 4;
            }
        } else {
            if (!ParseZvAudioPacket(w, start, m_layout == 1, m_layout == 1 ? SP_STREAM_HB : SP_STREAM_NEW, &info)) {
                stop = start;
                break;
            }
            if (CodeAt(w, start + info.nFrameLength) != 0x1F0) {
                info.nFrameStatus = SP_STATUS_END_UNCONFIRMED;
                info.nFrameLength = 4;
            }
        }
        info.nFrameSeq = m_audioSeq++;
        const int bodyStart = start + (m_layout == 1 ? 16 : 8);
        try {
            m_pending.push_back(Pending{info, bodyStart, start});
        } catch (...) {
            return SP_ERR_NO_MEMORY;
        }
        i = start + info.nFrameLength;
        last = i - 1;
        code = 0xFFFFFFFFu;
    }
    for (auto& f : m_pending) {
        w->SetFramePositions(f.bodyPosition, f.framePosition);
        sink->OnFrame(&f.info);
    }
    m_pending.clear();
    return w->KeepFrom(stop >= 0 ? stop : last - 3);
}
