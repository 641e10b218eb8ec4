#include "streamparser/EsFrameAssembler.h"

#include <cstring>
#include <new>

EsFrameAssembler::EsFrameAssembler() { m_pending.Allocate(16384); }

namespace {
bool H264StartHeader(uint8_t b) {
    int t = b & 0x1F;
    return t == 7 || t == 1 || t == 9;
}
}  // namespace

void EsFrameAssembler::Deliver(SP_FRAME_INFO* info) {
    info->nFrameSeq = m_seq++;
    info->nType = SP_FRAME_VIDEO;
    info->nStreamType = SP_STREAM_MPEG4;
    info->nInterlace = 2;
    info->pContent = info->pHeader = m_pending.data;
    info->nLength = info->nFrameLength = m_pending.length;
    m_lastKey.CompleteOrRemember(info);
    if (m_sink) m_sink->OnFrame(info);
    m_pending.Clear();
    m_structure = 0;
}

int EsFrameAssembler::Input(const uint8_t* payload, int length) {
    if (!payload || length <= 0) return 0;
    if (!m_es) {
        int kind = m_hint == 1 ? 0 : m_hint == 4 ? 1 : ProbeElementaryCodec(payload, length);
        if (kind == 0) m_es = new (std::nothrow) CMPEG4ESParser;
        else if (kind == 1) m_es = new (std::nothrow) CH264ESParser;
        else return 0;
        if (!m_es) return SP_ERR_NO_MEMORY;
    }
    const bool h264 = m_es->GetEncodeType() == SP_ENC_H264;
    bool pendingComplete = m_pending.length > 0 &&
                           (!h264 || ProbeElementaryCodec(m_pending.data, m_pending.length) == 1);
    bool startsFrame;
    if (h264) {
        startsFrame = length > 4 && ((payload[0] == 0 && payload[1] == 0 && payload[2] == 1 && H264StartHeader(payload[3])) ||
                                     (payload[1] == 0 && payload[2] == 0 && payload[3] == 1 && H264StartHeader(payload[4])));
    } else {
        startsFrame = IsMpeg4VosStart(payload, length) || IsMpeg4VopStart(payload, length);
    }
    if (pendingComplete && startsFrame) {
        SP_FRAME_INFO info;
        std::memset(&info, 0, sizeof info);
        info.nSubType = m_es->GetFrameType(m_pending.data, m_pending.length);
        info.nEncodeType = m_es->GetEncodeType();
        m_es->ParseFrameInfo(m_pending.data, m_pending.length, &info);
        m_structure |= info.nPictureStructure;
        if (m_structure == 3 || m_structure == 0) Deliver(&info);
    }
    if (int64_t(m_pending.length) + length > m_limit) {
        m_pending.Clear();
        m_structure = 0;
        return SP_ERR_OVERFLOW;
    }
    return m_pending.AppendGrowing(payload, length) == 0 ? 0 : SP_ERR_NO_MEMORY;
}

int EsFrameAssembler::Flush() {
    if (m_pending.length == 0) return 0;
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof info);
    if (m_es) {
        info.nSubType = m_es->GetFrameType(m_pending.data, m_pending.length);
        info.nEncodeType = m_es->GetEncodeType();
        m_es->ParseFrameInfo(m_pending.data, m_pending.length, &info);
    }
    Deliver(&info);
    return 0;
}
