#pragma once
// The object behind a file handle: opens the file, recognises its format,
// indexes it on a thread of its own and answers index queries and frame reads.
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>

#include "streamparser/FileAnalzyer.h"
#include "streamparser/SPInterfaces.h"
#include "streamparser/SPThread.h"
#include "streamparser/StreamParser.h"

class CFileAnalyzer : public IIndexCallBack, public CSPThread, public IGetError {
public:
    CFileAnalyzer() = default;
    ~CFileAnalyzer() override;

    int SetRange(int64_t start, int64_t length);
    int Open(const char* path, SP_INDEX_CALLBACK callback, intptr_t user);
    int GetProgress(int* percent);
    int GetIndexCount(int filter, int* count);
    int GetIndexList(int filter, SP_INDEX_INFO* records, SP_FRAME_INFO* infos, int capacity, int* count);
    int GetIndexInfo(int number, SP_INDEX_INFO* record, SP_FRAME_INFO* info);
    int GetFrameByIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info);
    int GetLastError() override { return m_error.load(); }
    int OnIndex(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;

    // The file parser detection made (none before Open, or for an unknown format).
    IFileAnalzyer* Parser() const { return m_parser; }
    // True while the analysis thread has not finished its pass.
    bool Indexing() const { return !m_passDone.load(); }

    // Frame-type filter of the index calls.
    static bool Selected(int filter, const SP_FRAME_INFO& info);

protected:
    void Run() override;

private:
    struct Entry {
        SP_INDEX_INFO record;
        SP_FRAME_INFO info;
    };
    int Detect();

    intptr_t m_user = 0;
    SP_INDEX_CALLBACK m_callback = nullptr;
    CSPFilePtr m_file;
    int64_t m_rangeStart = -1;
    int64_t m_rangeLength = -1;
    std::atomic<int> m_error{0};
    IFileAnalzyer* m_parser = nullptr;
    std::mutex m_indexMutex;
    std::deque<Entry> m_index;
    std::map<int64_t, SP_FRAME_INFO*> m_frameMap;
    std::atomic<bool> m_passDone{false};
};

// File parser of a detected format (null when the format has none, or no memory).
IFileAnalzyer* CreateFileParserByFormat(int format, int bufferSize);
