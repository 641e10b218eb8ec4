#pragma once
// WAVE byte stream: format chunk once, then fixed-size sound frames.
#include "streamparser/SPInterfaces.h"

class CWavStream : public IStreamAnalzyer {
public:
    int Parse(CLogicData* window, IFrameCallBack* sink) override;
    int GetType() override { return SP_STREAM_WAVE; }

private:
    bool m_formatRead = false;
    bool m_dataFound = false;
    int m_formatTag = 0, m_channels = 0, m_sampleRate = 0, m_blockAlign = 0, m_bits = 0;
    int m_frameSize = 4096;
    int m_dataStart = 0;
    int64_t m_dataLength = -1;
    int64_t m_consumed = 0;
    int m_counter = 0;
};
