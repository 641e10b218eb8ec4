#pragma once
// One parsed frame on its way from the input side to a decoder.
#include <chrono>
#include <cstdint>
#include <vector>

namespace Lumo {

enum MediaKind { MEDIA_VIDEO = 1, MEDIA_AUDIO = 2, MEDIA_DATA = 3 };

struct MediaFrame {
    std::vector<uint8_t> data;
    int kind = MEDIA_VIDEO;
    int encodeType = 0;   // stream parser's encode-type code
    int codecId = 0;      // libavcodec's codec id when known without the parser (bare sound)
    bool key = true;      // video: starts a group of pictures
    bool preroll = false; // file seek: decoded for the pictures after it, never drawn
    int64_t timestampMs = -1;
    int64_t wallTime = 0; // seconds since 1970 carried by the stream, 0 when none
    int frameRate = 0;
    int sampleRate = 0;
    int channels = 0;
    int dataKind = 0;                                // data frames: kind of data
    int64_t fileOffset = -1;                         // file mode: where the frame was read
    uint64_t generation = 0;                         // bumped by every flush; older frames are stale
    std::chrono::steady_clock::time_point arrival{}; // stream mode: when the frame came in
};

} // namespace Lumo
