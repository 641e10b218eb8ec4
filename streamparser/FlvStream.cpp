#include "streamparser/FlvStream.h"

#include <cstring>

#include "streamparser/LogicData.h"

namespace {
const uint8_t kStartCode[4] = {0, 0, 0, 1};
}

bool CFlvStream::IsFrameBoundary(uint32_t code)
{
    int top = int(code >> 24);
    return (top == 8 || top == 9) && (code & 0xFFFFFF) != 0;
}

bool CFlvStream::IsFrameStart(uint32_t code)
{
    if (!IsFrameBoundary(code))
        return false;
    m_tagType = int(code >> 24);
    return true;
}

bool CFlvStream::CheckStreamId(CLogicData* w, int s)
{
    return w->GetByte(s + 8) == 0 && w->GetByte(s + 9) == 0 && w->GetByte(s + 10) == 0;
}

int CFlvStream::AacSampleRate(int index)
{
    static const int rates[12] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};
    return index >= 0 && index < 12 ? rates[index] : 0;
}

void CFlvStream::FillAdtsFields(uint16_t config, int rawLength, AdtsFields* f)
{
    std::memset(f, 0, sizeof *f);
    f->syncword = 0xFFF;
    f->protectionAbsent = 1;
    f->profile = (config & 0x1F) - 1;
    f->samplingFrequencyIndex = (config >> 5) & 0x0F;
    f->channelConfiguration = ((config >> 9) & 0x0F) & 7;
    f->frameLength = (rawLength + 7) & 0x1FFF;
    f->bufferFullness = 0x7FF;
    f->rawDataBlocks = 0;
}

void CFlvStream::WriteAdts(const AdtsFields& f, uint8_t o[7])
{
    o[0] = uint8_t(f.syncword >> 4);
    o[1] = uint8_t(((f.syncword & 0xF) << 4) | (f.id << 3) | (f.layer << 1) | f.protectionAbsent);
    o[2] = uint8_t(((f.profile & 3) << 6) | ((f.samplingFrequencyIndex & 0xF) << 2) | ((f.privateBit & 1) << 1) |
                   ((f.channelConfiguration >> 2) & 1));
    o[3] = uint8_t(((f.channelConfiguration & 3) << 6) | (f.originalCopy << 5) | (f.home << 4) |
                   (f.copyrightIdBit << 3) | (f.copyrightIdStart << 2) | ((f.frameLength >> 11) & 3));
    o[4] = uint8_t((f.frameLength >> 3) & 0xFF);
    o[5] = uint8_t(((f.frameLength & 7) << 5) | ((f.bufferFullness >> 6) & 0x1F));
    o[6] = uint8_t(((f.bufferFullness & 0x3F) << 2) | (f.rawDataBlocks & 3));
}

int CFlvStream::Parse(CLogicData* w, IFrameCallBack* sink)
{
    if (!w || !sink)
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_passError = 0;
    BeginParse();
    m_copies.FreeAll();
    const int end = w->GetLength();
    uint32_t code = 0xFFFFFFFFu;
    int last = 0;
    int i = 0;
    while (i < end) {
        code = code << 8 | w->GetByte(i);
        if (!IsFrameStart(code)) {
            last = i++;
            continue;
        }
        const int s = i - 3;
        SP_FRAME_INFO info;
        std::memset(&info, 0, sizeof info);
        info.nStreamType = SP_STREAM_FLV;
        if (!CheckStreamId(w, s)) {
            ++i;
            continue;
        }
        if (!ParseFrameHeader(w, s, &info)) {
            if (!Oversized(w, s)) {
                EndParse();
                return FinishPass(w, s);
            }
            m_passError = SP_ERR_OVERFLOW;
            last = i++;
            code = 0xFFFFFFFFu;
            continue;
        }
        const int d = int(w->GetByte(s + 1) << 16 | w->GetByte(s + 2) << 8 | w->GetByte(s + 3));
        const int next = s + 11 + d + 4;
        last = next - 1;
        int bodyStart = s + (info.pHeader && info.pContent ? int(info.pContent - info.pHeader) : 0);
        w->SetFramePositions(bodyStart, s);
        if (m_tagType == 8 || (m_tagType == 9 && m_avcPacketType == 1))
            DeliverFrame(&info);
        code = 0xFFFFFFFFu;
        i = next;
    }
    EndParse();
    return FinishPass(w, last - 3);
}

bool CFlvStream::ParseFrameHeader(CLogicData* w, int s, SP_FRAME_INFO* info)
{
    m_frame.Clear();
    const int avail = w->GetLength() - s;
    if (avail < 11)
        return false;
    const int d = int(w->GetByte(s + 1) << 16 | w->GetByte(s + 2) << 8 | w->GetByte(s + 3));
    info->nFrameLength = d + 11;
    info->nStreamType = SP_STREAM_FLV;
    if (avail < d + 11)
        return false;
    // The previous tag size behind the tag must repeat its length.
    uint32_t prev = uint32_t(w->GetByte(s + 11 + d)) << 24 | uint32_t(w->GetByte(s + 12 + d)) << 16 |
                    uint32_t(w->GetByte(s + 13 + d)) << 8 | w->GetByte(s + 14 + d);
    if (prev != uint32_t(d + 11)) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return false;
    }
    const uint8_t* tag = w->GetPointer(s, d + 11);
    if (!tag)
        return false;
    info->pHeader = const_cast<uint8_t*>(tag);
    info->nLength = d;
    info->pContent = const_cast<uint8_t*>(tag + 11);
    if (m_tagType == 9) {
        info->nType = SP_FRAME_VIDEO;
        ParseVideoTag(tag + 11, d, info);
    } else {
        info->nType = SP_FRAME_AUDIO;
        ParseAudioTag(tag + 11, d, info);
    }
    return true;
}

void CFlvStream::ParseVideoTag(const uint8_t* p, int d, SP_FRAME_INFO* info)
{
    info->nEncodeType = 0;
    if (d < 1) {
        m_avcPacketType = -1;
        return;
    }
    const int frameType = p[0] >> 4, codec = p[0] & 0x0F;
    m_avcPacketType = d >= 2 ? p[1] : -1;
    info->nSubType = frameType == 2 ? SP_VIDEO_P : SP_VIDEO_I;
    if (codec == 2) {
        info->nEncodeType = SP_ENC_MPEG_AUDIO;
        return;
    }
    if (codec != 7)
        return;
    info->nEncodeType = SP_ENC_H264;
    const uint8_t* q = p + 5;
    const int n = d - 5;  // bytes of AVC data
    if (n < 0)
        return;
    if (m_avcPacketType == 0) {
        // AVCDecoderConfigurationRecord: first SPS and first PPS.
        if (n < 8)
            return;
        int spsLen = RdBE16(q + 6);
        if (8 + spsLen + 3 > n)
            return;
        int ppsCount = q[8 + spsLen];
        int ppsLen = RdBE16(q + 9 + spsLen);
        m_sps.Clear();
        m_sps.AppendGrowing(kStartCode, 4);
        m_sps.AppendGrowing(q + 8, spsLen);
        if (ppsCount > 0 && 11 + spsLen + ppsLen <= n) {
            m_pps.Clear();
            m_pps.AppendGrowing(kStartCode, 4);
            m_pps.AppendGrowing(q + 11 + spsLen, ppsLen);
        }
        return;
    }
    if (m_avcPacketType != 1)
        return;
    if (info->nSubType == SP_VIDEO_I) {
        if (m_sps.length)
            m_frame.AppendGrowing(m_sps.data, m_sps.length);
        if (m_pps.length)
            m_frame.AppendGrowing(m_pps.data, m_pps.length);
    }
    bool complete = true;
    for (int pos = 0; pos < n;) {
        if (pos + 4 > n) {
            complete = false;
            break;
        }
        uint32_t L = RdBE32(q + pos);
        if (L > uint32_t(n - pos - 4)) {
            complete = false;
            break;
        }
        if (m_frame.AppendGrowing(kStartCode, 4) != 0 || m_frame.AppendGrowing(q + pos + 4, int(L)) != 0) {
            complete = false;
            m_passError = SP_ERR_NO_MEMORY;
            break;
        }
        pos += 4 + int(L);
    }
    info->nFrameSeq = ++m_videoSeq;
    if (!complete)
        return;
    info->nFrameLength = info->nLength = m_frame.length;
    m_h264.ParseFrameInfo(m_frame.data, m_frame.length, info);
    m_keyFrame.CompleteOrRemember(info);
    uint8_t* copy = m_copies.PushCopy(m_frame.data, m_frame.length);
    if (!copy) {
        m_passError = SP_ERR_NO_MEMORY;
        info->nFrameLength = d + 11;
        info->nLength = d;
        return;
    }
    info->pHeader = info->pContent = copy;
}

void CFlvStream::ParseAudioTag(const uint8_t* p, int d, SP_FRAME_INFO* info)
{
    if (d < 1)
        return;
    const int h = p[0];
    static const int kRates[4] = {5500, 11000, 22000, 44000};
    info->nSampleRate = kRates[(h >> 2) & 3];
    info->nBitsPerSample = (h & 2) ? 16 : 8;
    info->nChannels = (h & 1) ? 2 : 1;
    switch (h >> 4) {
    case 0: info->nEncodeType = SP_ENC_PCM16; break;
    case 1: info->nEncodeType = SP_ENC_ADPCM; break;
    case 3: info->nEncodeType = info->nBitsPerSample == 8 ? SP_ENC_PCM8 : SP_ENC_PCM16; break;
    case 7: info->nEncodeType = SP_ENC_G711A; break;
    case 8: info->nEncodeType = SP_ENC_G711U; break;
    case 10: info->nEncodeType = SP_ENC_AAC; break;
    default: break;
    }
    if (info->nEncodeType != SP_ENC_AAC) {
        info->nFrameSeq = ++m_audioSeq;
        return;
    }
    if (d < 2)
        return;
    if (p[1] == 0) {
        if (d < 4)
            return;
        const uint8_t a = p[2], b = p[3];
        int object = a >> 3;
        int index = ((a & 7) << 1) | (b >> 7);
        int channels = (b >> 3) & 0x0F;
        m_aacConfig =
            uint16_t(object | index << 5 | channels << 9 | ((b >> 2) & 1) << 13 | ((b >> 1) & 1) << 14 | (b & 1) << 15);
        if (index < 12)
            info->nSampleRate = AacSampleRate(index);
        return;
    }
    if (p[1] != 1)
        return;
    const int r = d - 2;
    FillAdtsFields(m_aacConfig, r, &m_adts);
    int index = (m_aacConfig >> 5) & 0x0F;
    if (index < 12)
        info->nSampleRate = AacSampleRate(index);
    uint8_t adts[7];
    WriteAdts(m_adts, adts);
    m_frame.Clear();
    if (m_frame.AppendGrowing(adts, 7) != 0 || m_frame.AppendGrowing(p + 2, r) != 0) {
        m_passError = SP_ERR_NO_MEMORY;
        return;
    }
    uint8_t* copy = m_copies.PushCopy(m_frame.data, m_frame.length);
    if (!copy) {
        m_passError = SP_ERR_NO_MEMORY;
        return;
    }
    info->pHeader = info->pContent = copy;
    info->nFrameLength = info->nLength = r + 7;
    info->nFrameSeq = ++m_audioSeq;
}
