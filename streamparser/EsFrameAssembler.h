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
    int Input(const uint8_t* payload, int length);
    int Flush();

private:
    void Deliver(SP_FRAME_INFO* info);

    CESParser* m_es = nullptr;
    int m_hint = 0;
    IFrameCallBack* m_sink = nullptr;
    GrowBuffer m_pending;
    int m_structure = 0;
    int m_seq = 1;
    int m_limit = 0x1000000;
    KeyFrameInfo m_lastKey;
};
