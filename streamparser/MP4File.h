#pragma once
// MP4 file parser: indexes every video and audio sample from the movie box's
// sample tables and reads samples back as elementary-stream frames.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "streamparser/FileAnalzyer.h"
#include "streamparser/MP4Movie.h"
#include "streamparser/SPHelpers.h"

struct MP4SampleRecord {
    int32_t size;
    int32_t chunk;
    int32_t frameRate;
    uint64_t position;  // file offset
};

struct MP4RateRun {
    int32_t firstSample;
    int32_t frameRate;
};

class CMP4File : public IFileAnalzyer {
public:
    CMP4File();
    ~CMP4File() override;
    int ParseFile(CSPFilePtr file, IIndexCallBack* sink) override;
    int ParseRange(CSPFilePtr, IIndexCallBack*, int64_t, int64_t) override { return 0; }
    int GetProgress(int* percent) override;
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    void Stop() override { m_stop = true; }

    struct Entry {
        SP_INDEX_INFO index;
        SP_FRAME_INFO info;
        int32_t sampleSize;
    };

private:
    int FindMovieBox();
    int ReadMovieBox();
    void BuildTrackTables();
    // The video track's sync-sample numbers join the sync list.
    void CollectSyncSamples(const CMP4SampleTable& st);
    bool IsSyncSample(int32_t number) const;
    // One run per time-to-sample entry: its first sample and frame rate.
    std::vector<MP4RateRun> BuildRateRuns(const CMP4Track& track);
    void WalkVideoSamples(const CMP4Track& track, const std::vector<MP4RateRun>& runs);
    void WalkAudioSamples(const CMP4Track& track);
    int BuildIndex();
    void MakeAudioEntries(std::vector<Entry>& entries);
    void MakeVideoEntries(std::vector<Entry>& entries);
    int RunIndexPass();
    int ReadSample(Entry& entry, bool readFlag, FrameCopyList& copies);
    int GetFramePrefix(const Entry& entry, std::vector<uint8_t>& prefix);
    void GetVideoPrefix(const Entry& entry, std::vector<uint8_t>& prefix);
    void GetH264Prefix(const Entry& entry, std::vector<uint8_t>& prefix);
    void GetAdtsPrefix(const Entry& entry, std::vector<uint8_t>& prefix);
    int64_t ReadAt(int64_t offset, uint8_t* out, int64_t count);

    bool m_readData = true;
    std::atomic<bool> m_stop{false};
    std::atomic<int32_t> m_done{0};
    std::unique_ptr<CSPFileReader> m_reader;
    IIndexCallBack* m_sink = nullptr;
    CMP4Movie m_movie;
    std::recursive_mutex m_mutex;
    CSPFilePtr m_readHandle;
    // Where the read handle stands after the latest ReadAt (-1: not known):
    // samples read in file order need no seek in between.
    int64_t m_readPosition = -1;
    int64_t m_fileLength = 0;
    FrameCopyList m_indexCopies;
    FrameCopyList m_requestCopies;
    SP_FRAME_INFO m_videoTemplate;
    SP_FRAME_INFO m_audioTemplate;
    std::vector<uint8_t> m_aacConfig;
    std::vector<uint8_t> m_mpeg4Config;
    std::vector<uint8_t> m_sps;
    std::vector<uint8_t> m_pps;
    std::vector<int32_t> m_syncList;  // sorted
    std::vector<MP4SampleRecord> m_audioSamples;
    std::vector<MP4SampleRecord> m_videoSamples;
    bool m_haveVideo = false;
    bool m_haveAudio = false;
    std::vector<Entry> m_index;
    std::atomic<int32_t> m_indexSize{0};
};

// Replaces each 4-byte big-endian NAL length by 00 00 00 01, in place.
void NalLengthsToStartCodes(uint8_t* data, int64_t length);
