#pragma once
// Raw MPEG-4 Part 2 video with optional ZV audio packets (00 00 01 F0).
#include "streamparser/ESParser.h"
#include "streamparser/StreamParseBase.h"

class CRawMPEG4Stream : public CStreamParseBase {
public:
    CRawMPEG4Stream();
    int GetType() override { return SP_STREAM_MPEG4; }

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override;
    virtual bool ParseAudioFrame(CLogicData* window, int start, SP_FRAME_INFO* info);
    virtual bool CheckAudioFrameEnd(CLogicData* window, int start, int length);

    // End of the frame at start: the distance to the next boundary code found
    // from `from` on, or -1 when the window ends first.
    int FindEnd(CLogicData* window, int start, int from);

    CMPEG4ESParser m_es;
    int m_videoSeq = 1, m_audioSeq = 1;
    SP_FRAME_INFO m_config;
};

// Variant for HB packets: 16-byte audio headers, accepted as they stand.
class CRawMPEG4StreamEx : public CRawMPEG4Stream {
protected:
    bool ParseAudioFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool CheckAudioFrameEnd(CLogicData*, int, int) override { return true; }
};

// Reads the rate, time code and VOL shortcut of an MPEG-4 configuration
// header (VOL, user data, GOV) from a frame's first bytes.
void ScanMpeg4Header(const uint8_t* data, int length, SP_FRAME_INFO* info, bool stopAtVop);
