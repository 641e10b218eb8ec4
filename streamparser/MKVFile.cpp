#include "streamparser/MKVFile.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "streamparser/AdtsHeader.h"
#include "streamparser/MP4File.h"

namespace {
using namespace mkv;
const int kHeadRead = 1048576;
// A cluster is read whole, up to this size; blocks beyond it are not indexed.
const int64_t kMaxCluster = 64 * 1048576;
const int kAacRates[12] = {96000, 88200, 64000, 48000, 44100, 32000, 24000, 22050, 16000, 12000, 11025, 8000};
}  // namespace

bool SplitBlock(const uint8_t* p, int64_t size, std::vector<MKVBlockEntry>& out, int64_t payloadPos)
{
    uint64_t track = 0;
    int tl = 0;
    if (!ReadEbmlVint(p, size, track, tl) || size < tl + 3)
        return false;
    const int16_t timecode = static_cast<int16_t>(p[tl] << 8 | p[tl + 1]);
    const int lacing = (p[tl + 2] >> 1) & 3;
    const uint8_t number = static_cast<uint8_t>(track);
    int64_t pos = tl + 3;
    if (lacing == 0) {
        out.push_back({timecode, number, static_cast<int32_t>(size - pos), payloadPos + pos});
        return true;
    }
    if (pos >= size)
        return false;
    const int frames = p[pos++] + 1;
    std::vector<int64_t> sizes;
    if (lacing == 1) {  // Xiph
        for (int i = 0; i + 1 < frames; ++i) {
            int64_t s = 0;
            for (;;) {
                if (pos >= size)
                    return false;
                const uint8_t b = p[pos++];
                s += b;
                if (b < 255)
                    break;
            }
            sizes.push_back(s);
        }
    } else if (lacing == 3) {  // EBML
        uint64_t first = 0;
        int l = 0;
        if (frames > 1) {
            if (!ReadEbmlVint(p + pos, size - pos, first, l))
                return false;
            pos += l;
            int64_t prev = static_cast<int64_t>(first);
            sizes.push_back(prev);
            for (int i = 1; i + 1 < frames; ++i) {
                uint64_t raw = 0;
                if (!ReadEbmlVint(p + pos, size - pos, raw, l))
                    return false;
                pos += l;
                const int64_t bias = (int64_t(1) << (7 * l - 1)) - 1;
                prev += static_cast<int64_t>(raw) - bias;
                sizes.push_back(prev);
            }
        }
    } else {  // fixed
        const int64_t each = (size - pos) / frames;
        for (int i = 0; i + 1 < frames; ++i)
            sizes.push_back(each);
    }
    int64_t used = 0;
    for (int64_t s : sizes) {
        if (s < 0 || s > size)
            return false;
        used += s;
    }
    if (used > size - pos)
        return false;
    sizes.push_back(size - pos - used);
    for (int64_t s : sizes) {
        out.push_back({timecode, number, static_cast<int32_t>(s), payloadPos + pos});
        pos += s;
    }
    return true;
}

void CMKVFile::MakeAdtsHeader(const AacConfig& aac, int payloadLength, uint8_t out[7])
{
    WriteAdtsHeader(out, 1, aac.freqIndex, aac.channels & 7, payloadLength + 7);
}

CMKVFile::CMKVFile() = default;

CMKVFile::~CMKVFile()
{
    if (!m_ownFile.IsNull())
        m_ownFile->Close();
}

int CMKVFile::ParseFile(CSPFilePtr file, IIndexCallBack* sink)
{
    if (file.IsNull())
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_progress = 0;
    m_fileLength = file->GetLength();
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_ownFile = CreateFileManipulate(file->GetName().c_str(), 0);
    }
    if (!m_reader) {
        m_reader.reset(new (std::nothrow) CSPFileReader(file, 0));
        if (!m_reader)
            return SP_ERR_NO_MEMORY;
    }
    const int64_t e = FindEbmlHeader();
    if (e < 0)
        return -1;
    const int64_t h = ReadEbmlHeader(e);
    if (h < 0)
        return -1;
    const int64_t g = e + h;
    const int64_t s = ParseSegment(g);
    m_progress = 100;
    return g + s == m_fileLength ? 0 : -1;
}

int CMKVFile::ReadAt(int64_t at, uint8_t* out, int64_t count)
{
    if (at < 0 || count <= 0 || !m_reader->Seek(static_cast<uint64_t>(at)))
        return 0;
    int64_t have = 0;
    while (have < count) {
        const int n = m_reader->Read(out + have, static_cast<int>(std::min<int64_t>(count - have, 1 << 24)));
        if (n <= 0)
            break;
        have += n;
    }
    return static_cast<int>(have);
}

int64_t CMKVFile::FindEbmlHeader()
{
    std::vector<uint8_t> chunk;
    try {
        chunk.resize(kHeadRead);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    int64_t base = 0;
    m_reader->Seek(0);
    while (!m_stop) {
        const int n = m_reader->Read(chunk.data(), kHeadRead);
        if (n <= 0)
            return -1;
        uint32_t code = 0xFFFFFFFFu;
        for (int i = 0; i < n; ++i) {
            code = code << 8 | chunk[i];
            if (code == kEbml)
                return base + i - 3;
            if (code == kSegment)
                break;
        }
        base += n;
    }
    return -1;
}

int64_t CMKVFile::ReadEbmlHeader(int64_t at)
{
    uint8_t buf[16];
    const int n = ReadAt(at, buf, sizeof(buf));
    EbmlHead h;
    if (!ReadEbmlHead(buf, n, h) || h.id != kEbml || h.size > (uint64_t(1) << 56))
        return -1;
    // The header's children are read (up to 1 MiB of them); nothing of them is kept.
    const int64_t data = h.idLength + h.sizeLength;
    const int64_t want = std::min<int64_t>(static_cast<int64_t>(h.size), kHeadRead);
    std::vector<uint8_t> payload;
    try {
        payload.resize(static_cast<size_t>(want));
    } catch (const std::bad_alloc&) {
        return data + static_cast<int64_t>(h.size);
    }
    m_ebmlHeader.Read(payload.data(), ReadAt(at + data, payload.data(), want));
    return data + static_cast<int64_t>(h.size);
}

int64_t CMKVFile::ParseSegment(int64_t at)
{
    uint8_t buf[16];
    const int n = ReadAt(at, buf, sizeof(buf));
    EbmlHead h;
    if (!ReadEbmlHead(buf, n, h) || h.id != kSegment)
        return 0;
    WalkSegment(at + h.idLength + h.sizeLength, h.size);
    return h.idLength + h.sizeLength + static_cast<int64_t>(std::min<uint64_t>(h.size, uint64_t(1) << 56));
}

void CMKVFile::WalkSegment(int64_t dataStart, uint64_t size)
{
    m_segmentData = dataStart;
    int64_t p = dataStart;
    while (static_cast<uint64_t>(p - dataStart) < size) {
        uint8_t buf[20];
        const int n = ReadAt(p, buf, sizeof(buf));
        if (n <= 0)
            return;
        EbmlHead h;
        if (!ReadEbmlHead(buf, n, h) || h.size > (uint64_t(1) << 56))
            return;  // an invalid length marker ends the walk
        const int64_t whole = h.idLength + h.sizeLength + static_cast<int64_t>(h.size);
        if (h.id == kSeekHead) {
            ParseSeekHead(p);
            int64_t tracks = -1;
            for (const auto& entry : m_seekEntries)
                if (entry.second == kTracks) {
                    tracks = entry.first + dataStart;
                    break;
                }
            // Only forward: a Tracks position behind the walk would loop.
            if (tracks > p && !m_tracksRead)
                p = tracks + ParseTracks(tracks);
            else
                p += whole;
        } else if (h.id == kTracks) {
            if (!m_tracksRead) {
                m_tracksPos = p;
                p += ParseTracks(p);
            } else {
                p += whole;
            }
        } else if (h.id == kCluster) {
            p += ParseCluster(p);
        } else {
            p += whole;
        }
    }
}

void CMKVFile::ParseSeekHead(int64_t at)
{
    std::vector<uint8_t> buf(kHeadRead);
    const int n = ReadAt(at, buf.data(), kHeadRead);
    EbmlHead h;
    if (!ReadEbmlHead(buf.data(), n, h))
        return;
    const int64_t data = h.idLength + h.sizeLength;
    const int64_t len = std::min<int64_t>(static_cast<int64_t>(std::min<uint64_t>(h.size, kHeadRead)), n - data);
    uint32_t current = 0;
    ForEachEbmlChild(buf.data() + data, len, [&](const EbmlHead&, const uint8_t* seek, int64_t seekLen) {
        ForEachEbmlChild(seek, seekLen, [&](const EbmlHead& c, const uint8_t* v, int64_t vl) {
            if (c.id == kSeekId)
                current = EbmlUint(v, static_cast<uint64_t>(std::min<int64_t>(vl, 4)));
            else if (c.id == kSeekPosition)
                m_seekEntries.emplace_back(
                    static_cast<int32_t>(EbmlUint(v, static_cast<uint64_t>(std::min<int64_t>(vl, 4)))), current);
        });
    });
}

int64_t CMKVFile::ParseTracks(int64_t at)
{
    m_tracksRead = true;
    std::vector<uint8_t> buf(kHeadRead);
    const int n = ReadAt(at, buf.data(), kHeadRead);
    EbmlHead h;
    if (!ReadEbmlHead(buf.data(), n, h))
        return 4;
    const int64_t whole =
        h.idLength + h.sizeLength + static_cast<int64_t>(std::min<uint64_t>(h.size, uint64_t(1) << 56));
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    for (const MKVTrackInfo& t : m_trackObject.Read(buf.data(), n))
        m_codecPrivate.emplace(t.trackNumber, std::make_pair(at + t.codecPrivateOffset, t.codecPrivateLength));
    return whole;
}

int64_t CMKVFile::ParseCluster(int64_t at)
{
    m_progress = m_fileLength > 0 ? static_cast<int>(at * 100 / m_fileLength) : 0;
    uint8_t head[16];
    EbmlHead h;
    if (!ReadEbmlHead(head, ReadAt(at, head, sizeof(head)), h))
        return 4;
    const int64_t b = h.idLength + h.sizeLength;
    const int64_t whole = b + static_cast<int64_t>(h.size);
    const int64_t want = std::min({whole, std::max<int64_t>(0, m_fileLength - at), kMaxCluster});
    try {
        if (static_cast<int64_t>(m_readBuffer.size()) < want)
            m_readBuffer.resize(static_cast<size_t>(want));
    } catch (const std::bad_alloc&) {
        return whole;
    }
    const int n = ReadAt(at, m_readBuffer.data(), want);
    const int64_t end = std::min<int64_t>(whole, n);
    if (end <= b)
        return whole;
    std::vector<MKVBlockEntry> entries;
    uint8_t* payload = m_readBuffer.data() + b;
    ForEachEbmlChild(payload, end - b, [&](const EbmlHead& c, const uint8_t* v, int64_t vl) {
        if (c.id == kTimecode)
            m_clusterTimecode = EbmlUint(v, static_cast<uint64_t>(std::min<int64_t>(vl, 8)));
        else if (c.id == kSimpleBlock)
            ParseSimpleBlock(v, vl, v - payload, entries);
        else if (c.id == kBlockGroup)
            ParseBlockGroup(v, vl, v - payload, entries);
    });
    for (const MKVBlockEntry& e : entries)
        IndexBlock(at + b, e, payload + e.position);
    return whole;
}

void CMKVFile::ParseSimpleBlock(const uint8_t* block, int64_t size, int64_t position,
                                std::vector<MKVBlockEntry>& entries)
{
    SplitBlock(block, size, entries, position);
}

void CMKVFile::ParseBlockGroup(const uint8_t* group, int64_t size, int64_t position,
                               std::vector<MKVBlockEntry>& entries)
{
    // One block per BlockGroup: its first Block child.
    bool taken = false;
    ForEachEbmlChild(group, size, [&](const EbmlHead& g, const uint8_t* w, int64_t wl) {
        if (g.id == kBlock && !taken) {
            taken = true;
            SplitBlock(w, wl, entries, position + (w - group));
        }
    });
}

namespace {
bool StartsWith(const uint8_t* frame, int64_t size, const std::vector<uint8_t>& head)
{
    return head.empty() ||
           (static_cast<int64_t>(head.size()) <= size && std::memcmp(frame, head.data(), head.size()) == 0);
}

// Key frame 0, other picture 1, -1 for a frame without a picture slice.
int H264FrameKind(const uint8_t* f, int64_t size)
{
    int kind = -1;
    int64_t pos = 0;
    while (size - pos > 4) {
        const uint32_t n = RdBE32(f + pos);
        const int type = f[pos + 4] & 0x1F;
        if (type == 5 || type == 7)
            return 0;
        if (type == 1)
            kind = 1;
        pos += 4 + static_cast<int64_t>(n);
    }
    return kind;
}
}  // namespace

void CMKVFile::IndexBlock(int64_t clusterPayload, const MKVBlockEntry& e, uint8_t* frame)
{
    const MKVTrackInfo track = m_trackObject.Find(e.trackNumber);
    SP_INDEX_INFO record = {};
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof(info));
    record.nContentOffset = record.nFrameOffset = clusterPayload + e.position;
    info.nType = track.kind;
    info.nEncodeType = track.encodeType;
    info.nStreamType = 19;
    int32_t tableSize = 0;
    if (track.kind == 1) {
        info.nType = 1;
        info.nFrameSeq = ++m_videoCount;
        info.nFrameRate = 25;
        info.nWidth = track.width;
        info.nHeight = track.height;
        std::vector<uint8_t> built;
        std::vector<uint8_t> seq;
        AacConfig aac;
        if (track.encodeType == SP_ENC_H264) {
            const int kind = H264FrameKind(frame, e.size);
            if (kind < 0) {
                --m_videoCount;
                return;  // no picture in this block
            }
            NalLengthsToStartCodes(frame, e.size);
            info.nSubType = kind;
            if (kind == 0) {
                LoadCodecPrivate(track, seq, aac);
                if (!StartsWith(frame, e.size, seq))
                    built = seq;
            }
            built.insert(built.end(), frame, frame + e.size);
            tableSize = e.size;
        } else if (track.encodeType == SP_ENC_MPEG4) {
            LoadCodecPrivate(track, seq, aac);
            if (e.size > 4 && (frame[4] >> 6) == 0) {
                info.nSubType = 0;
                built = seq;
            } else {
                info.nSubType = 1;
            }
            built.insert(built.end(), frame, frame + e.size);
            tableSize = e.size;
        }
        if (!built.empty()) {
            m_passCopies.FreeAll();
            uint8_t* copy = m_passCopies.PushCopy(built.data(), static_cast<int>(built.size()));
            info.pContent = info.pHeader = copy;
            info.nLength = info.nFrameLength = static_cast<int32_t>(built.size());
            if (track.encodeType == SP_ENC_MPEG4 && copy)
                m_mpeg4.ParseFrameInfo(copy, info.nLength, &info);
        }
    } else if (track.kind == 2) {
        info.nType = 2;
        info.nFrameSeq = ++m_audioCount;
        info.nSampleRate = static_cast<int32_t>(track.sampleRate);
        info.nChannels = track.channels;
        info.nBitsPerSample = track.bitsPerSample;
        tableSize = e.size;
        if (track.encodeType == SP_ENC_G711A) {
            info.nLength = info.nFrameLength = e.size;
        } else if (track.encodeType == SP_ENC_AAC) {
            std::vector<uint8_t> seq;
            AacConfig aac;
            LoadCodecPrivate(track, seq, aac);
            if (aac.valid && aac.freqIndex < 12)
                info.nSampleRate = kAacRates[aac.freqIndex];
            info.nLength = info.nFrameLength = e.size + 7;
        }
    }
    {
        std::lock_guard<std::recursive_mutex> lock(m_mutex);
        m_frames[record.nFrameOffset] = std::make_pair(e.trackNumber, tableSize);
    }
    if (m_sink)
        m_sink->OnIndex(&record, &info);
}

int CMKVFile::LoadCodecPrivate(const MKVTrackInfo& track, std::vector<uint8_t>& seqHeader, AacConfig& aac)
{
    seqHeader.clear();
    aac = AacConfig();
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    auto it = m_codecPrivate.find(track.trackNumber);
    if (it == m_codecPrivate.end() || it->second.second <= 0 || m_ownFile.IsNull())
        return 0;
    const int64_t offset = it->second.first;
    const int32_t length = it->second.second;
    if (length > kHeadRead || offset < 0 || offset + length > m_ownFile->GetLength())
        return SP_ERR_NO_MEMORY;
    std::vector<uint8_t> p(static_cast<size_t>(length));
    if (!m_ownFile->Seek(offset, 0) || m_ownFile->Read(p.data(), length) != length)
        return SP_ERR_NO_MEMORY;
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    if (track.encodeType == SP_ENC_H264) {
        // AVC decoder configuration: first SPS and first PPS behind start codes.
        if (length < 8)
            return 0;
        const int spsLen = RdBE16(&p[6]);
        if (8 + spsLen + 3 > length)
            return 0;
        const int ppsLen = RdBE16(&p[8 + spsLen + 1]);
        if (8 + spsLen + 3 + ppsLen > length)
            return 0;
        seqHeader.insert(seqHeader.end(), kStart, kStart + 4);
        seqHeader.insert(seqHeader.end(), p.begin() + 8, p.begin() + 8 + spsLen);
        seqHeader.insert(seqHeader.end(), kStart, kStart + 4);
        seqHeader.insert(seqHeader.end(), p.begin() + 8 + spsLen + 3, p.begin() + 8 + spsLen + 3 + ppsLen);
    } else if (track.encodeType == SP_ENC_MPEG4) {
        seqHeader = p;
    } else if (track.encodeType == SP_ENC_AAC) {
        if (length < 2)
            return 0;
        aac.objectType = p[0] >> 3;
        aac.freqIndex = ((p[0] & 7) << 1) | (p[1] >> 7);
        aac.channels = (p[1] >> 3) & 0x0F;
        aac.valid = true;
    }
    return 0;
}

int CMKVFile::BuildFrame(int64_t offset, std::vector<uint8_t>& out)
{
    if (m_ownFile.IsNull())
        return SP_ERR_NO_MEMORY;
    auto it = m_frames.find(offset);
    const uint8_t number = it == m_frames.end() ? 0 : it->second.first;
    const int32_t size = it == m_frames.end() ? 0 : it->second.second;
    const MKVTrackInfo track = m_trackObject.Find(number);
    const int type = track.encodeType;
    if (type != 4 && type != 1 && type != 26 && type != 14)
        return 1;  // nothing to build
    if (size < 0 || offset < 0 || offset + size > m_ownFile->GetLength())
        return SP_ERR_NO_MEMORY;
    std::vector<uint8_t> frame(static_cast<size_t>(size));
    if (size > 0 && (!m_ownFile->Seek(offset, 0) || m_ownFile->Read(frame.data(), size) != size))
        return SP_ERR_NO_MEMORY;
    std::vector<uint8_t> seq;
    AacConfig aac;
    if (type == 4) {
        const int kind = H264FrameKind(frame.data(), size);
        NalLengthsToStartCodes(frame.data(), size);
        if (kind == 0) {
            if (LoadCodecPrivate(track, seq, aac) != 0)
                return SP_ERR_NO_MEMORY;
            if (!StartsWith(frame.data(), size, seq))
                out = seq;
        }
    } else if (type == 1) {
        if (size > 4 && (frame[4] >> 6) == 0) {
            if (LoadCodecPrivate(track, seq, aac) != 0)
                return SP_ERR_NO_MEMORY;
            out = seq;
        }
    } else if (type == 26) {
        if (LoadCodecPrivate(track, seq, aac) != 0)
            return SP_ERR_NO_MEMORY;
        out.resize(7);
        MakeAdtsHeader(aac, size, out.data());
    }
    out.insert(out.end(), frame.begin(), frame.end());
    return 0;
}

int CMKVFile::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info)
        return SP_ERR_NO_MEMORY;
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_copies.FreeAll();
    std::vector<uint8_t> out;
    int r;
    try {
        r = BuildFrame(record->nFrameOffset, out);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (r == 1)
        return 0;
    if (r != 0)
        return SP_ERR_NO_MEMORY;
    uint8_t* copy = m_copies.PushCopy(out.data(), static_cast<int>(out.size()));
    if (!copy)
        return SP_ERR_NO_MEMORY;
    info->pContent = info->pHeader = copy;
    const int32_t built = static_cast<int32_t>(out.size());
    info->nFrameLength = std::min(info->nFrameLength, built);
    info->nLength = std::min(info->nLength, built);
    return 0;
}

int CMKVFile::GetProgress(int* percent)
{
    if (percent)
        *percent = m_progress;
    return 0;
}
