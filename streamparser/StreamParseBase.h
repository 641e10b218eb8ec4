#pragma once
// Generic frame finder: slides a 32-bit code over the input window, lets the
// format parser read each frame's header and finds frame ends by scanning.
#include <cstdint>

#include "streamparser/LogicData.h"
#include "streamparser/SPInterfaces.h"

class CStreamParseBase : public IStreamAnalzyer {
public:
    int Parse(CLogicData* window, IFrameCallBack* sink) override;

    // Largest frame the parser waits for; a pending frame that outgrows it is
    // dropped and the pass returns 12. 0 or less selects the default.
    void SetFrameLimit(int bytes);
    int FrameLimit() const { return m_frameLimit; }

protected:
    virtual bool IsFrameStart(uint32_t code) = 0;
    virtual bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) = 0;
    virtual void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) = 0;
    virtual bool IsFrameBoundary(uint32_t code) = 0;
    virtual void DeliverFrame(SP_FRAME_INFO* info);
    virtual void BeginParse() {}
    virtual void SetFrameLengthAt(int start, uint32_t code, int position, SP_FRAME_INFO* info);
    virtual void EndParse() {}
    virtual bool FindFrameEnd(CLogicData* window, int start, SP_FRAME_INFO* info);

    // Keeps the window from position; a dropped oversized frame turns a
    // successful keep into 12.
    int FinishPass(CLogicData* window, int position);
    // True when the bytes from start on exceed the frame limit (the frame is
    // then dropped by the caller).
    bool Oversized(CLogicData* window, int start) const;

    IFrameCallBack* m_sink = nullptr;
    uint32_t m_lastCode = 0;
    // Window position at which the next pass starts scanning (then back to 0).
    int m_scanFrom = 0;
    // Kept bytes at the next window's start that belong to a frame already
    // handed out: the next pass starts after them.
    int m_skipKept = 0;
    int m_frameLimit = kDefaultFrameLimit;
    int m_passError = 0;
    // A frame whose end was not found yet stays at the next window's start:
    // that pass goes on searching where this one stopped, so a frame that
    // takes many inputs is searched once (stream offset of the frame, bytes
    // searched from its start; the offset is -1 when nothing was left).
    int64_t m_endSearchAt = -1;
    int m_endSearched = 0;
    int64_t m_resumeAt = -1;
    int m_resumeSearched = 0;

    static const int kDefaultFrameLimit = 0x1000000;
};
