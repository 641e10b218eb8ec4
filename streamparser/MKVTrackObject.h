#pragma once
// The track descriptions of a Matroska file's Tracks element, in file order.
#include <cstdint>
#include <vector>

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

// Codec code of a CodecID element's bytes.
int MkvCodecEncodeType(const uint8_t* id, int length);

class CMKVTrackObject {
public:
    virtual ~CMKVTrackObject() = default;
    // Reads a whole Tracks element (from its ID on, `length` bytes of it at
    // hand): one record per TrackEntry is appended. The records added.
    std::vector<MKVTrackInfo> Read(const uint8_t* element, int64_t length);
    // The first record with that number, or a record of zeros.
    MKVTrackInfo Find(uint8_t number) const;
    const std::vector<MKVTrackInfo>& Tracks() const { return m_tracks; }

private:
    std::vector<MKVTrackInfo> m_tracks;
};
