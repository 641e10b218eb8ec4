#pragma once
// Matroska file parser: walks the Segment's Tracks and Clusters, splits laced
// blocks into frames, indexes them and reads frames back as elementary streams.
#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "streamparser/ESParser.h"
#include "streamparser/FileAnalzyer.h"
#include "streamparser/MKVEbml.h"
#include "streamparser/MKVEbmlHeader.h"
#include "streamparser/MKVTrackObject.h"
#include "streamparser/SPHelpers.h"

struct MKVBlockEntry {
    int16_t timecode;
    uint8_t trackNumber;
    int32_t size;
    int64_t position;  // from the start of the cluster's payload
};

// Frames of one block payload (after its ID and size); false for a block whose
// lace sizes do not fit.
bool SplitBlock(const uint8_t* p, int64_t size, std::vector<MKVBlockEntry>& out, int64_t payloadPos);

class CMKVFile : public IFileAnalzyer {
public:
    CMKVFile();
    ~CMKVFile() override;
    int ParseFile(CSPFilePtr file, IIndexCallBack* sink) override;
    int ParseRange(CSPFilePtr, IIndexCallBack*, int64_t, int64_t) override { return 0; }
    int GetProgress(int* percent) override;
    int GetFrameData(SP_INDEX_INFO* record, SP_FRAME_INFO* info) override;
    void Stop() override { m_stop = true; }

    struct AacConfig {
        int objectType = 0;
        int freqIndex = 0;
        int channels = 0;
        bool valid = false;
    };
    // The 7-byte ADTS header put in front of a raw AAC frame of payloadLength bytes.
    static void MakeAdtsHeader(const AacConfig& aac, int payloadLength, uint8_t out[7]);

private:
    int64_t FindEbmlHeader();
    int64_t ReadEbmlHeader(int64_t at);
    int64_t ParseSegment(int64_t at);
    void WalkSegment(int64_t dataStart, uint64_t size);
    void ParseSeekHead(int64_t at);
    int64_t ParseTracks(int64_t at);
    int64_t ParseCluster(int64_t at);
    // The frames of a SimpleBlock's payload, or of a BlockGroup's Block, as
    // block entries positioned from the cluster's payload.
    void ParseSimpleBlock(const uint8_t* block, int64_t size, int64_t position, std::vector<MKVBlockEntry>& entries);
    void ParseBlockGroup(const uint8_t* group, int64_t size, int64_t position, std::vector<MKVBlockEntry>& entries);
    void IndexBlock(int64_t clusterPayload, const MKVBlockEntry& e, uint8_t* frame);
    int ReadAt(int64_t at, uint8_t* out, int64_t count);
    int LoadCodecPrivate(const MKVTrackInfo& track, std::vector<uint8_t>& seqHeader, AacConfig& aac);
    int BuildFrame(int64_t offset, std::vector<uint8_t>& out);

    CMPEG4ESParser m_mpeg4;
    std::unique_ptr<CSPFileReader> m_reader;
    IIndexCallBack* m_sink = nullptr;
    CSPFilePtr m_ownFile;
    int64_t m_fileLength = 0;
    std::atomic<int> m_progress{0};
    std::map<int64_t, std::pair<uint8_t, int32_t>> m_frames;
    std::map<uint8_t, std::pair<int64_t, int32_t>> m_codecPrivate;
    std::atomic<bool> m_stop{false};
    bool m_tracksRead = false;
    int64_t m_segmentData = 0;
    int64_t m_tracksPos = 0;
    int32_t m_videoCount = 0;
    int32_t m_audioCount = 0;
    uint32_t m_clusterTimecode = 0;  // of the cluster being walked; not carried into the frames
    std::recursive_mutex m_mutex;    // own file, tables and the copies of GetFrameData
    std::vector<uint8_t> m_readBuffer;
    FrameCopyList m_passCopies;
    FrameCopyList m_copies;
    CMKVEbmlHeader m_ebmlHeader;
    std::vector<std::pair<int64_t, uint32_t>> m_seekEntries;
    CMKVTrackObject m_trackObject;
};
