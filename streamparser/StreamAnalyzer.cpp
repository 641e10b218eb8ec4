#include "streamparser/StreamAnalyzer.h"

#include <cstring>

#include "streamparser/FormatDetector.h"

CStreamAnalyzer::CStreamAnalyzer(int bufferSize) : m_bufferSize(bufferSize) {}

CStreamAnalyzer::~CStreamAnalyzer() { delete m_parser; }

int CStreamAnalyzer::InitWindow() { return m_window.Init(m_bufferSize); }

int CStreamAnalyzer::CreateParser()
{
    int format = SP_FMT_NONE;
    switch (m_streamType) {
    case SP_STREAM_ZVPT: format = SP_FMT_ZVPT; break;
    case SP_STREAM_NEW: format = SP_FMT_NEW; break;
    case SP_STREAM_HB: format = SP_FMT_HB; break;
    case SP_STREAM_PS: format = SP_FMT_PS; break;
    case SP_STREAM_ZVAV: format = SP_FMT_ZVAV; break;
    case SP_STREAM_TS: format = SP_FMT_TS; break;
    case SP_STREAM_AVI: format = SP_FMT_AVI; break;
    case SP_STREAM_FLV: format = SP_FMT_FLV; break;
    default: break;
    }
    if (format != SP_FMT_NONE) {
        m_parser = CreateStreamParserByFormat(format, m_bufferSize);
        return 0;
    }
    CFormatDetector detector(CFormatDetector::kModeStream, m_bufferSize);
    IStreamAnalzyer* parser = nullptr;
    if (detector.ScanWindow(&m_window, &parser, m_scan)) {
        if (parser && parser->Init() != 0) {
            delete parser;
            return SP_ERR_NO_MEMORY;
        }
        m_parser = parser;
        return 0;
    }
    // Not recognised yet: the window is kept whole, so that a magic, a
    // transport stream's confirming packets or a second MPEG-4 picture that
    // arrive in later inputs are found as in one piece, and the scan goes on
    // where it stopped. A window past the detection bound keeps only its
    // last 4 bytes and is scanned afresh.
    const int length = m_window.GetLength();
    if (length == 0)
        return SP_ERR_VERSION;
    int from = 0;
    if (length > DetectionBound()) {
        from = length - 4;
        m_scan = CFormatDetector::ScanState();
    }
    if (m_window.KeepFrom(from) != 0) {
        m_window.Reset();
        m_scan = CFormatDetector::ScanState();
        return SP_ERR_OVERFLOW;
    }
    return SP_ERR_VERSION;
}

int CStreamAnalyzer::DetectionBound() const
{
    return m_bufferSize > kMinDetectionBound ? m_bufferSize : kMinDetectionBound;
}

int CStreamAnalyzer::InputData(const uint8_t* data, int length)
{
    m_frames.clear();
    m_copies.FreeAll();
    m_chunk = data;
    m_chunkLength = data && length > 0 ? length : 0;
    if (!data && length > 0) {
        m_lastError.Set(SP_ERR_NULL_PARAM);
        return SP_ERR_NULL_PARAM;
    }
    int rc = m_window.AddInput(data, length);
    if (rc != 0) {
        m_lastError.Set(rc);
        return rc;
    }
    if (!m_detected) {
        rc = CreateParser();
        if (rc != 0) {
            m_lastError.Set(rc);
            return rc;
        }
        m_detected = true;
    }
    if (m_parser) {
        rc = m_parser->Parse(&m_window, this);
        if (rc != 0) {
            m_lastError.Set(rc);
            return rc;
        }
    }
    return 0;
}

int CStreamAnalyzer::OnFrame(SP_FRAME_INFO* info)
{
    if (!info)
        return SP_ERR_NULL_PARAM;
    SP_FRAME_INFO record = *info;
    // A frame outside the caller's chunk lies in the window's carry buffer,
    // which a later straddling read in the same pass may reallocate: copy it.
    const bool inChunk = record.pHeader && m_chunk && record.pHeader >= m_chunk &&
                         record.pHeader + record.nFrameLength <= m_chunk + m_chunkLength;
    if (record.pHeader && record.nFrameLength > 0 && !inChunk && !(m_parser && m_parser->RecordsOwnTheirBytes())) {
        uint8_t* copy = m_copies.PushCopy(record.pHeader, record.nFrameLength);
        if (!copy)
            return SP_ERR_NO_MEMORY;
        const ptrdiff_t body = record.pContent ? record.pContent - record.pHeader : -1;
        if (body >= 0 && body + record.nLength <= record.nFrameLength) {
            record.pContent = copy + body;
        } else if (record.pContent && record.nLength > 0) {
            uint8_t* b = m_copies.PushCopy(record.pContent, record.nLength);
            if (!b)
                return SP_ERR_NO_MEMORY;
            record.pContent = b;
        }
        record.pHeader = copy;
    }
    try {
        m_frames.push_back(record);
    } catch (...) {
        return SP_ERR_NO_MEMORY;
    }
    return 0;
}

int CStreamAnalyzer::GetOneFrame(SP_FRAME_INFO* destination)
{
    if (m_frames.empty())
        return SP_ERR_LIST_EMPTY;
    if (!destination)
        return SP_ERR_NULL_PARAM;
    std::memcpy(destination, &m_frames.front(), sizeof(SP_FRAME_INFO));
    m_frames.pop_front();
    return 0;
}

int CStreamAnalyzer::GetRemainData(const uint8_t** data, int* length)
{
    if (!data || !length) {
        m_lastError.Set(SP_ERR_NULL_PARAM);
        return SP_ERR_NULL_PARAM;
    }
    return m_window.GetKeptData(data, length);
}

int CStreamAnalyzer::PeekPendingVideo(int* encodeType, const uint8_t** data, int* length)
{
    if (!encodeType || !data || !length)
        return SP_ERR_NULL_PARAM;
    return m_parser && m_parser->PendingVideo(data, length, encodeType) ? 0 : SP_ERR_LIST_EMPTY;
}

int CStreamAnalyzer::Flush()
{
    if (!m_parser)
        return SP_ERR_VERSION;
    m_chunk = nullptr;
    m_chunkLength = 0;
    return m_parser->FlushPending(&m_window, this);
}

int CStreamAnalyzer::Reset()
{
    m_scan = CFormatDetector::ScanState();
    m_frames.clear();
    m_copies.FreeAll();
    m_window.Reset();
    return 0;
}
