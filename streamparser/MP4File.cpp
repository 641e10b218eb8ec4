#include "streamparser/MP4File.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "streamparser/AdtsHeader.h"

namespace {
const char* const kTopLevel[] = {"free", "ftyp", "mdat", "meta", "mfra", "moof", "moov", "pdin", "skip"};
const int kMoov = 6;

// The index of a known top-level box type in kTopLevel, or -1.
int IsTopLevelType(uint32_t code)
{
    for (int i = 0; i < 9; ++i)
        if (code == RdBE32(reinterpret_cast<const uint8_t*>(kTopLevel[i])))
            return i;
    return -1;
}

// The first known top-level type in the bytes: its index, and at k the
// offset of its first byte; -1 when there is none.
int ScanTopLevelType(const uint8_t* bytes, int n, int& k)
{
    uint32_t code = 0xFFFFFFFFu;
    for (int i = 0; i < n; ++i) {
        code = code << 8 | bytes[i];
        const int found = i >= 3 ? IsTopLevelType(code) : -1;
        if (found >= 0) {
            k = i - 3;
            return found;
        }
    }
    return -1;
}

// Index order: by frame offset, as a signed 64-bit number.
bool ComparePosition(const CMP4File::Entry& a, const CMP4File::Entry& b)
{
    return a.index.nFrameOffset < b.index.nFrameOffset;
}
}  // namespace

void NalLengthsToStartCodes(uint8_t* data, int64_t length)
{
    int64_t pos = 0;
    while (length - pos >= 4) {
        const uint32_t n = RdBE32(data + pos);
        data[pos] = 0;
        data[pos + 1] = 0;
        data[pos + 2] = 0;
        data[pos + 3] = 1;
        pos += 4 + static_cast<int64_t>(n);
    }
}

CMP4File::CMP4File()
{
    std::memset(&m_videoTemplate, 0, sizeof(m_videoTemplate));
    std::memset(&m_audioTemplate, 0, sizeof(m_audioTemplate));
}

CMP4File::~CMP4File()
{
    if (!m_readHandle.IsNull())
        m_readHandle->Close();
}

int CMP4File::ParseFile(CSPFilePtr file, IIndexCallBack* sink)
{
    if (file.IsNull())
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_readHandle = CreateFileManipulate(file->GetName().c_str(), 0);
    m_readPosition = -1;
    m_fileLength = file->GetLength();
    if (!m_reader) {
        m_reader.reset(new (std::nothrow) CSPFileReader(file, 0));
        if (!m_reader)
            return SP_ERR_NO_MEMORY;
    }
    int r = FindMovieBox();
    if (r != 0)
        return r;
    r = ReadMovieBox();
    if (r != 0)
        return r;
    if (BuildIndex() != 0)
        return SP_ERR_NO_MEMORY;
    return RunIndexPass() != 0 ? 13 : 0;
}

int CMP4File::FindMovieBox()
{
    uint8_t buf[1024];
    int64_t pos = static_cast<int64_t>(m_reader->position);
    while (!m_stop) {
        m_reader->Seek(static_cast<uint64_t>(pos));
        const int n = m_reader->Read(buf, sizeof(buf));
        if (n <= 0)
            return SP_ERR_FILE_FORMAT;
        int k = 0;
        const int found = ScanTopLevelType(buf, n, k);
        if (found < 0) {
            pos += n;
            continue;
        }
        const int64_t boxStart = pos + k - 4;
        if (found == kMoov) {
            m_reader->Seek(static_cast<uint64_t>(boxStart < 0 ? 0 : boxStart));
            return boxStart < 0 ? 9 : 0;
        }
        // Skip the box by its size; sizes 0 (to the end of the file), 1 (64-bit
        // size follows) and sizes that do not move forward are handled so the
        // walk always advances.
        uint8_t hdr[16] = {0};
        int64_t next = -1;
        if (boxStart >= 0 && m_reader->Seek(static_cast<uint64_t>(boxStart)) && m_reader->Read(hdr, 16) >= 8) {
            const uint32_t size32 = RdBE32(hdr);
            if (size32 == 0)
                return SP_ERR_FILE_FORMAT;
            if (size32 == 1) {
                const uint64_t big = uint64_t(RdBE32(hdr + 8)) << 32 | RdBE32(hdr + 12);
                if (big >= 16 && big <= static_cast<uint64_t>(INT64_MAX - boxStart))
                    next = boxStart + static_cast<int64_t>(big);
            } else {
                next = boxStart + static_cast<int32_t>(size32);
            }
        }
        if (next <= pos + k)
            next = pos + k + 1;
        pos = next;
    }
    return SP_ERR_FILE_FORMAT;
}

int CMP4File::ReadMovieBox()
{
    const int64_t start = static_cast<int64_t>(m_reader->position);
    uint8_t hdr[16] = {0};
    const int got = m_reader->Read(hdr, 16);
    m_reader->Seek(static_cast<uint64_t>(start));
    if (got < 8)
        return SP_ERR_FILE_FORMAT;
    int64_t size = RdBE32(hdr);
    if (size == 1 && got == 16)
        size = static_cast<int64_t>((uint64_t(RdBE32(hdr + 8)) << 32 | RdBE32(hdr + 12)) & 0x7FFFFFFFFFFFFFFFull);
    if (size < 8)
        return SP_ERR_FILE_FORMAT;
    // A movie box cannot be larger than what the file holds behind it.
    const int64_t room = m_fileLength - start;
    if (room < 8)
        return SP_ERR_FILE_FORMAT;
    size = std::min(size, room);
    if (size > INT32_MAX)
        return SP_ERR_NO_MEMORY;
    std::vector<uint8_t> box;
    try {
        box.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    int64_t have = 0;
    while (have < size) {
        int n = m_reader->Read(box.data() + have, static_cast<int>(std::min<int64_t>(size - have, 1 << 20)));
        if (n <= 0)
            break;
        have += n;
    }
    if (hdr[0] == 0 && hdr[1] == 0 && hdr[2] == 0 && hdr[3] == 1 && have >= 16) {
        // A box with a 64-bit size: drop that field so the children follow the
        // 8-byte header, and give the box its size in 32 bits.
        box.erase(box.begin() + 8, box.begin() + 16);
        have -= 8;
        const uint32_t s = static_cast<uint32_t>(have);
        box[0] = uint8_t(s >> 24);
        box[1] = uint8_t(s >> 16);
        box[2] = uint8_t(s >> 8);
        box[3] = uint8_t(s);
    }
    if (ParseMovieBox(box.data(), have, m_movie) == -1)
        return SP_ERR_FILE_FORMAT;
    try {
        BuildTrackTables();
    } catch (const std::bad_alloc&) {
        // the tracks built so far keep their samples
    }
    return 0;
}

void CMP4File::BuildTrackTables()
{
    for (const auto& t : m_movie.tracks) {
        if (!t->media.hasHandlerKind)
            continue;
        const CMP4SampleTable& st = t->media.sampleTable;
        if (t->media.handlerKind == 0 && !m_haveVideo) {
            m_haveVideo = true;
            CollectSyncSamples(st);
            WalkVideoSamples(*t, BuildRateRuns(*t));
        } else if (t->media.handlerKind == 1 && !m_haveAudio) {
            m_haveAudio = true;
            WalkAudioSamples(*t);
        }
    }
}

void CMP4File::CollectSyncSamples(const CMP4SampleTable& st)
{
    m_syncList.insert(m_syncList.end(), st.stss.begin(), st.stss.end());
    // Kept sorted, so that IsSyncSample finds a number by halving.
    std::sort(m_syncList.begin(), m_syncList.end());
}

bool CMP4File::IsSyncSample(int32_t number) const
{
    return std::binary_search(m_syncList.begin(), m_syncList.end(), number);
}

std::vector<MP4RateRun> CMP4File::BuildRateRuns(const CMP4Track& track)
{
    std::vector<MP4RateRun> runs;
    int64_t r = 0;
    for (const MP4TimeToSample& e : track.media.sampleTable.stts) {
        int32_t rate = 25;
        if (e.sampleDelta != 0)
            rate = static_cast<int32_t>(std::ceil(double(track.media.timescale) / double(uint32_t(e.sampleDelta))));
        runs.push_back({static_cast<int32_t>(std::min<int64_t>(r, INT32_MAX)), rate});
        r += uint32_t(e.sampleCount);
    }
    return runs;
}

namespace {
// One sample-to-chunk entry per chunk, never more entries than chunks.
std::vector<MP4SampleToChunk> ExpandChunkRuns(const CMP4SampleTable& st)
{
    std::vector<MP4SampleToChunk> out;
    const size_t chunks = st.stco.size();
    if (st.stsc.empty())
        return out;
    out.reserve(chunks);
    for (size_t i = 0; i + 1 < st.stsc.size() && out.size() < chunks; ++i) {
        int64_t repeat = int64_t(st.stsc[i + 1].firstChunk) - st.stsc[i].firstChunk;
        if (repeat < 1)
            repeat = 1;
        for (int64_t k = 0; k < repeat && out.size() < chunks; ++k)
            out.push_back(st.stsc[i]);
    }
    if (out.size() < chunks)
        out.push_back(st.stsc.back());
    while (out.size() < chunks)
        out.push_back(st.stsc.back());
    return out;
}

void PlaceSamples(const CMP4SampleTable& st, std::vector<MP4SampleRecord>& samples)
{
    const std::vector<MP4SampleToChunk> runs = ExpandChunkRuns(st);
    int64_t s = 0;
    const int64_t count = static_cast<int64_t>(samples.size());
    for (size_t d = 0; d < runs.size() && s < count; ++d) {
        const int64_t n = std::max<int32_t>(0, runs[d].samplesPerChunk);
        uint64_t sum = 0;
        for (int64_t k = 0; k < n; ++k) {
            const int64_t j = s + k;
            if (j >= count)
                break;
            samples[j].chunk = static_cast<int32_t>(d);
            samples[j].position = st.stco[d] + sum;
            sum += static_cast<uint32_t>(samples[j].size);
        }
        s += n;
    }
}
}  // namespace

void CMP4File::WalkVideoSamples(const CMP4Track& track, const std::vector<MP4RateRun>& runs)
{
    const CMP4SampleTable& st = track.media.sampleTable;
    m_videoSamples.resize(st.stsz.size());
    for (size_t i = 0; i < st.stsz.size(); ++i)
        m_videoSamples[i] = {st.stsz[i], 0, 0, 0};
    PlaceSamples(st, m_videoSamples);
    const int64_t count = static_cast<int64_t>(m_videoSamples.size());
    for (size_t i = 0; i < runs.size(); ++i) {
        const int64_t from = std::max<int32_t>(0, runs[i].firstSample);
        const int64_t to = i + 1 < runs.size() ? std::min<int64_t>(runs[i + 1].firstSample, count) : count;
        for (int64_t j = from; j < to; ++j)
            m_videoSamples[j].frameRate = runs[i].frameRate;
    }
    m_mpeg4Config = st.mpeg4Config;
    if (!st.sps.empty())
        m_sps = st.sps.front();
    if (!st.pps.empty())
        m_pps = st.pps.front();
    m_videoTemplate.nEncodeType = st.codec;
    if (!st.sampleEntries.empty() && st.sampleEntries.front().size() >= 36) {
        const uint8_t* e = st.sampleEntries.front().data();
        m_videoTemplate.nWidth = RdBE16(e + 32);
        m_videoTemplate.nHeight = RdBE16(e + 34);
    }
}

void CMP4File::WalkAudioSamples(const CMP4Track& track)
{
    const CMP4SampleTable& st = track.media.sampleTable;
    if (st.stsz.empty())
        return;
    m_audioSamples.resize(st.stsz.size());
    for (size_t i = 0; i < st.stsz.size(); ++i)
        m_audioSamples[i] = {st.stsz[i], 0, 0, 0};
    PlaceSamples(st, m_audioSamples);
    if (!st.sampleEntries.empty() && st.sampleEntries.front().size() >= 36) {
        const uint8_t* e = st.sampleEntries.front().data();
        m_audioTemplate.nChannels = RdBE16(e + 24);
        const int bits = RdBE16(e + 26);
        m_audioTemplate.nBitsPerSample = bits ? bits : 16;
        m_audioTemplate.nSampleRate = static_cast<int32_t>(RdBE32(e + 32) >> 16);
    }
    m_audioTemplate.nEncodeType = st.codec;
    m_aacConfig = st.esConfig.bytes;
}

void CMP4File::MakeAudioEntries(std::vector<Entry>& entries)
{
    for (size_t i = 0; i < m_audioSamples.size(); ++i) {
        const MP4SampleRecord& s = m_audioSamples[i];
        if (s.position == 0)
            continue;  // a sample that no chunk reached
        Entry e;
        std::memset(&e.index, 0, sizeof(e.index));
        e.info = m_audioTemplate;
        e.info.nType = 2;
        e.info.nFrameSeq = static_cast<int32_t>(i + 1);
        e.info.nLength = e.info.nFrameLength = s.size;
        e.index.nContentOffset = e.index.nFrameOffset = static_cast<int64_t>(s.position & INT64_MAX);
        e.sampleSize = s.size;
        entries.push_back(e);
    }
}

void CMP4File::MakeVideoEntries(std::vector<Entry>& entries)
{
    for (size_t i = 0; i < m_videoSamples.size(); ++i) {
        const MP4SampleRecord& s = m_videoSamples[i];
        Entry e;
        std::memset(&e.index, 0, sizeof(e.index));
        e.info = m_videoTemplate;
        e.info.nType = 1;
        e.info.nStreamType = 15;
        e.info.nInterlace = 2;
        e.info.nFrameSeq = static_cast<int32_t>(i + 1);
        e.info.nSubType = IsSyncSample(int32_t(i + 1)) ? 0 : 1;
        e.info.nLength = e.info.nFrameLength = s.size;
        e.info.nFrameRate = s.frameRate;
        e.index.nContentOffset = e.index.nFrameOffset = static_cast<int64_t>(s.position & INT64_MAX);
        e.sampleSize = s.size;
        entries.push_back(e);
    }
}

int CMP4File::BuildIndex()
{
    try {
        std::vector<Entry> audio, index;
        audio.reserve(m_audioSamples.size());
        MakeAudioEntries(audio);
        index.reserve(m_videoSamples.size() + audio.size());
        MakeVideoEntries(index);
        const size_t videoCount = index.size();
        index.insert(index.end(), audio.begin(), audio.end());
        // Each track's samples mostly lie in file order: two such runs are
        // merged (stable: at a position held twice, video first); else sorted.
        const auto mid = index.begin() + static_cast<std::ptrdiff_t>(videoCount);
        if (std::is_sorted(index.begin(), mid, ComparePosition) && std::is_sorted(mid, index.end(), ComparePosition))
            std::inplace_merge(index.begin(), mid, index.end(), ComparePosition);
        else
            std::sort(index.begin(), index.end(), ComparePosition);
        m_index.swap(index);
        m_indexSize = static_cast<int32_t>(m_index.size());
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return 0;
}

int CMP4File::RunIndexPass()
{
    for (size_t i = 0; i < m_index.size() && !m_stop; ++i) {
        Entry& e = m_index[i];
        if (ReadSample(e, m_readData, m_indexCopies) != 0)
            return SP_ERR_NO_MEMORY;
        if (m_sink && m_sink->OnIndex(&e.index, &e.info) < 0)
            m_readData = false;
        ++m_done;
    }
    return 0;
}

int64_t CMP4File::ReadAt(int64_t offset, uint8_t* out, int64_t count)
{
    if (count <= 0)
        return 0;
    if (offset != m_readPosition && !m_readHandle->Seek(offset, 0)) {
        m_readPosition = -1;
        return 0;
    }
    int64_t have = 0;
    while (have < count) {
        int n = m_readHandle->Read(out + have, static_cast<int>(std::min<int64_t>(count - have, 1 << 24)));
        if (n <= 0)
            break;
        have += n;
    }
    // A short read leaves the position to the next seek.
    m_readPosition = have == count ? offset + have : -1;
    return have;
}

void CMP4File::GetH264Prefix(const Entry& entry, std::vector<uint8_t>& prefix)
{
    static const uint8_t kStart[4] = {0, 0, 0, 1};
    uint8_t peek[5] = {0};
    ReadAt(entry.index.nFrameOffset, peek, 5);
    const uint8_t h = peek[4];
    if (h == 0x67)
        return;
    prefix.insert(prefix.end(), kStart, kStart + 4);
    prefix.insert(prefix.end(), m_sps.begin(), m_sps.end());
    if (h == 0x68)
        return;
    prefix.insert(prefix.end(), kStart, kStart + 4);
    prefix.insert(prefix.end(), m_pps.begin(), m_pps.end());
}

void CMP4File::GetVideoPrefix(const Entry& entry, std::vector<uint8_t>& prefix)
{
    if (entry.info.nSubType != 0)
        return;
    if (m_videoTemplate.nEncodeType == SP_ENC_MPEG4)
        prefix = m_mpeg4Config;
    else if (m_videoTemplate.nEncodeType == SP_ENC_H264_FAMILY)
        GetH264Prefix(entry, prefix);
}

void CMP4File::GetAdtsPrefix(const Entry& entry, std::vector<uint8_t>& prefix)
{
    if (m_aacConfig.size() < 2)
        return;  // no configuration: no header
    const uint8_t c0 = m_aacConfig[0], c1 = m_aacConfig[1];
    prefix.resize(7);
    WriteAdtsHeader(prefix.data(), 1, ((c0 & 0x07) << 1) | (c1 >> 7), (c1 >> 3) & 0x07,
                    7 + std::max<int32_t>(0, entry.sampleSize));
}

int CMP4File::GetFramePrefix(const Entry& entry, std::vector<uint8_t>& prefix)
{
    try {
        if (entry.info.nType == 1)
            GetVideoPrefix(entry, prefix);
        else if (entry.info.nType == 2)
            GetAdtsPrefix(entry, prefix);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    return 0;
}

int CMP4File::ReadSample(Entry& entry, bool readFlag, FrameCopyList& copies)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    if (!readFlag)
        return 0;
    copies.FreeAll();
    if (m_readHandle.IsNull())
        return -1;
    std::vector<uint8_t> prefix;
    if (GetFramePrefix(entry, prefix) != 0)
        return SP_ERR_NO_MEMORY;
    const int64_t offset = entry.index.nFrameOffset;
    // Never more than the file holds behind the sample's position.
    const int64_t room = std::max<int64_t>(0, m_fileLength - offset);
    const int64_t size = std::min<int64_t>(std::max<int32_t>(0, entry.sampleSize), room);
    const int64_t total = static_cast<int64_t>(prefix.size()) + size;
    if (total > INT32_MAX)
        return SP_ERR_NO_MEMORY;
    // The frame is put together in the block handed out: the prefix, then
    // the sample read in place (what the file could not give stays zero).
    uint8_t* frame = copies.PushBlock(static_cast<int>(total));
    if (!frame)
        return SP_ERR_NO_MEMORY;
    std::copy(prefix.begin(), prefix.end(), frame);
    uint8_t* sample = frame + prefix.size();
    const int64_t got = ReadAt(offset, sample, size);
    if (got < size)
        std::memset(sample + got, 0, static_cast<size_t>(size - got));
    if (entry.info.nEncodeType == SP_ENC_H264_FAMILY && entry.info.nType == 1)
        NalLengthsToStartCodes(sample, size);
    entry.info.nLength = entry.info.nFrameLength = static_cast<int32_t>(total);
    entry.info.pContent = entry.info.pHeader = frame;
    return 0;
}

int CMP4File::GetProgress(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    const int32_t n = m_indexSize;
    *percent = n == 0 ? 0 : static_cast<int>(double(m_done.load()) * 100.0 / double(n));
    return 0;
}

int CMP4File::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info)
        return SP_ERR_NO_MEMORY;
    Entry local;
    local.index = *record;
    local.info = *info;
    // The sample's own size from the index, so the whole sample comes back
    // even for entries that the index pass did not read.
    local.sampleSize = -1;
    auto it = std::lower_bound(m_index.begin(), m_index.end(), record->nFrameOffset,
                               [](const Entry& e, int64_t off) { return e.index.nFrameOffset < off; });
    for (; it != m_index.end() && it->index.nFrameOffset == record->nFrameOffset; ++it)
        if (it->info.nType == info->nType) {
            local.sampleSize = it->sampleSize;
            break;
        }
    if (local.sampleSize < 0)
        return SP_ERR_NO_MEMORY;
    if (ReadSample(local, true, m_requestCopies) != 0)
        return SP_ERR_NO_MEMORY;
    info->pContent = local.info.pContent;
    info->pHeader = local.info.pHeader;
    // The caller's lengths never reach past the frame handed out.
    info->nFrameLength = std::min(info->nFrameLength, local.info.nFrameLength);
    info->nLength = std::min(info->nLength, local.info.nFrameLength);
    return 0;
}
