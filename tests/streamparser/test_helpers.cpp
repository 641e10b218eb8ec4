// Checksums, PES and time-stamp helpers, the VOL rate shortcut and owned buffers.
#include <gtest/gtest.h>

#include <zlib.h>

#include "streamparser/Checksum.h"
#include "streamparser/FlvStream.h"
#include "streamparser/SPHelpers.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(Checksum, Crc32AgreesWithZlib)
{
    Bytes data(1000);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = uint8_t(i * 7 + 3);
    for (int n : {0, 1, 2, 3, 17, 1000})
        EXPECT_EQ(Crc32(data.data(), n), uint32_t(crc32(0, data.data(), uInt(n)))) << n;
    const uint8_t check[] = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(Crc32(check, 9), 0xCBF43926u);
}

TEST(Checksum, SumsAndXor)
{
    const uint8_t five[] = {0x01, 0x02, 0x03, 0x04, 0x05};
    EXPECT_EQ(WordSum32(five, 5), 0x04030201u + 5u);
    EXPECT_EQ(WordSum32(five, 4), 0x04030201u);
    const uint8_t wrap[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x02};
    EXPECT_EQ(WordSum32(wrap, 5), 1u);
    EXPECT_EQ(ByteSum8(wrap, 5), uint32_t((0xFF * 4 + 2) & 0xFF));
    EXPECT_EQ(Xor8(five, 1), 0u);
    EXPECT_EQ(Xor8(five, 2), 3u);
    EXPECT_EQ(Xor8(five, 5), uint32_t(1 ^ 2 ^ 3 ^ 4 ^ 5));
    EXPECT_EQ(Xor8(nullptr, 5), 0u);
}

TEST(Pes, PayloadAndTimeStamps)
{
    // PES of stream 0xE0, length 20, PTS only (flags 2), header data 5 bytes.
    auto pes = [](uint32_t pts) {
        Bytes p = {0, 0, 1, 0xE0, 0, 20, 0x80, 0x80, 5};
        p.push_back(uint8_t(0x21 | ((pts >> 29) & 0x0E)));
        p.push_back(uint8_t(pts >> 22));
        p.push_back(uint8_t(((pts >> 14) & 0xFE) | 1));
        p.push_back(uint8_t(pts >> 7));
        p.push_back(uint8_t(((pts << 1) & 0xFE) | 1));
        p.resize(26, 0xAA);
        return p;
    };
    Bytes a = pes(90000);
    PayloadRef r = PesPayload(a.data(), int(a.size()));
    EXPECT_EQ(r.data, a.data() + 14);
    EXPECT_EQ(r.length, 12);
    r = PesPayload(a.data(), 18); // cut to what is there
    EXPECT_EQ(r.length, 4);
    EXPECT_EQ(PesPts(a.data(), int(a.size())), 90000);
    uint32_t state = 0;
    EXPECT_EQ(PtsFrameRate(a.data(), int(a.size()), &state), -1);
    EXPECT_EQ(PtsFrameRate(a.data(), int(a.size()), &state), -1); // same PTS
    Bytes b = pes(90000 + 3600);
    EXPECT_EQ(PtsFrameRate(b.data(), int(b.size()), &state), 25);
    // A clear marker bit drops the bits in front of it: bits 32-22, 21-7 or 6-0.
    const uint32_t full = 0x1ABCDEF5u; // bits 32 and 31 zero
    struct Marker {
        int byte;
        uint32_t expected;
    };
    const Marker markers[] = {{9, full & 0x003FFFFFu}, {11, full & 0xFFC0007Fu}, {13, full & 0xFFFFFF80u}};
    for (const Marker& m : markers) {
        Bytes p = pes(full);
        p[size_t(m.byte)] &= 0xFE;
        EXPECT_EQ(PesPts(p.data(), int(p.size())), int64_t(m.expected)) << "marker of byte " << m.byte;
    }
    Bytes noPts = {0, 0, 1, 0xE0, 0, 8, 0x80, 0x00, 0, 1, 2, 3, 4, 5};
    EXPECT_EQ(PtsFrameRate(noPts.data(), int(noPts.size()), &state), -1);
    EXPECT_EQ(PesPts(noPts.data(), int(noPts.size())), -1);
    EXPECT_EQ(BitField16(0x80C0, 8, 10), 3);
    EXPECT_EQ(BitField16(0x8000, 0, 1), 1);
    EXPECT_EQ(BitField16(0x00F0, 8, 12), 15);
    EXPECT_EQ(BitField8(0xA5, 0, 4), 0xA);
    EXPECT_EQ(BitField8(0xA5, 7, 8), 1);
    EXPECT_EQ(BitField32(0x80000001u, 0, 1), 1u);
    EXPECT_EQ(BitField32(0x12345678u, 0, 32), 0x12345678u);
    EXPECT_EQ(BitField32(0x12345678u, 8, 16), 0x34u);
}

TEST(VolShortcut, Rows)
{
    const struct {
        Bytes b;
        int rate;
        bool known;
    } rows[] = {
        {{0, 0x86, 0, 0x06, 0x40, 0, 0, 0, 0, 0, 0}, 25, false}, // 0x86: 0x06<<6 | 0x40>>2 = 400 -> 25
        {{0, 0x86, 0, 0x00, 0x50, 0, 0, 0, 0, 0, 0}, 20, false}, // 20
        {{0, 0x86, 0, 0x00, 0x7C, 0, 0, 0, 0, 0, 0}, 25, false}, // 31 -> 25
        {{0, 0xC8, 0x08, 0x80, 0x0C, 0x80, 0, 0, 0, 0, 0}, 25, false},
        {{0, 0xCA, 0, 0, 0, 15 << 3, 0, 0, 0, 0, 0}, 15, true},
        {{1, 0x86, 0, 0x00, 0x50, 0, 0, 0, 0, 0, 0}, 7, false},              // b0 != 0: unchanged
        {{0, 0xC8, 0x88, 0x00, 0x0F, 0x00, 0x00, 0x40, 0, 0, 0}, 30, false}, // 30 / 1
        {{0, 0xC8, 0x88, 0x00, 0x0F, 0x00, 0x00, 0x00, 0, 0, 0}, 7, false},  // zero divisor: unchanged
    };
    for (const auto& r : rows) {
        SP_FRAME_INFO info{};
        info.nFrameRate = 7;
        bool known = false;
        EXPECT_EQ(VolFrameRateShortcut(r.b.data(), int(r.b.size()), &info, &known), 0);
        EXPECT_EQ(info.nFrameRate, r.rate);
        EXPECT_EQ(known, r.known);
    }
}

TEST(Adts, HeaderBytesForAConfiguration)
{
    // AudioSpecificConfig 12 10: object type 2, index 4, two channels; 300 raw bytes.
    const uint16_t config = uint16_t(2 | 4 << 5 | 2 << 9);
    AdtsFields f;
    CFlvStream::FillAdtsFields(config, 300, &f);
    uint8_t h[7];
    CFlvStream::WriteAdts(f, h);
    EXPECT_EQ(Bytes(h, h + 7), (Bytes{0xFF, 0xF1, 0x50, 0x80, 0x26, 0x7F, 0xFC}));
    EXPECT_EQ(CFlvStream::AacSampleRate(9), 12000);
    EXPECT_EQ(CFlvStream::AacSampleRate(4), 44100);
}

TEST(Buffers, OwnedBytesAndCopies)
{
    OwnedBytes o;
    const uint8_t src[] = {1, 2, 3, 4};
    EXPECT_EQ(o.Set(src, 4), 0);
    EXPECT_EQ(o.Length(), 4);
    EXPECT_EQ(o.Set(src, 5), SP_ERR_NULL_PARAM); // more than the block holds
    EXPECT_EQ(o.Length(), 4);
    EXPECT_EQ(o.Set(src, 2), 0);
    OwnedBytes copy = o;
    EXPECT_EQ(copy.Length(), 2);
    EXPECT_NE(copy.Data(), o.Data());
    EXPECT_EQ(copy.Data()[1], 2);
    FrameCopyList list;
    uint8_t* c = list.PushCopy(src, 4);
    ASSERT_TRUE(c);
    EXPECT_EQ(c[3], 4);
    EXPECT_EQ(list.PushCopy(nullptr, 4), nullptr);
    KeyFrameInfo key;
    SP_FRAME_INFO i{};
    i.nType = 1;
    i.nSubType = 0;
    i.nWidth = 640;
    i.nFrameRate = 25;
    key.CompleteOrRemember(&i);
    SP_FRAME_INFO p{};
    p.nType = 1;
    p.nSubType = 1;
    key.CompleteOrRemember(&p);
    EXPECT_EQ(p.nWidth, 640);
    EXPECT_EQ(p.nFrameRate, 25);
}

TEST(Predicates, StartCodes)
{
    const Bytes sps = {0, 0, 1, 0x67, 0};
    const Bytes slice = {0, 0, 1, 0x41, 0};
    EXPECT_TRUE(HasH264Sps(sps.data(), 5));
    EXPECT_FALSE(HasH264Sps(slice.data(), 5));
    EXPECT_TRUE(HasH264Slice(slice.data(), 5));
    const Bytes at1 = {9, 0, 0, 1, 0x67};
    EXPECT_TRUE(IsH264SpsAt1(at1.data(), 5));
    EXPECT_EQ(H264SliceAt1(at1.data(), 5), 0);
    const Bytes vos = {0, 0, 1, 0xB0};
    EXPECT_TRUE(IsMpeg4VosStart(vos.data(), 4));
    EXPECT_FALSE(IsMpeg4VopStart(vos.data(), 4));
    const Bytes hevcSlice = {0x26, 0x01, 0x80}; // IDR_W_RADL, first slice
    EXPECT_EQ(H265FirstSliceInPicture(hevcSlice.data(), 3), 1);
    const Bytes hevcSps = {0x42, 0x01, 0x80};
    EXPECT_EQ(H265FirstSliceInPicture(hevcSps.data(), 3), 0);
}

} // namespace
