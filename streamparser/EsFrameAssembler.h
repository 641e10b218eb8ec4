#pragma once
// Gathers PES payloads into whole video frames (program streams).
#include "streamparser/ESParser.h"
#include "streamparser/GrowBuffer.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/SPInterfaces.h"

class EsFrameAssembler {
public:
    EsFrameAssembler();
    ~EsFrameAssembler() { delete m_es; }
    EsFrameAssembler(const EsFrameAssembler&) = delete;
    EsFrameAssembler& operator=(const EsFrameAssembler&) = delete;

    void SetSink(IFrameCallBack* sink) { m_sink = sink; }
    void SetCodecHint(int hint) { m_hint = hint; }
    bool HasParser() const { return m_es != nullptr; }
    // Frames larger than this are dropped (Input then returns 12).
    void SetLimit(int bytes) { m_limit = bytes; }
    int PendingLength() const { return m_pending.length; }
    // pts: the presentation time stamp of the PES packet that carried the
    // payload (-1 none); it belongs to the first frame that begins in it.
    int Input(const uint8_t* payload, int length, int64_t pts = -1);
    // Time stamp of the frame being delivered (-1 when it began without one).
    int64_t DeliveredPts() const { return m_deliveredPts; }
    int Flush();

private:
    void Deliver(SP_FRAME_INFO* info);
    // Completes the pending frame when it holds one (fields are paired first).
    void Complete();
    // H.264: splits the payload where a new access unit begins inside it.
    int InputH264(const uint8_t* payload, int length);
    int Append(const uint8_t* data, int length);
    void StartFrame();
    bool m_sliceSeen = false;
    int64_t m_payloadPts = -1;
    int64_t m_pendingPts = -1;
    int64_t m_deliveredPts = -1;

    CESParser* m_es = nullptr;
    int m_hint = 0;
    IFrameCallBack* m_sink = nullptr;
    GrowBuffer m_pending;
    int m_structure = 0;
    int m_seq = 1;
    int m_limit = 0x1000000;
    KeyFrameInfo m_lastKey;
};
