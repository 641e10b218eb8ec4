#pragma once
// The object behind a stream handle: input window, format parser, frame list.
#include <deque>

#include "streamparser/FormatDetector.h"
#include "streamparser/LogicData.h"
#include "streamparser/SPHelpers.h"
#include "streamparser/SPInterfaces.h"

class CStreamAnalyzer : public IFrameCallBack, public IGetError {
public:
    explicit CStreamAnalyzer(int bufferSize);
    ~CStreamAnalyzer() override;
    CStreamAnalyzer(const CStreamAnalyzer&) = delete;
    CStreamAnalyzer& operator=(const CStreamAnalyzer&) = delete;

    void SetStreamType(int type) { m_streamType = type; }
    int InitWindow();
    int InputData(const uint8_t* data, int length);
    int OnFrame(SP_FRAME_INFO* info) override;
    int GetOneFrame(SP_FRAME_INFO* destination);
    int GetRemainData(const uint8_t** data, int* length);
    int PeekPendingVideo(int* encodeType, const uint8_t** data, int* length);
    int Flush();
    int Reset();
    int GetLastError() override { return m_lastError.Get(); }

    bool Detected() const { return m_detected; }
    IStreamAnalzyer* Parser() const { return m_parser; }
    const CLogicData& Window() const { return m_window; }

private:
    int CreateParser();
    // Bytes an unrecognised stream may keep for detection (the buffer size,
    // at least 64 KiB).
    int DetectionBound() const;
    static const int kMinDetectionBound = 65536;

    int m_bufferSize;
    int m_streamType = 0;
    bool m_detected = false;
    CError m_lastError;
    CLogicData m_window;
    IStreamAnalzyer* m_parser = nullptr;
    CFormatDetector::ScanState m_scan;
    std::deque<SP_FRAME_INFO> m_frames;
    // The caller's current chunk, and copies of frames that lay in the
    // window's own buffers (which may move while a pass goes on).
    const uint8_t* m_chunk = nullptr;
    int m_chunkLength = 0;
    FrameCopyList m_copies;
};
