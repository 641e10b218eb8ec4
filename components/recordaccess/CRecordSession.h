#pragma once
// One local recording: the stream's data, recognised by the stream parser,
// queued in 8192-byte blocks and written to the file on its own queue thread.
#include <cstdint>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

#include "components/Common/CTaskThread.h"
#include "components/recordaccess/RecordAccessTypes.h"

namespace Wyn {

class CRecordSession {
public:
    enum { kBlockSize = 8192, kMaxQueued = 2000, kMaxFree = 20 };

    explicit CRecordSession(IRecordAccessListen* listener) : m_pListener(listener), m_writer("record writer") {}
    ~CRecordSession();
    CRecordSession(const CRecordSession&) = delete;
    CRecordSession& operator=(const CRecordSession&) = delete;

    // Takes the file; a null file leaves the session reset and inactive.
    void InitSessionInfo(FILE* file, int sessionId, int playId, int listenerKey, int fileKind, bool raw, uint32_t tick);
    // Starts the writer; false when the parser cannot be made.
    bool StartRecord();
    // Ends parser and writer (the queue is written first); keep: leave the file open.
    bool Stop(bool keep);
    void Reset();
    void CloseFile();
    // Queues the data (parsed unless raw); false when nothing was queued.
    bool OnHandleNetData(const uint8_t* data, int length);

    // One timer pass: elapsed time, status report, time limit.
    void OnTick(uint32_t tick, int maxSeconds);
    void SetStatusFlag(bool on);
    void Status(Record_Status_t* status);
    int SessionId();
    int PlayId();
    bool IsActive();
    bool IsRunning();
    int FormatCode();
    size_t QueuedBlocks();
    uint64_t QueuedBytes();

private:
    // Stops the writer; the blocks it had still to write are written first.
    void StopWriter();
    // The writer's task: writes the queued blocks while there is a file.
    void WriteQueued();
    // Writes the oldest block; false when there is none or no file.
    bool WriteOne();
    // With m_bufMutex held: has the writer take the queue, unless it does.
    void WakeWriter();
    struct Block {
        uint8_t data[kBlockSize];
        int length = 0;
        int written = 0;
    };
    bool Queue(const uint8_t* data, int length);
    void Report(int result);
    void ClearBlocks();

    std::mutex m_mutex; // counters and flags
    int m_nSessionId = 0;
    int m_nPlayId = 0;
    uint32_t m_startTick = 0;
    uint32_t m_lastTick = 0;
    int m_nElapsed = 0;
    int64_t m_nBytesWritten = 0;
    bool m_bStatus = false;
    bool m_bActive = false;
    int m_nFileKind = 1;
    bool m_bRunning = false;
    FILE* m_pFile = nullptr;
    int m_nListenerKey = -1;
    IRecordAccessListen* m_pListener = nullptr;
    int m_nParser = 0;
    int m_nFormat = 0;
    bool m_bKeyFrameSeen = false; // frames as they come: video written from the first key frame on
    bool m_bRaw = false;

    CTaskThread m_writer;
    std::mutex m_bufMutex;    // the blocks
    bool m_bDraining = false; // a WriteQueued is posted or running
    std::deque<Block*> m_queued;
    std::vector<Block*> m_free;
    uint64_t m_queuedBytes = 0;
};

} // namespace Wyn
