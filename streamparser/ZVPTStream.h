#pragma once
// ZVPT packets: "ZVPT" MPEG-4 video and 00 00 01 F0 audio.
#include "streamparser/ESParser.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

class CZVPTStream : public CStreamParseBase {
public:
    int GetType() override { return SP_STREAM_ZVPT; }

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override;
    void DeliverFrame(SP_FRAME_INFO* info) override;

private:
    CMPEG4ESParser m_es;
    int m_videoSeq = 0, m_audioSeq = 0;
    KeyFrameInfo m_keyFrame;
};

// The 4 bytes at pos form the code (bytes past the window read as 0).
uint32_t CodeAt(CLogicData* window, int pos);
// The little-endian 32-bit value at pos.
uint32_t LeAt(CLogicData* window, int pos);
