#include "components/recordaccess/CRecordSession.h"

#include <cstring>
#include <new>

#include "qbx/DPrintLog.h"
#include "streamparser/SPFrameInfo.h"
#include "streamparser/StreamParser.h"

namespace Wyn {

namespace {
const int kParserBuffer = 0x100000;

int FormatOf(int payloadKind)
{
    switch (payloadKind) {
    case 1: return 2;
    case 2: return 4;
    case 3: return 3;
    default: return 1;
    }
}
} // namespace

CRecordSession::~CRecordSession()
{
    StopWriter();
    if (m_nParser)
        SP_Close(m_nParser);
    CloseFile();
    ClearBlocks();
    for (Block* b : m_free)
        delete b;
}

void CRecordSession::ClearBlocks()
{
    std::lock_guard<std::mutex> lock(m_bufMutex);
    while (!m_queued.empty()) {
        Block* b = m_queued.front();
        m_queued.pop_front();
        if (m_free.size() < size_t(kMaxFree)) {
            b->length = b->written = 0;
            m_free.push_back(b);
        } else
            delete b;
    }
    m_queuedBytes = 0;
}

void CRecordSession::CloseFile()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_pFile) {
        std::fclose(m_pFile);
        QBX_INFO("RecordSession", "CloseFile:: close file success: fileHandle = %p, sessionId = %d",
                 static_cast<void*>(m_pFile), m_nSessionId);
        m_pFile = nullptr;
    }
}

void CRecordSession::Reset()
{
    CloseFile();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nSessionId = m_nPlayId = 0;
        m_startTick = m_lastTick = 0;
        m_nElapsed = 0;
        m_nBytesWritten = 0;
        m_bStatus = m_bActive = m_bRunning = false;
        m_nFileKind = 1;
        m_nListenerKey = -1;
        m_nFormat = 0;
        m_bKeyFrameSeen = false;
    }
    ClearBlocks();
}

void CRecordSession::InitSessionInfo(FILE* file, int sessionId, int playId, int listenerKey, int fileKind, bool raw,
                                     uint32_t tick)
{
    Reset();
    if (!file) {
        QBX_ERROR("RecordSession", "InitSessionInfo:: pFile is NULL");
        return;
    }
    // Unbuffered, so that a short write is seen at once.
    std::setvbuf(file, nullptr, _IONBF, 0);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pFile = file;
    m_nListenerKey = listenerKey;
    m_nSessionId = sessionId;
    m_nPlayId = playId;
    m_nFileKind = fileKind;
    m_bRaw = raw;
    if (!m_nParser && !raw)
        m_nParser = SP_CreateStream(kParserBuffer);
    m_startTick = m_lastTick = tick;
    m_bActive = true;
}

void CRecordSession::Report(int result)
{
    Record_Result_t r;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        r.sessionId = m_nSessionId;
        r.playId = m_nPlayId;
        r.listenerKey = m_nListenerKey;
    }
    r.result = result;
    if (m_pListener)
        m_pListener->OnRecordResult(r.sessionId, &r);
}

bool CRecordSession::StartRecord()
{
    bool noFile;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        noFile = !m_pFile;
    }
    if (noFile && m_pListener)
        Report(RECORD_INFO_OPEN_FAILED);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_nParser && !m_bRaw)
            m_nParser = SP_CreateStream(kParserBuffer);
        if (!m_nParser && !m_bRaw)
            return false;
        m_bRunning = true;
    }
    m_writer.Start();
    {
        std::lock_guard<std::mutex> lock(m_bufMutex);
        WakeWriter();
    }
    QBX_INFO("RecordSession", "StartRecord:: start thread to write file by sessionId = %d", SessionId());
    return true;
}

bool CRecordSession::Stop(bool keep)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_nParser) {
            SP_Close(m_nParser);
            m_nParser = 0;
        }
    }
    StopWriter();
    QBX_INFO("RecordSession", "Stop:: stop thread to write file by sessionId = %d", SessionId());
    if (!keep)
        Reset();
    return true;
}

bool CRecordSession::Queue(const uint8_t* data, int length)
{
    if (!data || length <= 0)
        return false;
    std::lock_guard<std::mutex> lock(m_bufMutex);
    for (int offset = 0; offset < length; offset += kBlockSize) {
        const int piece = length - offset < kBlockSize ? length - offset : kBlockSize;
        Block* b = nullptr;
        if (!m_free.empty()) {
            b = m_free.back();
            m_free.pop_back();
        } else if (m_queued.size() < size_t(kMaxQueued))
            b = new (std::nothrow) Block;
        if (!b)
            return false;
        std::memcpy(b->data, data + offset, size_t(piece));
        b->length = piece;
        b->written = 0;
        m_queued.push_back(b);
        // Counted per piece: pieces queued before a refusal stay queued.
        m_queuedBytes += uint64_t(piece);
    }
    WakeWriter();
    return true;
}

bool CRecordSession::OnHandleNetData(const uint8_t* data, int length)
{
    int parser;
    bool raw;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        parser = m_nParser;
        raw = m_bRaw;
    }
    if (raw)
        return Queue(data, length);
    if (!parser || SP_InputData(parser, data, length) < 0)
        return false;
    bool queued = false;
    SP_FRAME_INFO frame;
    while (SP_GetOneFrame(parser, &frame) == 0) {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_nFormat == 0) {
            if (frame.nFrameStatus != 0) {
                lock.unlock();
                QBX_ERROR("RecordSession", "SP_GetOneFrame is callback error frame");
                continue;
            }
            m_nFormat = FormatOf(frame.nPayloadKind);
            if (m_nFormat != 1 && frame.nPayloadHeaderLen != 0 && frame.nPayloadHeaderLen <= frame.nLength) {
                lock.unlock();
                Queue(frame.pContent, frame.nPayloadHeaderLen);
                lock.lock();
            }
        }
        const int format = m_nFormat;
        // Pictures before the first key frame cannot be decoded without the ones before them.
        if (format == 1 && frame.nType == 1 && !m_bKeyFrameSeen) {
            if (frame.nSubType != 0)
                continue;
            m_bKeyFrameSeen = true;
        }
        lock.unlock();
        if (format == 1)
            queued = Queue(frame.pHeader, frame.nFrameLength);
        else if (frame.nPayloadHeaderLen <= frame.nLength)
            queued = Queue(frame.pContent + frame.nPayloadHeaderLen, frame.nLength - frame.nPayloadHeaderLen);
    }
    return queued;
}

void CRecordSession::WakeWriter()
{
    if (m_bDraining || m_queued.empty())
        return;
    // Not started yet: the blocks wait for StartRecord.
    m_bDraining = m_writer.Post([this] { WriteQueued(); }) == 0;
}

bool CRecordSession::WriteOne()
{
    FILE* file;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        file = m_pFile;
    }
    Block* b;
    {
        std::lock_guard<std::mutex> lock(m_bufMutex);
        if (!file || m_queued.empty())
            return false;
        b = m_queued.front();
    }
    const size_t want = size_t(b->length - b->written);
    const size_t done = std::fwrite(b->data + b->written, 1, want, file);
    bool failed = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_nBytesWritten += int64_t(done);
        if (done < want) {
            m_bActive = false;
            failed = true;
        }
    }
    if (failed && m_pListener)
        Report(RECORD_INFO_WRITE_FAILED);
    std::lock_guard<std::mutex> lock(m_bufMutex);
    m_queued.pop_front();
    m_queuedBytes -= uint64_t(b->length);
    if (m_free.size() < size_t(kMaxFree))
        m_free.push_back(b);
    else
        delete b;
    return true;
}

void CRecordSession::WriteQueued()
{
    for (;;) {
        if (WriteOne())
            continue;
        std::lock_guard<std::mutex> lock(m_bufMutex);
        bool haveFile;
        {
            std::lock_guard<std::mutex> flags(m_mutex);
            haveFile = m_pFile != nullptr;
        }
        // Without a file nothing can be written: the next block asks again.
        if (haveFile && !m_queued.empty())
            continue;
        m_bDraining = false;
        return;
    }
}

void CRecordSession::StopWriter()
{
    const bool wasRunning = m_writer.IsRunning();
    m_writer.Stop();
    if (wasRunning)
        while (WriteOne()) {
        }
    std::lock_guard<std::mutex> lock(m_bufMutex);
    m_bDraining = false;
}

void CRecordSession::OnTick(uint32_t tick, int maxSeconds)
{
    Record_Status_t status;
    bool report = false, finished = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_bActive)
            return;
        m_lastTick = tick;
        m_nElapsed = int((tick - m_startTick) / 1000u);
        report = m_bStatus;
        status.sessionId = m_nSessionId;
        status.playId = m_nPlayId;
        status.elapsedSeconds = m_nElapsed;
        status.bytesWritten = m_nBytesWritten;
        status.listenerKey = m_nListenerKey;
        if (m_nElapsed >= maxSeconds) {
            m_bActive = false;
            finished = true;
        }
    }
    if (report && m_pListener)
        m_pListener->OnRecordStatus(status.sessionId, &status);
    if (finished)
        Report(RECORD_INFO_FINISHED);
}

void CRecordSession::SetStatusFlag(bool on)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bStatus = on;
}

void CRecordSession::Status(Record_Status_t* status)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    status->sessionId = m_nSessionId;
    status->playId = m_nPlayId;
    status->elapsedSeconds = m_nElapsed;
    status->bytesWritten = m_nBytesWritten;
}

int CRecordSession::SessionId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nSessionId;
}

int CRecordSession::PlayId()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nPlayId;
}

bool CRecordSession::IsActive()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bActive;
}

bool CRecordSession::IsRunning()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bRunning;
}

int CRecordSession::FormatCode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_nFormat;
}

size_t CRecordSession::QueuedBlocks()
{
    std::lock_guard<std::mutex> lock(m_bufMutex);
    return m_queued.size();
}

uint64_t CRecordSession::QueuedBytes()
{
    std::lock_guard<std::mutex> lock(m_bufMutex);
    return m_queuedBytes;
}

} // namespace Wyn
