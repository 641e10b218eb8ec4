#include "streamparser/FileParseBase.h"

#include <algorithm>
#include <new>
#include <vector>

namespace {
const int kChunk = 1048576;
}  // namespace

CFileParseBase::CFileParseBase(IStreamAnalzyer* streamParser) : m_streamParser(streamParser) {}

CFileParseBase::~CFileParseBase()
{
    delete m_streamParser;
    if (!m_ownFile.IsNull())
        m_ownFile->Close();
}

int CFileParseBase::ParseFile(CSPFilePtr file, IIndexCallBack* sink) { return Pass(file, sink, false, 0, 0); }

int CFileParseBase::ParseRange(CSPFilePtr file, IIndexCallBack* sink, int64_t start, int64_t length)
{
    return Pass(file, sink, true, start, length);
}

int CFileParseBase::Pass(CSPFilePtr& file, IIndexCallBack* sink, bool ranged, int64_t start, int64_t length)
{
    if (file.IsNull())
        return SP_ERR_NULL_PARAM;
    if (!m_streamParser)
        return SP_ERR_NO_MEMORY;
    std::vector<uint8_t> chunk;
    try {
        chunk.resize(kChunk);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (m_window.Init() != 0 || m_streamParser->Init() != 0)
        return SP_ERR_NO_MEMORY;
    if (ranged) {
        m_rangeStart = start;
        m_rangeLength = length;
    }
    m_sink = sink;
    const int64_t fileLength = file->GetLength();
    m_total = ranged ? std::min(fileLength, length) : fileLength;
    m_processed = 0;
    m_ownFile = CreateFileManipulate(file->GetName().c_str(), 0);
    if (ranged)
        file->Seek(start, 0);
    int result = 0;
    int64_t left = length;
    while (!m_stop) {
        int ask = kChunk;
        if (ranged) {
            if (left <= 0)
                break;
            ask = static_cast<int>(std::min<int64_t>(left, kChunk));
        }
        const int n = file->Read(chunk.data(), ask);
        if (n <= 0)
            break;
        left -= n;
        if (m_window.AddInput(chunk.data(), n) != 0) {
            result = 13;
            break;
        }
        result = m_streamParser->Parse(&m_window, this);
        m_processed += n;
    }
    // A boundary behind the last frame, so the stream parser delivers it.
    static const uint8_t kEnd[4] = {0xFF, 0xFF, 0xFF, 0xFF};
    std::copy(kEnd, kEnd + 4, chunk.begin());
    if (m_window.AddInput(chunk.data(), 4) == 0)
        result = m_streamParser->Parse(&m_window, this);
    else
        result = 13;
    m_window.Reset();
    m_processed = m_total.load();
    return result;
}

int CFileParseBase::OnFrame(SP_FRAME_INFO* info)
{
    int64_t body = 0, frame = 0;
    m_window.GetFramePositions(&body, &frame);
    SP_INDEX_INFO record = {};
    record.nContentOffset = m_rangeStart + body;
    record.nFrameOffset = m_rangeStart + frame;
    if (m_sink)
        m_sink->OnIndex(&record, info);
    return 0;
}

int CFileParseBase::GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    std::lock_guard<std::mutex> lock(m_readMutex);
    m_copies.FreeAll();
    if (!record || !info || info->nFrameLength <= 0)
        return SP_ERR_NULL_PARAM;
    const int64_t bodyAt = record->nContentOffset - record->nFrameOffset;
    if (bodyAt < 0 || bodyAt > info->nFrameLength)
        return SP_ERR_NULL_PARAM;
    if (m_ownFile.IsNull() || !m_ownFile->Seek(record->nFrameOffset, 0))
        return SP_ERR_FILE_READ;
    // Never more than the file holds behind the frame.
    if (record->nFrameOffset < 0 || m_ownFile->GetLength() - record->nFrameOffset < info->nFrameLength)
        return SP_ERR_FILE_READ;
    std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(info->nFrameLength));
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    if (m_ownFile->Read(bytes.data(), info->nFrameLength) != info->nFrameLength)
        return SP_ERR_FILE_READ;
    uint8_t* copy = m_copies.PushCopy(bytes.data(), info->nFrameLength);
    if (!copy)
        return SP_ERR_NO_MEMORY;
    info->pHeader = copy;
    info->pContent = copy + bodyAt;
    // The body never reaches past the bytes handed out.
    if (info->nLength < 0 || info->nLength > info->nFrameLength - bodyAt)
        info->nLength = static_cast<int32_t>(info->nFrameLength - bodyAt);
    return 0;
}

int CFileParseBase::GetProgress(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    const int64_t total = m_total;
    *percent = total == 0 ? 0 : static_cast<int>(double(m_processed.load()) * 100.0 / double(total));
    return 0;
}
