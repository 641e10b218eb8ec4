#pragma once
// File parser over a format's stream parser: feeds the file in 1 MiB chunks
// through it and turns each delivered frame into an index entry.
#include <atomic>
#include <cstdint>
#include <mutex>

#include "streamparser/FileAnalzyer.h"
#include "streamparser/LogicData.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/SPInterfaces.h"

class CFileParseBase : public IFileAnalzyer, public IFrameCallBack {
public:
    // Takes ownership of the stream parser (which may be null: no memory).
    explicit CFileParseBase(IStreamAnalzyer* streamParser);
    ~CFileParseBase() override;
    CFileParseBase(const CFileParseBase&) = delete;
    CFileParseBase& operator=(const CFileParseBase&) = delete;

    int ParseFile(CSPFilePtr file, IIndexCallBack* sink) override;
    int ParseRange(CSPFilePtr file, IIndexCallBack* sink, int64_t start, int64_t length) override;
    int GetProgress(int* percent) override;
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    void Stop() override { m_stop = true; }
    int OnFrame(SP_FRAME_INFO* info) override;

    bool HasStreamParser() const { return m_streamParser != nullptr; }

protected:
    IStreamAnalzyer* StreamParser() const { return m_streamParser; }
    IIndexCallBack* Sink() const { return m_sink; }
    CSPFilePtr& OwnFile() { return m_ownFile; }

private:
    int Pass(CSPFilePtr& file, IIndexCallBack* sink, bool ranged, int64_t start, int64_t length);

    CLogicData m_window;
    IStreamAnalzyer* m_streamParser;
    IIndexCallBack* m_sink = nullptr;
    std::atomic<int64_t> m_total{0};
    std::atomic<int64_t> m_processed{0};
    int64_t m_rangeStart = 0;
    int64_t m_rangeLength = 0;
    std::atomic<bool> m_stop{false};
    CSPFilePtr m_ownFile;
    std::mutex m_readMutex;  // frame reads: own file and copies
    FrameCopyList m_copies;
};
