#pragma once
// New-format packets: key and non-key video, data and short audio packets.
#include "streamparser/StreamParseBase.h"

class CNewStream : public CStreamParseBase {
public:
    CNewStream();
    int GetType() override { return SP_STREAM_NEW; }

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override;
    void DeliverFrame(SP_FRAME_INFO* info) override;

private:
    int m_videoSeq = 1, m_audioSeq = 1, m_dataSeq = 1;
    SP_FRAME_INFO m_lastKey;
};
