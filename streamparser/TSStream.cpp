#include "streamparser/TSStream.h"

#include <algorithm>
#include <cstring>

CTSStream::CTSStream(int bufferSize) { SetFrameLimit(bufferSize); }

CTSStream::~CTSStream() { delete m_es; }

int CTSStream::Init()
{
    // The frame arrays come with the first payload of their kind.
    m_video.Free();
    m_audio.Free();
    m_videoNext = m_audioNext = 0;
    return 0;
}

bool CTSStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (w->GetLength() - start < 192)
        return false;
    info->nStreamType = SP_STREAM_TS;
    info->nFrameLength = info->nLength = 188;
    const uint8_t* p = w->GetPointer(start, 188);
    info->pHeader = info->pContent = const_cast<uint8_t*>(p);
    if (!p)
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
    return true;
}

void CTSStream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    if (w->GetByte(start + 188) != 0x47)
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
}

void CTSStream::ReadTable(const uint8_t* pkt, int pid, bool pusi)
{
    int pos = 4;
    if ((pkt[3] & 0x30) == 0x30)
        pos += pkt[4] + 1;
    if (pusi) {
        if (pos >= 188)
            return;
        pos += pkt[pos] + 1;
    }
    if (pos + 3 > 188)
        return;
    const uint8_t* s = pkt + pos;
    const int avail = 188 - pos;
    int sectionLength = ((s[1] & 0x0F) << 8) | s[2];
    int total = sectionLength + 3;
    if (total > avail)
        total = avail;  // tables longer than one packet are read as far as they go
    try {
        if (pid == 0) {
            if (total < 8)
                return;
            m_pat.clear();
            int n = (sectionLength - 9) / 4;
            for (int k = 0; k < n; ++k) {
                int off = 8 + 4 * k;
                if (off + 4 > total)
                    break;
                m_pat.emplace_back(RdBE16(s + off), RdBE16(s + off + 2) & 0x1FFF);
            }
            return;
        }
        if (s[0] != 2 || total < 12)
            return;
        m_pids.clear();
        int infoLen = RdBE16(s + 10) & 0x0FFF;
        int loop = sectionLength - infoLen - 13;
        int off = 12 + infoLen;
        int endOff = off + loop;
        if (endOff > total)
            endOff = total;
        while (off + 5 <= endOff) {
            int type = s[off];
            int epid = RdBE16(s + off + 1) & 0x1FFF;
            int esInfo = RdBE16(s + off + 3) & 0x0FFF;
            m_pids[epid] = type;
            off += esInfo + 5;
        }
    } catch (...) {
        m_passError = SP_ERR_NO_MEMORY;
    }
}

void CTSStream::Emit(GrowBuffer& buf, SP_FRAME_INFO* info, bool video)
{
    const int length = buf.length;
    SP_FRAME_INFO r = *info;
    r.nLength = r.nFrameLength = length;
    if (video) {
        r.nInterlace = 2;
        if (!m_es)
            m_es = CreateESParserByEncodeType(m_videoEncode);
        if (m_es) {
            m_es->ParseFrameInfo(buf.data, length, &r);
            r.nSubType = m_es->GetFrameType(buf.data, length);
            r.nEncodeType = m_es->GetEncodeType();
        }
    }
    // The gathered bytes become the frame: the array, cut to them, moves to the
    // frame copies and the buffer starts a new one sized for the last frame of
    // its stream that was not a key frame, so a key frame leaves no large
    // array behind.
    int32_t& next = video ? m_videoNext : m_audioNext;
    if (!video || r.nSubType != SP_VIDEO_I)
        next = int32_t(std::min<int64_t>(int64_t(length) + length / 4, m_frameLimit));
    uint8_t* copy = buf.Release(next);
    if (!m_copies.AdoptMalloced(copy)) {
        m_passError = SP_ERR_NO_MEMORY;
        return;
    }
    r.pHeader = r.pContent = copy;
    if (!video) {
        r.nFrameSeq = m_audioSeq++;
        r.nChannels = 1;
        r.nBitsPerSample = 16;
        r.nSampleRate = 16000;
        r.nEncodeType = m_audioEncode;
    } else {
        r.nFrameSeq = m_videoSeq++;
        if (m_ptsRate > 0)
            r.nFrameRate = m_ptsRate;
        if (r.nFrameRate == 0)
            r.nFrameRate = 25;
        m_keyFrame.CompleteOrRemember(&r);
    }
    r.nStreamType = SP_STREAM_TS;
    if (m_sink)
        m_sink->OnFrame(&r);
}

void CTSStream::DeliverFrame(SP_FRAME_INFO* info)
{
    if (info->nStreamType != SP_STREAM_TS || info->nFrameStatus != 0 || !info->pHeader)
        return;
    const uint8_t* pkt = info->pHeader;
    const int pid = ((pkt[1] & 0x1F) << 8) | pkt[2];
    const bool pusi = (pkt[1] & 0x40) != 0;
    bool table = pid == 0;
    for (const auto& e : m_pat)
        if (e.second == pid)
            table = true;
    if (table) {
        ReadTable(pkt, pid, pusi);
        return;
    }
    const int afc = (pkt[3] >> 4) & 3;
    const uint8_t* payload;
    int length;
    if (afc == 1) {
        payload = pkt + 4;
        length = 184;
    } else if (afc == 3) {
        if (pkt[4] > 183)
            return;
        payload = pkt + 5 + pkt[4];
        length = 183 - pkt[4];
    } else {
        return;
    }
    auto it = m_pids.find(pid);
    if (it == m_pids.end())
        return;
    const int type = it->second;
    bool video;
    if (type == 0x06 || type == 0x10 || type == 0x1B || type == 0x24) {
        video = true;
        m_videoEncode = type == 0x10 ? SP_ENC_MPEG4 : type == 0x1B ? SP_ENC_H264 : SP_ENC_H265;
    } else if (type == 0x03 || type == 0x04 || type == 0x0F || type >= 0x80) {
        video = false;
        if (type == 0x03 || type == 0x04)
            m_audioEncode = SP_ENC_MPEG_AUDIO;
        else if (type == 0x0F)
            m_audioEncode = SP_ENC_AAC;
    } else {
        return;
    }
    if (video && pusi && length >= 6 && payload[0] == 0 && payload[1] == 0 && payload[2] == 1) {
        int rate = DecodeTimeFrameRate(payload, length, &m_lastPts);
        if (rate > 0)
            m_ptsRate = rate;
    }
    GrowBuffer& buf = video ? m_video : m_audio;
    info->nType = video ? SP_FRAME_VIDEO : SP_FRAME_AUDIO;
    // The first video packet's parser is set up as it starts, not when it is whole.
    if (video && pusi && !m_es)
        m_es = CreateESParserByEncodeType(m_videoEncode);
    // A PES packet is whole when the next one of its stream starts.
    if (pusi) {
        PayloadRef r = TsPayload(payload, length, true);
        payload = r.data;
        length = r.length;
        if (buf.length > 0) {
            Emit(buf, info, video);
            buf.Clear();
        }
    }
    if (!payload || length <= 0)
        return;
    if (buf.length + length > m_frameLimit) {
        // A frame larger than the buffer limit is dropped.
        buf.Clear();
        m_passError = SP_ERR_OVERFLOW;
        return;
    }
    if (buf.AppendGrowing(payload, length) != 0)
        m_passError = SP_ERR_NO_MEMORY;
}

bool CTSStream::PendingVideo(const uint8_t** data, int* length, int* encodeType) const
{
    if (m_video.length == 0 || m_videoEncode < 0)
        return false;
    *data = m_video.data;
    *length = m_video.length;
    *encodeType = m_videoEncode;
    return true;
}

int CTSStream::FlushPending(CLogicData* window, IFrameCallBack* sink)
{
    if (!window || !sink)
        return SP_ERR_NULL_PARAM;
    // A null packet's header ends the last packet, as the next packet would.
    static const uint8_t kNullPacket[4] = {0x47, 0x1F, 0xFF, 0x10};
    window->AddInput(kNullPacket, 4);
    Parse(window, sink);
    m_sink = sink;
    for (bool video : {true, false}) {
        GrowBuffer& buf = video ? m_video : m_audio;
        if (buf.length == 0)
            continue;
        SP_FRAME_INFO info = {};
        info.nType = video ? SP_FRAME_VIDEO : SP_FRAME_AUDIO;
        Emit(buf, &info, video);
        buf.Clear();
    }
    return 0;
}
