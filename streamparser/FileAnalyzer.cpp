#include "streamparser/FileAnalyzer.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <vector>

#include "streamparser/FormatDetector.h"

namespace {
const int kProbeSize = 1048576;
const int kCarry = 3;
}  // namespace

CFileAnalyzer::~CFileAnalyzer()
{
    if (m_parser)
        m_parser->Stop();
    Join();
    if (!m_file.IsNull())
        m_file->Close();
    m_callback = nullptr;
    m_user = 0;
    m_index.clear();
    m_frameMap.clear();
    delete m_parser;
    m_parser = nullptr;
}

int CFileAnalyzer::SetRange(int64_t start, int64_t length)
{
    if (start >= 0 && length >= 0) {
        m_rangeStart = start;
        m_rangeLength = length;
    }
    return 0;
}

int CFileAnalyzer::Open(const char* path, SP_INDEX_CALLBACK callback, intptr_t user)
{
    m_callback = callback;
    m_user = user;
    m_file = CreateFileManipulate(path, 0);
    int result = 0;
    if (m_file.IsNull())
        result = 11;
    else if (Detect() != 0 || !m_parser)
        result = 3;
    else if (!Start())
        result = 4;
    if (result != 0) {
        m_error = result;
        m_passDone = true;
    }
    return result;
}

int CFileAnalyzer::Detect()
{
    delete m_parser;
    m_parser = nullptr;
    std::vector<uint8_t> buf;
    try {
        buf.assign(kProbeSize, 0);
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    const int64_t length = m_file->GetLength();
    if (length <= 0)
        return SP_ERR_STREAM_TYPE;
    CFormatDetector detector(CFormatDetector::kModeFile, kProbeSize);
    int64_t done = 0;
    while (done < length) {
        const int n = m_file->Read(buf.data() + kCarry, kProbeSize - kCarry);
        if (n <= 0)
            return SP_ERR_STREAM_TYPE;
        done += n;
        int format = SP_FMT_NONE;
        // The carried bytes and everything just read.
        if (detector.ScanBuffer(buf.data(), n + kCarry, &format)) {
            m_parser = CreateFileParserByFormat(format, kProbeSize);
            if (!m_parser)
                return SP_ERR_STREAM_TYPE;
            m_file->Seek(0, 0);
            return 0;
        }
        std::memmove(buf.data(), buf.data() + n, kCarry);
    }
    return SP_ERR_STREAM_TYPE;
}

void CFileAnalyzer::Run()
{
    int result = 3;
    if (m_parser) {
        try {
            if (m_rangeStart < 0)
                result = m_parser->ParseFile(m_file, this);
            else if (m_rangeLength > 0)
                result = m_parser->ParseRange(m_file, this, m_rangeStart, m_rangeLength);
            else
                result = 0;
        } catch (const std::exception&) {
            result = 13;  // nothing may leave the analysis thread
        }
    }
    m_error = result;
    if (m_callback)
        m_callback(this, nullptr, nullptr, 100, m_user);
    m_file->Close();
    m_passDone = true;
}

int CFileAnalyzer::OnIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info || info->nFrameStatus != 0)
        return 0;
    int progress = 0;
    GetProgress(&progress);
    SP_FRAME_INFO* stored = nullptr;
    SP_INDEX_INFO* storedRecord = nullptr;
    try {
        std::lock_guard<std::mutex> lock(m_indexMutex);
        m_index.push_back(Entry{*record, *info});
        stored = &m_index.back().info;
        storedRecord = &m_index.back().record;
        m_frameMap[record->nFrameOffset] = stored;
    } catch (const std::bad_alloc&) {
        return SP_ERR_NO_MEMORY;
    }
    int result = 0;
    if (m_callback)
        result = m_callback(this, stored, storedRecord, progress, m_user);
    // The frame pointers are the parser's and only valid during the callback;
    // stored entries never hand them out later.
    std::lock_guard<std::mutex> lock(m_indexMutex);
    stored->pContent = nullptr;
    stored->pHeader = nullptr;
    return result;
}

int CFileAnalyzer::GetProgress(int* percent)
{
    if (!percent)
        return SP_ERR_NULL_PARAM;
    if (!m_parser || m_error.load() == 3) {
        *percent = 100;
        return 0;
    }
    return m_parser->GetProgress(percent);
}

bool CFileAnalyzer::Selected(int filter, const SP_FRAME_INFO& f)
{
    if (filter == -1)
        return true;
    return ((filter & 1) && f.nType == 1 && f.nSubType == 0) || ((filter & 2) && f.nType == 1 && f.nSubType == 1) ||
           ((filter & 4) && f.nType == 1 && f.nSubType == 2) || ((filter & 8) && f.nType == 2) ||
           ((filter & 16) && f.nType == 3);
}

int CFileAnalyzer::GetIndexCount(int filter, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    std::lock_guard<std::mutex> lock(m_indexMutex);
    int n = 0;
    for (const Entry& e : m_index)
        if (Selected(filter, e.info))
            ++n;
    *count = n;
    return 0;
}

int CFileAnalyzer::GetIndexList(int filter, SP_INDEX_INFO* records, SP_FRAME_INFO* infos, int capacity, int* count)
{
    if (!count)
        return SP_ERR_NULL_PARAM;
    std::lock_guard<std::mutex> lock(m_indexMutex);
    int selected = 0;
    for (const Entry& e : m_index)
        if (Selected(filter, e.info))
            ++selected;
    const int n = std::max(0, std::min(selected, capacity));
    *count = n;
    if (m_index.empty())
        return -1;
    int k = 0;
    for (const Entry& e : m_index) {
        if (k >= n)
            break;
        if (!Selected(filter, e.info))
            continue;
        if (records)
            std::memcpy(&records[k], &e.record, sizeof(SP_INDEX_INFO));
        if (infos)
            std::memcpy(&infos[k], &e.info, sizeof(SP_FRAME_INFO));
        ++k;
    }
    return 0;
}

int CFileAnalyzer::GetIndexInfo(int number, SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    std::lock_guard<std::mutex> lock(m_indexMutex);
    if (m_index.empty())
        return SP_ERR_LIST_EMPTY;
    if (number < 0 || static_cast<size_t>(number) >= m_index.size()) {
        m_error = 7;
        return SP_ERR_INDEX_RANGE;
    }
    const Entry& e = m_index[static_cast<size_t>(number)];
    if (record)
        std::memcpy(record, &e.record, sizeof(SP_INDEX_INFO));
    if (info)
        std::memcpy(info, &e.info, sizeof(SP_FRAME_INFO));
    return 0;
}

int CFileAnalyzer::GetFrameByIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info)
{
    if (!record || !info) {
        m_error = 6;
        return SP_ERR_NULL_PARAM;
    }
    {
        std::lock_guard<std::mutex> lock(m_indexMutex);
        if (m_index.empty() || !m_parser)
            return -1;
        auto it = m_frameMap.find(record->nFrameOffset);
        if (it == m_frameMap.end())
            return -1;
        std::memcpy(info, it->second, sizeof(SP_FRAME_INFO));
    }
    try {
        m_parser->GetFrameData(record, info);
    } catch (const std::exception&) {
        // the caller keeps the stored record without frame data
    }
    return 0;
}
