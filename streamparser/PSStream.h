#pragma once
// MPEG program stream: packs, program stream map, audio and video PES.
#include <map>

#include "streamparser/EsFrameAssembler.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

class CPSStream : public CStreamParseBase {
public:
    explicit CPSStream(int bufferSize);
    int GetType() override { return SP_STREAM_PS; }
    int FlushPending(CLogicData* window, IFrameCallBack* sink) override;

protected:
    bool IsFrameStart(uint32_t code) override;
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData*, int, SP_FRAME_INFO*) override {}
    bool IsFrameBoundary(uint32_t code) override { return code == 0x1BA; }
    void DeliverFrame(SP_FRAME_INFO* info) override;
    void BeginParse() override;

private:
    // Frames of the assembler arrive here.
    class AssemblerSink : public IFrameCallBack {
    public:
        explicit AssemblerSink(CPSStream* owner) : m_owner(owner) {}
        int OnFrame(SP_FRAME_INFO* info) override { return m_owner->OnAssembledFrame(info); }

    private:
        CPSStream* m_owner;
    };
    int OnAssembledFrame(SP_FRAME_INFO* info);
    void Demux(const uint8_t* pack, int length);

    std::map<int, int> m_psm;
    bool m_psmSeen = false;
    int m_audioEncode = -1;
    int m_codecHint = 0;
    int m_audioSeq = 1;
    int m_ptsRate = 0;
    uint32_t m_lastPts = 0;
    int64_t m_lastTime = 0;
    int m_framesSinceStamp = 0;
    // Where the search for a pack's end stopped, so the next pass, holding
    // the same pack at its start, goes on from there (stream offset of the
    // pack, -1 for none; bytes examined, next byte and code, from the pack).
    struct HeaderSearch {
        int64_t at = -1;
        int examined = 0;
        int next = 0;
        uint32_t code = 0xFFFFFFFFu;
    };
    HeaderSearch m_search;
    HeaderSearch m_resume;
    AssemblerSink m_assemblerSink;
    EsFrameAssembler m_assembler;
    FrameCopyList m_copies;
};
