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
#include "streamparser/SPHelpers.h"

struct MKVTrackInfo {
    uint8_t trackNumber = 0;
    uint8_t kind = 0;  // 1 video, 2 audio
    uint8_t encodeType = 0;
    int32_t height = 0;
    int32_t width = 0;
    double sampleRate = 0;
    int32_t channels = 0;
    int32_t bitsPerSample = 0;
    int32_t codecPrivateLength = 0;
    int64_t codecPrivateOffset = 0;  // from the start of the Tracks element
};

struct MKVBlockEntry {
    int16_t timecode;
    uint8_t trackNumber;
    int32_t size;
    int64_t position;  // from the start of the cluster's payload
};

// EBML element head: ID with its marker bit, and the size field.
struct EbmlHead {
    uint32_t id = 0;
    int idLength = 0;
    uint64_t size = 0;
    int sizeLength = 0;
};
// False when the bytes do not hold a valid ID and size (a zero length marker,
// an ID longer than 4 bytes, or too few bytes).
bool ReadEbmlHead(const uint8_t* p, int64_t available, EbmlHead& head);
// Frames of one block payload (after its ID and size); false for a block whose
// lace sizes do not fit.
bool SplitBlock(const uint8_t* p, int64_t size, std::vector<MKVBlockEntry>& out, int64_t payloadPos);
// Codec code of a CodecID element's bytes.
int MkvCodecEncodeType(const uint8_t* id, int length);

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

private:
    int64_t FindEbmlHeader();
    int64_t ReadEbmlHeader(int64_t at);
    int64_t ParseSegment(int64_t at);
    void WalkSegment(int64_t dataStart, uint64_t size);
    void ParseSeekHead(int64_t at);
    int64_t ParseTracks(int64_t at);
    int64_t ParseCluster(int64_t at);
    void IndexBlock(int64_t clusterPayload, const MKVBlockEntry& e, uint8_t* frame);
    int ReadAt(int64_t at, uint8_t* out, int64_t count);
    int LoadCodecPrivate(const MKVTrackInfo& track, std::vector<uint8_t>& seqHeader, AacConfig& aac);
    MKVTrackInfo Track(uint8_t number) const;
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
    std::recursive_mutex m_mutex;  // own file, tables and the copies of GetFrameData
    std::vector<uint8_t> m_readBuffer;
    FrameCopyList m_passCopies;
    FrameCopyList m_copies;
    std::vector<std::pair<int64_t, uint32_t>> m_seekEntries;
    std::vector<MKVTrackInfo> m_tracks;
};

// ADTS header of an AAC configuration for a raw frame of payloadLength bytes.
void MkvAdtsHeader(const CMKVFile::AacConfig& aac, int payloadLength, uint8_t out[7]);
