#include "streamparser/AVIStream.h"

#include <algorithm>
#include <cstring>

#include "streamparser/LogicData.h"

namespace {
uint32_t Fcc(const char* s)
{
    return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 | uint8_t(s[3]);
}
bool Is(const uint8_t* p, const char* s) { return std::memcmp(p, s, 4) == 0; }
}  // namespace

int ReadAviStreamLists(const uint8_t* d, int length, AviStreamInfo* info)
{
    int pos = 0;
    while (pos < length) {
        if (pos + 12 > length || !Is(d + pos, "LIST"))
            return -1;
        uint32_t size = RdLE32(d + pos + 4);
        if (pos + 16 > length || !Is(d + pos + 12, "strh"))
            return -1;
        const uint8_t* l = d + pos;
        if (pos + 84 + 16 <= length && Is(l + 20, "vids") && pos + 84 + 40 <= length) {
            std::memcpy(info->videoHeader, l + 20, 56);
            std::memcpy(info->videoFormat, l + 84, 40);
            info->hasVideo = true;
        } else if (pos + 84 + 16 <= length && Is(l + 20, "auds")) {
            std::memcpy(info->audioHeader, l + 20, 56);
            std::memcpy(info->audioFormat, l + 84, 16);
            info->hasAudio = true;
        }
        if (size > uint32_t(length))
            return 0;
        pos += int(size) + 8;
    }
    return 0;
}

int AviVideoClass(const uint8_t* f, int length)
{
    if (!f || length < 4)
        return 0;
    static const char* const mpeg4[] = {"XVID", "DIVX", "xvid", "divx", "FMP4", "N264"};
    static const char* const h264[] = {"H264", "h264", "X264", "x264"};
    for (const char* s : mpeg4)
        if (Is(f, s))
            return 1;
    for (const char* s : h264)
        if (Is(f, s))
            return SP_ENC_H264_FAMILY;
    if (Is(f, "MJPG"))
        return SP_ENC_MJPG;
    return 0;
}

int AviAudioEncodeType(const uint8_t* f, int length)
{
    if (!f || length < 4)
        return 0;
    int e = WaveTagToEncodeType(int(RdLE32(f)));
    return e ? e : IsG711Name(reinterpret_cast<const char*>(f), 4);
}

CAVIStream::CAVIStream() { std::memset(&m_info, 0, sizeof m_info); }

int CAVIStream::ChunkKind(uint32_t code) const
{
    const int a = int((code >> 8) & 0xFF), b = int(code & 0xFF);
    if ((a == 'd' && (b == 'b' || b == 'c')))
        return 1;
    if (a == 'w' && b == 'b')
        return 2;
    return 0;
}

bool CAVIStream::IsFrameStart(uint32_t code)
{
    if (code == Fcc("idx1")) {
        m_stop = true;
        return false;
    }
    int k = ChunkKind(code);
    if (!k)
        return false;
    m_kind = k;
    m_lastCode = code;
    return true;
}

bool CAVIStream::IsFrameBoundary(uint32_t code)
{
    if (code == Fcc("idx1")) {
        m_stop = true;
        return true;
    }
    return ChunkKind(code) != 0;
}

void CAVIStream::ReadHeaderList(const uint8_t* list, int length)
{
    // list: "LIST" size "hdrl" "avih" size <56 bytes> <stream lists>
    if (length >= 12 + 8 + 56)
        std::memcpy(m_info.mainHeader, list + 20, 56);
    if (length > 12 + 8 + 56)
        ReadAviStreamLists(list + 76, length - 76, &m_info);
    m_videoCodec = m_info.hasVideo ? AviVideoClass(m_info.videoHeader + 4, 4) : 0;
    if (m_info.hasAudio) {
        m_audioEncode = WaveTagToEncodeType(RdLE16(m_info.audioFormat));
        if (m_audioEncode == 0)
            m_audioEncode = IsG711Name(reinterpret_cast<const char*>(m_info.audioFormat), 4);
    }
}

bool CAVIStream::FindHeader(CLogicData* w)
{
    const int end = w->GetLength();
    // A code of four bytes ends at each place from the fourth byte after the resume point on.
    const int from = std::max(0, std::min(m_headerScan, end) - 3);
    uint32_t code = 0xFFFFFFFFu;
    for (int i = from; i < end; ++i) {
        code = code << 8 | w->GetByte(i);
        const int s = i - 3;
        if (i - from < 3)
            continue;
        // A list still arriving is searched again from its start.
        m_headerScan = s;
        if (code == Fcc("RIFF")) {
            if (end - s <= 23)
                return false;
            const int list = s + 12;
            uint32_t size = uint32_t(w->GetByte(list + 4)) | uint32_t(w->GetByte(list + 5)) << 8 |
                            uint32_t(w->GetByte(list + 6)) << 16 | uint32_t(w->GetByte(list + 7)) << 24;
            if (size > uint32_t(m_frameLimit) || int64_t(end - list) < int64_t(size) + 8)
                return false;
            const uint8_t* p = w->GetPointer(list, int(size) + 8);
            if (!p)
                return false;
            ReadHeaderList(p, int(size) + 8);
            m_headerDone = m_hasInfo = true;
            m_scanFrom = list + int(size) + 8;  // the header list holds no movie chunk
            return true;
        }
        if (code == Fcc("LIST")) {
            if (end - s < 12)
                return false;
            if (!(w->GetByte(s + 8) == 'h' && w->GetByte(s + 9) == 'd' && w->GetByte(s + 10) == 'r' &&
                  w->GetByte(s + 11) == 'l'))
                continue;
            uint32_t size = uint32_t(w->GetByte(s + 4)) | uint32_t(w->GetByte(s + 5)) << 8 |
                            uint32_t(w->GetByte(s + 6)) << 16 | uint32_t(w->GetByte(s + 7)) << 24;
            if (size > uint32_t(m_frameLimit) || int64_t(end - s) < int64_t(size) + 8)
                return false;
            const uint8_t* p = w->GetPointer(s, int(size) + 8);
            if (!p)
                return false;
            ReadHeaderList(p, int(size) + 8);
            m_headerDone = m_hasInfo = true;
            m_scanFrom = s + int(size) + 8;
            return true;
        }
        if (ChunkKind(code) != 0) {
            m_headerDone = true;
            return true;
        }
    }
    m_headerScan = end;
    return false;
}

int CAVIStream::Parse(CLogicData* w, IFrameCallBack* sink)
{
    if (!w || !sink)
        return SP_ERR_NULL_PARAM;
    if (!m_headerDone && !FindHeader(w)) {
        // Keep what may still hold the header, up to the frame limit.
        if (w->GetLength() > 0 && w->GetLength() <= m_frameLimit && w->KeepFrom(0) == 0)
            return 0;
        m_headerScan = 0;  // nothing kept: the next input is searched from its start
        return 0;
    }
    if (!m_stop)
        CStreamParseBase::Parse(w, sink);
    return 0;
}

bool CAVIStream::ParseFrameHeader(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    m_videoBody = -1;
    const int avail = w->GetLength() - start;
    if (m_stop || avail < 8)
        return false;
    uint32_t size = uint32_t(w->GetByte(start + 4)) | uint32_t(w->GetByte(start + 5)) << 8 |
                    uint32_t(w->GetByte(start + 6)) << 16 | uint32_t(w->GetByte(start + 7)) << 24;
    if (size > uint32_t(m_frameLimit)) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    info->nLength = int(size);
    info->nFrameLength = int(size) + 8;
    if (int64_t(avail) < int64_t(size) + 13)
        return false;
    info->nInterlace = 2;
    info->nType = m_kind;
    const uint8_t* p = w->GetPointer(start, int(size) + 8);
    if (!p) {
        info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
        return true;
    }
    info->pHeader = const_cast<uint8_t*>(p);
    info->pContent = const_cast<uint8_t*>(p + 8);
    m_videoBody = m_kind == 1 ? int(size) : -1;
    if (m_hasInfo) {
        const uint8_t* sh = m_kind == 1 ? m_info.videoHeader : m_info.audioHeader;
        uint32_t scale = RdLE32(sh + 20), rate = RdLE32(sh + 24);
        if (scale)
            info->nFrameRate = int(rate / scale);
        if (m_kind == 1) {
            info->nWidth = int(RdLE32(m_info.mainHeader + 32));
            info->nHeight = int(RdLE32(m_info.mainHeader + 36));
            info->nEncodeType = m_videoCodec;
            info->nFrameSeq = m_videoSeq;
        } else {
            info->nEncodeType = m_audioEncode;
            info->nSampleRate = int(RdLE32(m_info.audioFormat + 4));
            info->nChannels = RdLE16(m_info.audioFormat + 2);
            const uint64_t bits = 8ull * RdLE32(sh + 44);
            info->nBitsPerSample = bits >= 64 ? 16 : int(bits);
            info->nFrameSeq = m_audioSeq;
        }
    } else if (m_kind == 1) {
        info->nFrameSeq = m_videoSeq;
    } else {
        info->nEncodeType = SP_ENC_PCM16;
        info->nSampleRate = 8000;
        info->nChannels = 1;
        info->nBitsPerSample = 16;
        info->nFrameSeq = m_audioSeq;
    }
    return true;
}

void CAVIStream::ReadVideoBody(const uint8_t* body, int size, SP_FRAME_INFO* info)
{
    if (m_hasInfo) {
        if (m_es) {
            info->nSubType = m_es->GetFrameType(body, size);
        } else if (m_videoCodec == 1) {
            m_es = new (std::nothrow) CMPEG4ESParser;
        } else if (m_videoCodec == 2) {
            m_es = new (std::nothrow) CH264ESParser;
        }
        return;
    }
    if (!m_es) {
        int kind = ProbeElementaryCodec(body, size);
        if (kind == 0)
            m_es = new (std::nothrow) CMPEG4ESParser;
        else if (kind == 1)
            m_es = new (std::nothrow) CH264ESParser;
    }
    if (m_es) {
        info->nEncodeType = m_es->GetEncodeType();
        info->nSubType = m_es->GetFrameType(body, size);
        m_es->ParseFrameInfo(body, size, info);
    }
    m_keyFrame.CompleteOrRemember(info);
}

// A frame is numbered and its video read as it is handed out: one looked at
// again once more data has come keeps the next number, and the video parser
// and the key-frame memory see each frame once, however the input is cut.
void CAVIStream::DeliverFrame(SP_FRAME_INFO* info)
{
    // The chunk's body follows its 8-byte head: the frame's bytes from there
    // lie in one piece (its header read them so, and finding the end later
    // only made the piece longer or kept it where it was).
    if (m_videoBody >= 0 && info->pHeader)
        ReadVideoBody(info->pHeader + 8, m_videoBody, info);
    m_videoBody = -1;
    if (info->nFrameSeq)
        ++(m_kind == 1 ? m_videoSeq : m_audioSeq);
    CStreamParseBase::DeliverFrame(info);
}

void CAVIStream::CheckFrame(CLogicData* w, int start, SP_FRAME_INFO* info)
{
    const int e = start + info->nFrameLength;
    for (int off = 0; off <= 1; ++off) {
        uint32_t code = uint32_t(w->GetByte(e + off)) << 24 | uint32_t(w->GetByte(e + off + 1)) << 16 |
                        uint32_t(w->GetByte(e + off + 2)) << 8 | w->GetByte(e + off + 3);
        bool stop = m_stop;
        bool boundary = IsFrameBoundary(code);
        m_stop = stop;  // looking ahead does not end the stream by itself
        if (boundary || code == Fcc("idx1"))
            return;
    }
    info->nFrameStatus = SP_STATUS_END_UNCONFIRMED;
}
