#pragma once
// Small helpers shared by the stream format parsers.
#include <cstdint>
#include <vector>

#include "streamparser/SPFrameInfo.h"

// Heap copies of assembled frames, alive until FreeAll.
class FrameCopyList {
public:
    FrameCopyList() = default;
    ~FrameCopyList() { FreeAll(); }
    FrameCopyList(const FrameCopyList&) = delete;
    FrameCopyList& operator=(const FrameCopyList&) = delete;
    uint8_t* PushCopy(const uint8_t* data, int length);
    // A block of length bytes (not cleared) kept with the copies; null when
    // memory runs out.
    uint8_t* PushBlock(int length);
    // Takes over a block allocated with malloc (a GrowBuffer's array); false
    // (and the block freed) when the list cannot grow.
    bool AdoptMalloced(uint8_t* block);
    void FreeAll();

private:
    struct Block {
        uint8_t* data;
        bool malloced;
    };
    std::vector<Block> m_blocks;
};

// Owned byte block whose length is also the capacity later Set calls may fill.
class OwnedBytes {
public:
    OwnedBytes() = default;
    ~OwnedBytes() { delete[] m_data; }
    OwnedBytes(const OwnedBytes& o);
    OwnedBytes& operator=(const OwnedBytes& o);
    int Allocate(int n);
    int Set(const uint8_t* source, int n);
    const uint8_t* Data() const { return m_data; }
    int Length() const { return m_length; }

private:
    uint8_t* m_data = nullptr;
    int m_length = 0;
};

// The last video key frame's record; completes the fields of later frames.
class KeyFrameInfo {
public:
    KeyFrameInfo();
    void CompleteOrRemember(SP_FRAME_INFO* info);
    const SP_FRAME_INFO& Get() const { return m_info; }

private:
    SP_FRAME_INFO m_info;
};

// Bits first..last-1 of a value, bit 0 the most significant, right-aligned.
int BitField16(uint16_t value, int first, int last);
int BitField8(uint8_t value, int first, int last);
uint32_t BitField32(uint32_t value, int first, int last);

struct PayloadRef {
    const uint8_t* data;
    int length;
};
// PES payload of a packet with `available` bytes.
PayloadRef PesPayload(const uint8_t* packet, int available);
// TS payload; with the unit-start flag the PES header is skipped.
PayloadRef TsPayload(const uint8_t* data, int length, bool unitStart);
// Frame rate from the PTS step to the previous PES packet (state), or -1.
int PtsFrameRate(const uint8_t* packet, int available, uint32_t* state);
// As PtsFrameRate, but from the decode time stamp when the header has one, so
// that reordered pictures do not disturb the rate.
int DecodeTimeFrameRate(const uint8_t* packet, int available, uint32_t* state);
// PTS (90 kHz) of a PES header, or -1 when it has none.
int64_t PesPts(const uint8_t* packet, int available);

// Frame rate from the bytes after a video-object-layer start code; may set rateKnown.
int VolFrameRateShortcut(const uint8_t* bytes, int available, SP_FRAME_INFO* info, bool* rateKnown);

bool HasH264Sps(const uint8_t* data, int length);
bool HasH264Slice(const uint8_t* data, int length);
bool IsMpeg4VosStart(const uint8_t* data, int length);
bool IsMpeg4VopStart(const uint8_t* data, int length);
bool IsH264SpsAt1(const uint8_t* data, int length);
int H264SliceAt1(const uint8_t* data, int length);
int H265FirstSliceInPicture(const uint8_t* data, int length);

inline uint32_t RdLE32(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
inline uint16_t RdLE16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
inline uint32_t RdBE32(const uint8_t* p)
{
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
inline uint32_t RdBE24(const uint8_t* p) { return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }
inline uint16_t RdBE16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }
