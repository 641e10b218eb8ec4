#pragma once
// EBML element heads, numbers and child walks of the Matroska file parser.
#include <cstdint>
#include <cstring>

// Element IDs read from a Matroska file.
namespace mkv {
const uint32_t kEbml = 0x1A45DFA3, kSegment = 0x18538067, kSeekHead = 0x114D9B74, kSeekId = 0x53AB,
               kSeekPosition = 0x53AC, kTracks = 0x1654AE6B, kTrackEntry = 0xAE, kTrackNumber = 0xD7, kTrackType = 0x83,
               kCodecId = 0x86, kCodecPrivate = 0x63A2, kVideo = 0xE0, kPixelWidth = 0xB0, kPixelHeight = 0xBA,
               kAudio = 0xE1, kSamplingFrequency = 0xB5, kChannels = 0x9F, kBitDepth = 0x6264, kCluster = 0x1F43B675,
               kTimecode = 0xE7, kBlockGroup = 0xA0, kBlock = 0xA1, kSimpleBlock = 0xA3;
}  // namespace mkv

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
// A size-coded number (length marker included in the first byte).
bool ReadEbmlVint(const uint8_t* p, int64_t available, uint64_t& value, int& length);
// An element's bytes as a big-endian unsigned number, kept in 32 bits.
uint32_t EbmlUint(const uint8_t* p, uint64_t n);
// An EBML float of 4 or 8 bytes; 0 for other sizes.
double EbmlFloat(const uint8_t* p, uint64_t n);

// Calls f(head, payload, payloadSize) for each child element of [p, p + n);
// stops at an invalid head or a child that runs past the end.
template <class F>
void ForEachEbmlChild(const uint8_t* p, int64_t n, F f)
{
    int64_t pos = 0;
    while (pos < n) {
        EbmlHead h;
        if (!ReadEbmlHead(p + pos, n - pos, h))
            return;
        const int64_t data = pos + h.idLength + h.sizeLength;
        if (h.size > static_cast<uint64_t>(n - data))
            return;
        f(h, p + data, static_cast<int64_t>(h.size));
        pos = data + static_cast<int64_t>(h.size);
    }
}
