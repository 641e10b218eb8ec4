#pragma once
// Old-format streams: reads the 00 00 01 F0 audio itself and hands the stream
// to the matching parser at the first video code.
#include <vector>

#include "streamparser/SPInterfaces.h"

class CZVOldStream : public IStreamAnalzyer {
public:
    explicit CZVOldStream(int bufferSize) : m_bufferSize(bufferSize) {}
    ~CZVOldStream() override { delete m_inner; }
    int Parse(CLogicData* window, IFrameCallBack* sink) override;
    int GetType() override { return m_inner ? m_inner->GetType() : 0; }

private:
    IStreamAnalzyer* m_inner = nullptr;
    int m_bufferSize;
    int m_audioSeq = 1;
    int m_layout = -1;  // -1 undecided, 0 short, 1 long
    // Records held back until the pass ends, with their window positions, so
    // each is delivered with its own offsets.
    struct Pending {
        SP_FRAME_INFO info;
        int bodyPosition;
        int framePosition;
    };
    std::vector<Pending> m_pending;
};
