#pragma once
// HB packets: 1040-byte video packets carrying 1024-byte slices of an MPEG-4
// stream (reassembled by an inner raw MPEG-4 parser) and long audio packets.
#include "streamparser/LogicData.h"
#include "streamparser/RawMPEG4Stream.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

class CHBStream : public CStreamParseBase {
public:
    explicit CHBStream(int bufferSize);
    int GetType() override { return SP_STREAM_HB; }
    int Init() override;

protected:
    bool IsFrameStart(uint32_t code) override { return code == 0x1F0 || code == 0x1F2; }
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override { return code == 0x1F0 || code == 0x1F2 || code == 0xFFFFFFFFu; }
    void DeliverFrame(SP_FRAME_INFO* info) override;
    void BeginParse() override { m_copies.FreeAll(); }
    void ResetAssembly();

private:
    class InnerSink : public IFrameCallBack {
    public:
        explicit InnerSink(CHBStream* owner) : m_owner(owner) {}
        int OnFrame(SP_FRAME_INFO* info) override { return m_owner->OnInnerFrame(info); }

    private:
        CHBStream* m_owner;
    };
    int OnInnerFrame(SP_FRAME_INFO* info);

    int m_audioSeq = 1;
    int m_lastVideoSeq = 0;
    int m_state = 2;  // 0 wait, 1 gathering until a key frame, 2 delivering
    bool m_haveVideo = false;
    SP_FRAME_INFO m_lastVideo;
    CLogicData m_inner;
    bool m_innerReady = false;
    CRawMPEG4StreamEx m_mpeg4;
    FrameCopyList m_copies;
    InnerSink m_innerSink;
};
