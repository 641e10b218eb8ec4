#pragma once
// Records of an MP4 movie box: movie and track headers, handler kind,
// sample descriptions with their decoder configuration, and sample tables.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using MP4Bytes = std::vector<uint8_t>;

struct MP4TableHeader {
    uint32_t size = 0;
    uint8_t type[4] = {0, 0, 0, 0};
    uint8_t version = 0;
    uint32_t flags = 0;
    uint32_t entryCount = 0;
};

struct MP4TimeToSample {
    int32_t sampleCount;
    int32_t sampleDelta;
};
struct MP4SampleToChunk {
    int32_t firstChunk;
    int32_t samplesPerChunk;
    int32_t descriptionIndex;
};

struct MP4EsConfig {
    int32_t version = 0;
    int32_t flagsSet = 0;
    int32_t length = 0;
    MP4Bytes bytes;
    uint8_t objectType = 0;
};

struct CMP4SampleTable {
    // sample description
    uint32_t descSize = 0;
    uint8_t descType[4] = {0, 0, 0, 0};
    int32_t codec = 0;  // 0 none, 1 MPEG-4 visual, 2 H.264, 26 AAC
    uint8_t descVersion = 0;
    uint32_t descFlags = 0;
    uint32_t descEntryCount = 0;
    int32_t trackKind = -1;
    uint8_t avcHeader[6] = {0, 0, 0, 0, 0, 0};
    std::vector<MP4Bytes> sps;
    uint8_t ppsCount = 0;
    std::vector<MP4Bytes> pps;
    MP4EsConfig esConfig;
    MP4Bytes mpeg4Config;
    std::vector<MP4Bytes> sampleEntries;  // 36-byte sound or 88-byte video copies

    MP4TableHeader sttsHeader;
    std::vector<MP4TimeToSample> stts;
    MP4TableHeader stssHeader;
    std::vector<int32_t> stss;
    MP4TableHeader stscHeader;
    std::vector<MP4SampleToChunk> stsc;
    MP4TableHeader stszHeader;  // entryCount holds the sample count
    uint32_t constantSampleSize = 0;
    std::vector<int32_t> stsz;
    MP4TableHeader stcoHeader;
    std::vector<uint64_t> stco;  // from "stco", or the 64-bit offsets of "co64"
};

struct CMP4Media {
    uint32_t mhdSize = 0;
    uint8_t mhdType[4] = {0, 0, 0, 0};
    uint8_t mhdVersion = 0;
    uint32_t mhdFlags = 0;
    uint16_t balance = 0;
    uint16_t soundReserved = 0;
    uint8_t graphicsMode[2] = {0, 0};
    uint8_t opcolor[6] = {0, 0, 0, 0, 0, 0};

    CMP4SampleTable sampleTable;

    uint32_t hdlrSize = 0;
    uint8_t hdlrType[4] = {0, 0, 0, 0};
    uint8_t hdlrVersion = 0;
    uint32_t hdlrFlags = 0;
    uint32_t preDefined = 0;
    uint8_t handlerType[4] = {0, 0, 0, 0};
    std::string name;

    uint32_t mdhdSize = 0;
    uint8_t mdhdType[4] = {0, 0, 0, 0};
    uint8_t mdhdVersion = 0;
    uint32_t mdhdFlags = 0;
    uint32_t creationTime = 0;
    uint32_t modificationTime = 0;
    uint32_t timescale = 0;
    uint32_t duration = 0;

    bool hasHandlerKind = false;
    int32_t handlerKind = -1;  // 0 video, 1 sound, 2 hint, -1 other
};

struct CMP4Track {
    uint32_t tkhdSize = 0;
    uint8_t tkhdType[4] = {0, 0, 0, 0};
    uint8_t version = 0;
    uint32_t flags = 0;
    uint32_t creationTime = 0;
    uint32_t modificationTime = 0;
    uint32_t trackId = 0;
    uint32_t duration = 0;
    uint16_t layer = 0;
    uint16_t alternateGroup = 0;
    uint16_t volume = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    CMP4Media media;
};

struct CMP4Movie {
    int32_t trackCount = 0;
    uint32_t mvhdSize = 0;
    uint8_t mvhdType[4] = {0, 0, 0, 0};
    uint8_t version = 0;
    uint32_t flags = 0;
    uint32_t creationTime = 0;
    uint32_t modificationTime = 0;
    uint32_t timescale = 0;
    uint32_t duration = 0;
    uint32_t preferredRate = 0;
    uint16_t preferredVolume = 0;
    uint32_t nextTrackId = 0;
    std::vector<std::unique_ptr<CMP4Track>> tracks;
};

// Upper bound on track records made from the next-track-ID field.
constexpr int32_t kMP4MaxTracks = 64;

// -1 when the buffer is not a movie box; 9 when it holds no track box;
// otherwise the movie box's size. Every read stays inside [buf, buf+length).
int64_t ParseMovieBox(const uint8_t* buf, int64_t length, CMP4Movie& movie);

// Offset of the first box of that type in the range (type offset - 4), or -1.
int64_t FindBoxType(const char* type, const uint8_t* bytes, int64_t length);

// Descriptor length of up to four 7-bit groups; advances pos.
uint32_t ReadDescriptorLength(const uint8_t* buf, int64_t end, int64_t& pos);
