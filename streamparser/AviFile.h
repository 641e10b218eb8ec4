#pragma once
// AVI file parser: reads the header list, then indexes every movie chunk from
// the idx1 index or, without one, by walking the movi list.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "streamparser/AVIStream.h"
#include "streamparser/ESParser.h"
#include "streamparser/FileAnalzyer.h"
#include "streamparser/SPHelpers.h"

class CAviFile : public IFileAnalzyer {
public:
    CAviFile();
    ~CAviFile() override;
    int ParseFile(CSPFilePtr file, IIndexCallBack* sink) override;
    int ParseRange(CSPFilePtr, IIndexCallBack*, int64_t, int64_t) override { return 0; }
    int GetProgress(int* percent) override;
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    void Stop() override { m_stop = true; }

private:
    int FindMovi(int64_t* moviStart);
    void IndexFromIdx1(int64_t moviStart);
    void WalkMovi(int64_t moviStart);
    // Fills the stream fields of one chunk and reports it; false ends indexing.
    bool Report(const uint8_t id[4], int64_t headerPos, uint32_t length, int subType, bool fromWalk);
    int ReadAt(int64_t at, uint8_t* out, int64_t count);

    IIndexCallBack* m_sink = nullptr;
    std::unique_ptr<CSPFileReader> m_reader;
    CSPFilePtr m_dataFile;
    std::mutex m_dataMutex;
    FrameCopyList m_indexCopies;
    FrameCopyList m_requestCopies;
    int64_t m_fileSize = 0;
    int64_t m_hdrlLength = 0;
    std::atomic<int64_t> m_idx1Length{-1};
    std::atomic<int64_t> m_idx1Read{0};
    AviStreamInfo m_streams;
    int m_videoClass = 0;
    int m_audioEncodeType = SP_ENC_PCM8;
    std::unique_ptr<CESParser> m_es;
    int32_t m_videoSeq = 1;
    int32_t m_audioSeq = 1;
    bool m_offsetModeDecided = false;
    bool m_relative = false;
    std::atomic<bool> m_stop{false};
};
