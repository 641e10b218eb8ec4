#pragma once
// MPEG transport stream: 188-byte packets, PAT/PMT, PES gathering per stream.
#include <map>
#include <vector>

#include "streamparser/ESParser.h"
#include "streamparser/GrowBuffer.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/StreamParseBase.h"

class CTSStream : public CStreamParseBase {
public:
    explicit CTSStream(int bufferSize);
    ~CTSStream() override;
    int GetType() override { return SP_STREAM_TS; }
    int Init() override;
    bool RecordsOwnTheirBytes() const override { return true; }
    // The end of the stream: the last whole packet is read and what each
    // stream has gathered comes out as its last frame.
    int FlushPending(CLogicData* window, IFrameCallBack* sink) override;
    bool PendingVideo(const uint8_t** data, int* length, int* encodeType) const override;

protected:
    bool IsFrameStart(uint32_t code) override { return (code >> 24) == 0x47; }
    bool ParseFrameHeader(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    void CheckFrame(CLogicData* window, int start, SP_FRAME_INFO* info) override;
    bool IsFrameBoundary(uint32_t code) override { return (code >> 24) == 0x47; }
    void DeliverFrame(SP_FRAME_INFO* info) override;
    void BeginParse() override { m_copies.FreeAll(); }

private:
    void ReadTable(const uint8_t* pkt, int pid, bool pusi);
    void Emit(GrowBuffer& buf, SP_FRAME_INFO* info, bool video);

    std::vector<std::pair<int, int>> m_pat;
    std::map<int, int> m_pids;
    GrowBuffer m_video, m_audio;
    // The array each gathering buffer starts with after a frame (0: none, the
    // first growth step gives one).
    int32_t m_videoNext = 0, m_audioNext = 0;
    int m_videoEncode = -1, m_audioEncode = -1;
    CESParser* m_es = nullptr;
    int m_videoSeq = 1, m_audioSeq = 1;
    int m_ptsRate = 0;
    uint32_t m_lastPts = 0;
    KeyFrameInfo m_keyFrame;
    FrameCopyList m_copies;
};
