#include "streamparser/WavStream.h"

#include <cstring>

#include "streamparser/LogicData.h"
#include "streamparser/SPHelpers.h"

int CWavStream::Parse(CLogicData* w, IFrameCallBack* sink)
{
    if (!w || !sink)
        return SP_ERR_NULL_PARAM;
    const int len = w->GetLength();
    if (!m_formatRead) {
        if (len < 36)
            return len > 0 ? w->KeepFrom(0) : 0;
        uint8_t f[20];
        for (int i = 0; i < 20; ++i)
            f[i] = w->GetByte(16 + i);
        m_formatTag = RdLE16(f + 4);
        m_channels = RdLE16(f + 6);
        m_sampleRate = int(RdLE32(f + 8));
        m_blockAlign = RdLE16(f + 16);
        m_bits = RdLE16(f + 18);
        if (m_formatTag == 17 && m_blockAlign > 0)
            m_frameSize = m_blockAlign;
        m_formatRead = true;
    }
    int position = 0;
    if (!m_dataFound) {
        uint32_t code = 0xFFFFFFFFu;
        int d = -1;
        for (int i = 0; i < len; ++i) {
            code = code << 8 | w->GetByte(i);
            if (code == 0x64617461) {  // "data"
                d = i - 3;
                break;
            }
        }
        if (d < 0) {
            // Keep looking in later input, but never hold more than 1 MiB of header.
            if (len > 0x100000)
                return w->KeepFrom(len - 3 > 0 ? len - 3 : 0);
            return len > 0 ? w->KeepFrom(0) : 0;
        }
        // The data chunk's length is still arriving: wait for it.
        if (len - d < 8)
            return w->KeepFrom(d);
        m_dataStart = d + 8;
        m_dataLength = int64_t(uint32_t(w->GetByte(d + 4)) | uint32_t(w->GetByte(d + 5)) << 8 |
                               uint32_t(w->GetByte(d + 6)) << 16 | uint32_t(w->GetByte(d + 7)) << 24);
        m_dataFound = true;
        position = m_dataStart;
    }
    while (position < len) {
        int64_t left = m_dataLength - m_consumed;
        uint32_t size = uint32_t(m_frameSize);
        if (left >= 0 && uint64_t(left) < size)
            size = uint32_t(left);
        if (size == 0 || int64_t(len - position) < int64_t(size))
            return w->KeepFrom(position);
        SP_FRAME_INFO r;
        std::memset(&r, 0, sizeof r);
        r.nType = SP_FRAME_AUDIO;
        r.nStreamType = SP_STREAM_WAVE;
        r.nEncodeType = m_formatTag == 1 ? SP_ENC_PCM16 : m_formatTag == 17 ? SP_ENC_IMA_ADPCM : 0;
        r.nChannels = m_channels;
        r.nSampleRate = m_sampleRate;
        r.nBitsPerSample = (m_bits == 8 || m_bits == 16) ? m_bits : 16;
        r.nLength = r.nFrameLength = int(size);
        const uint8_t* p = w->GetPointer(position, int(size));
        if (!p)
            return SP_ERR_NO_MEMORY;
        r.pHeader = r.pContent = const_cast<uint8_t*>(p);
        r.nFrameSeq = ++m_counter;
        m_consumed += size;
        w->SetFramePositions(position, position);
        sink->OnFrame(&r);
        position += int(size);
    }
    // Used up exactly: nothing is kept, and the window's offset moves past it.
    return w->ConsumeAll();
}
