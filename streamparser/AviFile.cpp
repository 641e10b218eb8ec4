#include "streamparser/AviFile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {
const uint32_t kHasIndex = 0x10;
const uint32_t kKeyFrame = 0x10;
// Header lists beyond this size are not read.
const int64_t kMaxHeaderList = 1048576;

bool Is(const uint8_t* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }
}  // namespace

CAviFile::CAviFile() { std::memset(&m_streams, 0, sizeof(m_streams)); }

CAviFile::~CAviFile()
{
    if (!m_dataFile.IsNull())
        m_dataFile->Close();
}

int CAviFile::ReadAt(int64_t at, uint8_t* out, int64_t count)
{
    if (at < 0 || count <= 0 || !m_reader->Seek(static_cast<uint64_t>(at)))
        return 0;
    return m_reader->Read(out, static_cast<int>(count));
}

int CAviFile::ParseFile(CSPFilePtr file, IIndexCallBack* sink)
{
    if (file.IsNull())
        return SP_ERR_NULL_PARAM;
    m_sink = sink;
    m_fileSize = file->GetLength();
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        m_dataFile = CreateFileManipulate(file->GetName().c_str(), 0);
    }
    if (!m_reader) {
        m_reader.reset(new (std::nothrow) CSPFileReader(file, 0));
        if (!m_reader)
            return SP_ERR_NO_MEMORY;
    }
    uint8_t list[12] = {0};
    if (ReadAt(12, list, 12) != 12)
        return -1;
    m_hdrlLength = int64_t(RdLE32(list + 4)) + 8;
    uint8_t avih[64] = {0};
    m_reader->Read(avih, 64);
    std::memcpy(m_streams.mainHeader, avih + 8, 56);
    const int64_t rest = std::min(m_hdrlLength - 76, std::min(kMaxHeaderList, m_fileSize - 88));
    if (rest > 0) {
        std::vector<uint8_t> hdrl;
        try {
            hdrl.resize(static_cast<size_t>(rest));
        } catch (const std::bad_alloc&) {
            return SP_ERR_NO_MEMORY;
        }
        const int n = m_reader->Read(hdrl.data(), static_cast<int>(rest));
        ReadAviStreamLists(hdrl.data(), n, &m_streams);
    }
    m_videoClass = AviVideoClass(m_streams.videoHeader + 4, 4);
    m_audioEncodeType = AviAudioEncodeType(m_streams.audioHeader + 4, 4);
    if (m_videoClass == 1 || m_videoClass == 2) {
        m_es.reset(CreateESParserByEncodeType(m_videoClass == 1 ? SP_ENC_MPEG4 : SP_ENC_H264));
        if (!m_es)
            return SP_ERR_NO_MEMORY;
    }
    int64_t movi = 0;
    if (FindMovi(&movi) != 0)
        return -1;
    if (RdLE32(m_streams.mainHeader + 12) & kHasIndex)
        IndexFromIdx1(movi);
    else
        WalkMovi(movi);
    return 0;
}

int CAviFile::FindMovi(int64_t* moviStart)
{
    int64_t pos = 12 + m_hdrlLength;
    while (!m_stop) {
        uint8_t h[12];
        if (ReadAt(pos, h, 12) != 12)
            return -1;  // the end of the file ends the search
        if (Is(h, "LIST") && Is(h + 8, "movi")) {
            *moviStart = pos;
            m_reader->Seek(static_cast<uint64_t>(pos));
            return 0;
        }
        pos += 12 + std::max<int64_t>(0, int64_t(RdLE32(h + 4)) - 4);
    }
    return -1;
}

bool CAviFile::Report(const uint8_t id[4], int64_t headerPos, uint32_t length, int subType, bool fromWalk)
{
    // A chunk that runs past the end of the file is not indexed.
    if (headerPos < 0 || headerPos + 8 + int64_t(length) > m_fileSize)
        return false;
    SP_INDEX_INFO record = {};
    record.nFrameOffset = headerPos;
    record.nContentOffset = headerPos + 8;
    SP_FRAME_INFO info;
    std::memset(&info, 0, sizeof(info));
    const bool video = (id[2] == 'd' && (id[3] == 'b' || id[3] == 'c'));
    const bool audio = id[2] == 'w' && id[3] == 'b';
    info.nType = video ? 1 : audio ? 2 : 0;
    info.nStreamType = 14;
    info.nInterlace = 2;
    const uint8_t* strh = video ? m_streams.videoHeader : audio ? m_streams.audioHeader : nullptr;
    if (strh && RdLE32(strh + 20) != 0)
        info.nFrameRate = static_cast<int32_t>(RdLE32(strh + 24) / RdLE32(strh + 20));
    info.nLength = static_cast<int32_t>(length);
    info.nFrameLength = static_cast<int32_t>(length + 8);
    std::vector<uint8_t> chunk;
    try {
        chunk.resize(static_cast<size_t>(length) + 8);
    } catch (const std::bad_alloc&) {
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_dataMutex);
        if (m_dataFile.IsNull() || !m_dataFile->Seek(headerPos, 0) ||
            m_dataFile->Read(chunk.data(), static_cast<int>(chunk.size())) != static_cast<int>(chunk.size()))
            return false;
    }
    if (video) {
        info.nWidth = static_cast<int32_t>(RdLE32(m_streams.mainHeader + 32));
        info.nHeight = static_cast<int32_t>(RdLE32(m_streams.mainHeader + 36));
        info.nEncodeType = m_videoClass;
        info.nFrameSeq = m_videoSeq++;
        info.nSubType = subType;
        if (fromWalk)
            info.nSubType = m_es ? m_es->GetFrameType(chunk.data() + 8, static_cast<int>(length)) : 0;
    } else if (audio) {
        info.nEncodeType = m_audioEncodeType;
        info.nSampleRate = static_cast<int32_t>(RdLE32(m_streams.audioFormat + 4));
        info.nChannels = RdLE16(m_streams.audioFormat + 2);
        const uint32_t bits = 8 * RdLE32(m_streams.audioHeader + 44);
        info.nBitsPerSample = bits >= 64 ? 16 : static_cast<int32_t>(bits);
        info.nFrameSeq = m_audioSeq++;
    }
    m_indexCopies.FreeAll();
    uint8_t* copy = m_indexCopies.PushCopy(chunk.data(), static_cast<int>(chunk.size()));
    if (!copy)
        return false;
    info.pHeader = copy;
    info.pContent = copy + 8;
    if (m_sink)
        m_sink->OnIndex(&record, &info);
    return true;
}

void CAviFile::IndexFromIdx1(int64_t moviStart)
{
    uint8_t h[12];
    if (ReadAt(moviStart, h, 12) != 12)
        return;
    const int64_t base = moviStart + 8;
    const int64_t idxAt = moviStart + 12 + std::max<int64_t>(0, int64_t(RdLE32(h + 4)) - 4);
    uint8_t ih[8];
    if (ReadAt(idxAt, ih, 8) != 8 || !Is(ih, "idx1")) {
        // Flagged as indexed but without an index: walk the movie list.
        WalkMovi(moviStart);
        return;
    }
    const int64_t size = std::min<int64_t>(RdLE32(ih + 4), m_fileSize - idxAt - 8);
    m_idx1Length = std::max<int64_t>(0, size);
    if (size <= 0)
        return;
    int64_t read = 0;
    while (read + 16 <= size && !m_stop) {
        uint8_t e[16];
        if (ReadAt(idxAt + 8 + read, e, 16) != 16)
            break;
        read += 16;
        m_idx1Read = read;
        const uint32_t offset = RdLE32(e + 8);
        if (!m_offsetModeDecided) {
            m_relative = base >= int64_t(offset);
            m_offsetModeDecided = true;
        }
        const int64_t headerPos = m_relative ? int64_t(offset) + base : int64_t(offset);
        const int subType = (RdLE32(e + 4) & kKeyFrame) ? 0 : 1;
        Report(e, headerPos, RdLE32(e + 12), subType, false);
    }
    m_idx1Read = size;
}

void CAviFile::WalkMovi(int64_t moviStart)
{
    uint8_t h[12];
    if (ReadAt(moviStart, h, 12) != 12)
        return;
    const int64_t content = int64_t(RdLE32(h + 4)) - 4;
    int64_t walked = 0;
    int64_t pos = moviStart + 12;
    while (!m_stop && walked < content) {
        uint8_t c[8];
        if (ReadAt(pos, c, 8) != 8)
            break;
        const uint32_t length = RdLE32(c + 4);
        const int64_t padded = (int64_t(length) + 1) & ~int64_t(1);
        if (!Report(c, pos, length, 0, true))
            break;
        pos += 8 + padded;
        walked += 8 + padded;
    }
    m_reader->Seek(static_cast<uint64_t>(m_fileSize));
}

int CAviFile::GetProgress(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    const int64_t length = m_idx1Length;
    if (length == 0) {
        *percent = 0;
        return SP_ERR_FILE_SIZE_ZERO;
    }
    if (length > 0) {
        *percent = static_cast<int>(double(m_idx1Read.load()) * 100.0 / double(length));
    } else {
        const uint64_t at = m_reader ? m_reader->position : 0;
        *percent = m_fileSize > 0 ? static_cast<int>(std::min(100.0, double(at) * 100.0 / double(m_fileSize))) : 0;
    }
    return 0;
}

int CAviFile::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info || info->nFrameLength < 8)
        return SP_ERR_NULL_PARAM;
    std::lock_guard<std::mutex> lock(m_dataMutex);
    m_requestCopies.FreeAll();
    if (m_dataFile.IsNull() || record->nFrameOffset < 0 ||
        record->nFrameOffset + info->nFrameLength > m_dataFile->GetLength())
        return SP_ERR_FILE_READ;
    std::vector<uint8_t> chunk;
    try {
        chunk.resize(static_cast<size_t>(info->nFrameLength));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (!m_dataFile->Seek(record->nFrameOffset, 0) ||
        m_dataFile->Read(chunk.data(), info->nFrameLength) != info->nFrameLength)
        return SP_ERR_FILE_READ;
    uint8_t* copy = m_requestCopies.PushCopy(chunk.data(), info->nFrameLength);
    if (!copy)
        return SP_ERR_NO_MEMORY;
    info->pHeader = copy;
    info->pContent = copy + 8;
    if (info->nLength < 0 || info->nLength > info->nFrameLength - 8)
        info->nLength = info->nFrameLength - 8;
    return 0;
}
