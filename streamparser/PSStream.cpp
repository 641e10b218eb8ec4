#include "streamparser/PSStream.h"

#include <cstring>

#include "streamparser/LogicData.h"

CPSStream::CPSStream(int bufferSize) : m_assemblerSink(this)
{
    SetFrameLimit(bufferSize);
    m_assembler.SetSink(&m_assemblerSink);
    m_assembler.SetLimit(m_frameLimit);
}

bool CPSStream::IsFrameStart(uint32_t code)
{
    if (code == 0x1BA) {
        m_lastCode = code;
        return true;
    }
    return false;
}

bool CPSStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    const int end = w->GetLength();
    if (end - start < 100)
        return false;
    uint32_t code = 0xFFFFFFFFu;
    int i = start + 14;
    const int64_t at = w->GetBaseOffset() + start;
    if (at == m_resume.at && start + m_resume.examined <= w->GetCarriedLength()) {
        // The bytes examined last pass held no next pack: go on where that scan stopped.
        i = start + m_resume.next;
        code = m_resume.code;
    }
    for (; i < end; ++i) {
        code = code << 8 | w->GetByte(i);
        if (code == 0x1BB || code == 0x1BC || code == 0x1BE) {
            if (i + 2 >= end) {
                m_search = {at, end - start, i - 3 - start, 0xFFFFFFFFu};
                return false;
            }
            int len = w->GetByte(i + 1) << 8 | w->GetByte(i + 2);
            i = i + len + 2;  // resumes at the code's last byte + len + 1 after ++i
            continue;
        }
        if (code == 0x1BA) {
            info->nStreamType = SP_STREAM_PS;
            info->nFrameLength = i - 3 - start;
            info->nLength = info->nFrameLength;
            const uint8_t* p = w->GetPointer(start, info->nFrameLength);
            info->pHeader = info->pContent = const_cast<uint8_t*>(p);
            return true;
        }
    }
    m_search = {at, end - start, i - start, code};
    return false;
}

void CPSStream::BeginParse()
{
    m_copies.FreeAll();
    m_resume = m_search;
    m_search = HeaderSearch();
}

void CPSStream::DeliverFrame(SP_FRAME_INFO* info)
{
    if (info->nStreamType != SP_STREAM_PS || info->nFrameStatus != 0 || !info->pHeader)
        return;
    m_assembler.SetLimit(m_frameLimit);
    Demux(info->pHeader, info->nFrameLength);
}

void CPSStream::Demux(const uint8_t* d, int n)
{
    uint32_t code = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        code = code << 8 | d[i];
        if ((code >> 8) != 1)
            continue;
        const int at = i - 3;  // packet start
        const int id = int(code & 0xFF);
        if (id == 0xBB || id == 0xBE) {
            if (i + 2 >= n)
                return;
            i += ((d[i + 1] << 8) | d[i + 2]) + 2;
            code = 0xFFFFFFFFu;
            continue;
        }
        if (id == 0xBC) {
            if (at + 12 > n)
                return;
            const uint8_t* m = d + at;
            int mapLen = RdBE16(m + 4);
            int infoLen = RdBE16(m + 8);
            int pos = 10 + infoLen;
            int limit = 6 + mapLen;
            if (limit > n - at)
                limit = n - at;
            try {
                m_psm.clear();
                if (pos + 2 <= limit) {
                    int esLen = RdBE16(m + pos);
                    pos += 2;
                    int esEnd = pos + esLen;
                    if (esEnd > limit)
                        esEnd = limit;
                    while (pos + 4 <= esEnd) {
                        m_psm[0x100 | m[pos + 1]] = m[pos];
                        pos += 4 + RdBE16(m + pos + 2);
                    }
                }
            } catch (...) {
                m_passError = SP_ERR_NO_MEMORY;
            }
            m_psmSeen = true;
            i = at + 6 + mapLen - 1;
            code = 0xFFFFFFFFu;
            continue;
        }
        const int key = 0x100 | id;
        auto it = m_psm.find(key);
        bool audio = false, video = false;
        if (it != m_psm.end()) {
            int type = it->second;
            if (id >= 0xC0 && id <= 0xDF) {
                if (type == 0x03 || type == 0x04) {
                    m_audioEncode = SP_ENC_MPEG_AUDIO;
                    audio = true;
                } else if (type == 0x90) {
                    m_audioEncode = SP_ENC_G711A;
                    audio = true;
                }
            } else if (id >= 0xE0 && id <= 0xEF) {
                video = true;
                if (type == 0x80)
                    m_codecHint = 11;
            }
        } else if (id == 0xC0) {
            audio = true;
            if (m_psmSeen && m_audioEncode == -1)
                m_audioEncode = SP_ENC_G711A;
        } else if (id >= 0xE0 && id <= 0xEF) {
            // Any video stream id: outside writers put H.264 on 0xE2.
            video = true;
        }
        if (!audio && !video)
            continue;
        PayloadRef pl = PesPayload(d + at, n - at);
        if (audio) {
            if (!pl.data)
                continue;
            SP_FRAME_INFO r;
            std::memset(&r, 0, sizeof r);
            r.nType = SP_FRAME_AUDIO;
            int64_t pts = PesPts(d + at, n - at);
            r.nTimeStamp = pts >= 0 ? int32_t(pts / 90) : 0;
            r.pHeader = r.pContent = const_cast<uint8_t*>(pl.data);
            r.nLength = r.nFrameLength = pl.length;
            r.nChannels = 1;
            r.nBitsPerSample = 16;
            r.nSampleRate = m_audioEncode == SP_ENC_G711A ? 8000 : 16000;
            r.nFrameSeq = m_audioSeq++;
            r.nEncodeType = m_audioEncode;
            r.nStreamType = SP_STREAM_PS;
            if (m_sink)
                m_sink->OnFrame(&r);
            continue;  // the walk goes on inside the packet
        }
        if (!pl.data || pl.length == 0)
            return;
        // The rate from the decode-time step between two stamped packets and
        // the frames delivered in between (a packet need not carry one frame).
        uint32_t before = m_lastPts;
        if (DecodeTimeFrameRate(d + at, n - at, &m_lastPts) != -2 && m_lastPts != before) {
            int32_t step = int32_t(m_lastPts - before);
            if (before != 0 && step > 0 && m_framesSinceStamp > 0)
                m_ptsRate = int(int64_t(90000) * m_framesSinceStamp / step);
            m_framesSinceStamp = 0;
        }
        int64_t pts = PesPts(d + at, n - at);
        if (!m_assembler.HasParser())
            m_assembler.SetCodecHint(m_codecHint == 11 ? 0 : m_codecHint);
        if (pts >= 0)
            m_lastTime = pts;
        int rc = m_assembler.Input(pl.data, pl.length, pts);
        if (rc != 0)
            m_passError = rc;
        i = int(pl.data - d) + pl.length - 1;
        code = 0xFFFFFFFFu;
    }
}

int CPSStream::OnAssembledFrame(SP_FRAME_INFO* info)
{
    ++m_framesSinceStamp;
    uint8_t* copy = m_copies.PushCopy(info->pHeader, info->nFrameLength);
    if (!copy)
        return SP_ERR_NO_MEMORY;
    info->pHeader = info->pContent = copy;
    info->nStreamType = SP_STREAM_PS;
    info->nInterlace = 2;
    // A frame that began in a packet with a time stamp carries it; others the last one seen.
    const int64_t pts = m_assembler.DeliveredPts();
    info->nTimeStamp = int32_t((pts >= 0 ? pts : m_lastTime) / 90);
    if (m_ptsRate >= 1 && m_ptsRate <= 30 && info->nEncodeType == SP_ENC_H264)
        info->nFrameRate = m_ptsRate;
    return m_sink ? m_sink->OnFrame(info) : 0;
}

int CPSStream::FlushPending(CLogicData* window, IFrameCallBack* sink)
{
    if (!window || !sink)
        return SP_ERR_NULL_PARAM;
    static const uint8_t kPack[4] = {0x00, 0x00, 0x01, 0xBA};
    window->AddInput(kPack, 4);
    Parse(window, sink);
    m_sink = sink;
    m_assembler.Flush();
    return 0;
}
