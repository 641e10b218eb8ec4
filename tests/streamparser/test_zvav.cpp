// ZVAV frames written out from the frame layout: header, extension items,
// body, trailer and checksums.
#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>

#include "SPTestUtil.h"

namespace {

using Bytes = std::vector<uint8_t>;

void Put32(Bytes& b, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = uint8_t(v >> (8 * i));
}

struct Zv {
    uint8_t type = 0xFD, sub = 0;
    uint32_t seq = 1;
    uint32_t time = 0;
    uint16_t stamp = 0;
    Bytes ext, body;
    bool badHeaderSum = false, badTrailerMagic = false, badTrailerLength = false;
};

// Header (24), extension area, body, "zvav" trailer with the length again.
Bytes Frame(const Zv& z)
{
    const uint32_t L = uint32_t(24 + z.ext.size() + z.body.size() + 8);
    Bytes b(24, 0);
    b[0] = 'Z';
    b[1] = 'V';
    b[2] = 'A';
    b[3] = 'V';
    b[4] = z.type;
    b[5] = z.sub;
    Put32(b, 8, z.seq);
    Put32(b, 12, L);
    Put32(b, 16, z.time);
    b[20] = uint8_t(z.stamp);
    b[21] = uint8_t(z.stamp >> 8);
    b[22] = uint8_t(z.ext.size());
    unsigned sum = 0;
    for (int i = 0; i < 23; ++i)
        sum += b[i];
    b[23] = uint8_t(sum + (z.badHeaderSum ? 1 : 0));
    b.insert(b.end(), z.ext.begin(), z.ext.end());
    b.insert(b.end(), z.body.begin(), z.body.end());
    const char* tag = z.badTrailerMagic ? "zvaX" : "zvav";
    b.insert(b.end(), tag, tag + 4);
    b.resize(b.size() + 4);
    Put32(b, b.size() - 4, L + (z.badTrailerLength ? 1 : 0));
    return b;
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

std::vector<FrameCopy> Parse(const Bytes& data, size_t chunk)
{
    int h = SP_CreateStream(0x100000);
    auto frames = FeedAll(h, data, chunk);
    SP_Close(h);
    return frames;
}

TEST(Zvav, FrameWrittenOutByHand)
{
    const Bytes frame = {0x5A, 0x56, 0x41, 0x56,                          // "ZVAV"
                         0xFD, 0x00, 0x00, 0x00,                          // I frame
                         0x05, 0x00, 0x00, 0x00,                          // sequence 5
                         0x34, 0x00, 0x00, 0x00,                          // length 52
                         0x8F, 0x17, 0x39, 0x6B,                          // 2026-12-28 17:30:15
                         0x34, 0x12,                                      // time stamp 0x1234
                         0x0C,                                            // 12 bytes of extension
                         0x19,                                            // header checksum
                         0x81, 0x00, 0x08, 0x19,                          // codec 8 (H.264), 25 fps
                         0x82, 0x01, 0x00, 0x00, 0x80, 0x02, 0xE0, 0x01,  // scan 1, 640 x 480
                         0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x1E,  // body
                         0x7A, 0x76, 0x61, 0x76, 0x34, 0x00, 0x00, 0x00}; // "zvav", 52
    auto frames = Parse(frame, frame.size());
    ASSERT_EQ(frames.size(), 1u);
    const SP_FRAME_INFO& f = frames[0].info;
    EXPECT_EQ(f.nFrameStatus, 0);
    EXPECT_EQ(f.nType, SP_FRAME_VIDEO);
    EXPECT_EQ(f.nSubType, SP_VIDEO_I);
    EXPECT_EQ(f.nStreamType, SP_STREAM_ZVAV);
    EXPECT_EQ(f.nEncodeType, SP_ENC_H264);
    EXPECT_EQ(f.nCodecClass, 1);
    EXPECT_EQ(f.nFrameRate, 25);
    EXPECT_EQ(f.nWidth, 640);
    EXPECT_EQ(f.nHeight, 480);
    EXPECT_EQ(f.nInterlace, 1);
    EXPECT_EQ(f.nFrameSeq, 5);
    EXPECT_EQ(f.nTimeStamp, 0x1234);
    EXPECT_EQ(f.nYear, 2026);
    EXPECT_EQ(f.nMonth, 12);
    EXPECT_EQ(f.nDay, 28);
    EXPECT_EQ(f.nHour, 17);
    EXPECT_EQ(f.nMinute, 30);
    EXPECT_EQ(f.nSecond, 15);
    EXPECT_EQ(f.nFrameLength, 52);
    EXPECT_EQ(frames[0].header, frame);
    EXPECT_EQ(frames[0].body, (Bytes{0x00, 0x00, 0x00, 0x01, 0x67, 0x42, 0x00, 0x1E}));
    const uint8_t* raw = reinterpret_cast<const uint8_t*>(&f);
    for (size_t i = 192; i < 256; ++i)
        ASSERT_EQ(raw[i], 0) << i;
}

// A stream with every kind of item, fed in chunks of every size.
Bytes MixedStream()
{
    Zv i;
    i.seq = 10;
    i.ext = {0x80, 0x02, 40, 30, 0x81, 0, 1, 30, 0x00, 0x00, 0x8A, 0, 8, 0, 0x11, 0x22, 0x33, 0x44};
    i.body = Bytes(70, 0xAB);
    Zv p = i;
    p.type = 0xFC;
    p.seq = 11;
    p.ext = {};
    Zv audio;
    audio.type = 0xF0;
    audio.ext = {0x83, 2, 10, 12};
    audio.body = Bytes(33, 1);
    Zv data;
    data.type = 0xF1;
    data.sub = 8;
    data.ext = {0x94, 7, 9, 0, 0x92, 0, 3, 0, 0x10, 0, 0, 0, 0x93, 1, 2, 3, 4, 0, 0, 0};
    data.body = Bytes(40, 2);
    Zv sum;
    sum.type = 0xF1;
    sum.sub = 1;
    sum.body = {1, 2, 3, 4, 5};
    // 0x88: expected word sum 0x04030201 + 5, kind 0
    sum.ext = {0x88, 0x06, 0x02, 0x03, 0x04, 0, 0, 0};
    Zv xr = sum;
    xr.ext = {0x88, 1 ^ 2 ^ 3 ^ 4 ^ 5, 0, 0, 0, 0, 0, 1};
    Zv crc = sum;
    uint32_t c = uint32_t(crc32(0, sum.body.data(), 5));
    crc.ext = {0x88, uint8_t(c), uint8_t(c >> 8), uint8_t(c >> 16), uint8_t(c >> 24), 0, 0, 2};
    Zv block;
    block.type = 0x55;
    block.ext = {0x00, 0x99, 2, 3, 0x10, 0, 0x20, 0, 0};
    block.ext.resize(block.ext.size() + 96, 0x99);
    block.ext.push_back(0x96);
    block.ext.insert(block.ext.end(), {5, 6, 0});
    block.body = Bytes(20, 3);
    Zv jpeg;
    jpeg.type = 0xF1;
    jpeg.sub = 6;
    Bytes payload(30, 0x5C);
    uint32_t pc = uint32_t(crc32(0, payload.data(), uInt(payload.size())));
    jpeg.body = {'J', 'P', 'E', 'G', uint8_t(pc), uint8_t(pc >> 8), uint8_t(pc >> 16), uint8_t(pc >> 24), 30, 0, 0, 0};
    jpeg.body.insert(jpeg.body.end(), payload.begin(), payload.end());
    return Cat({Frame(i), Bytes{0xEE, 0xEE, 0xEE}, Frame(p), Frame(audio), Frame(data), Frame(sum), Frame(xr),
                Frame(crc), Frame(block), Frame(jpeg)});
}

TEST(Zvav, ItemsAndChecksumsInEveryChunkSize)
{
    const Bytes data = MixedStream();
    auto whole = Parse(data, data.size());
    ASSERT_EQ(whole.size(), 9u);
    for (const auto& f : whole)
        EXPECT_EQ(f.info.nFrameStatus, 0) << f.info.nType << "/" << f.info.nSubType;
    const SP_FRAME_INFO& i = whole[0].info;
    EXPECT_EQ(i.nWidth, 320);
    EXPECT_EQ(i.nHeight, 240);
    EXPECT_EQ(i.nFrameRate, 30);
    EXPECT_EQ(i.nEncodeType, SP_ENC_H264); // 0x8A comes after 0x81 and wins
    EXPECT_EQ(i.nInterlace, 0);
    EXPECT_EQ(i.wExt8AValue[0], 0x2211);
    EXPECT_EQ(i.wExt8AValue[1], 0x4433);
    const SP_FRAME_INFO& p = whole[1].info;
    EXPECT_EQ(p.nSubType, SP_VIDEO_P);
    EXPECT_EQ(p.nWidth, 320);
    EXPECT_EQ(p.nFrameRate, 30);
    EXPECT_EQ(p.wExt8AValue[1], 0x4433);
    const SP_FRAME_INFO& a = whole[2].info;
    EXPECT_EQ(a.nType, SP_FRAME_AUDIO);
    EXPECT_EQ(a.nEncodeType, 22);
    EXPECT_EQ(a.nSampleRate, 8000);
    EXPECT_EQ(a.nChannels, 2);
    EXPECT_EQ(a.nBitsPerSample, 16);
    EXPECT_EQ(a.nLength, 33);
    const SP_FRAME_INFO& d = whole[3].info;
    EXPECT_EQ(d.nType, SP_FRAME_DATA);
    EXPECT_EQ(d.nSubType, 13);
    EXPECT_EQ(d.nStreamType, SP_STREAM_ZVAV94);
    EXPECT_EQ(d.byExt94Value[0], 7);
    EXPECT_EQ(d.nPayloadKind, 3);
    EXPECT_EQ(d.nPayloadHeaderLen, 16);
    EXPECT_EQ(d.nExt93Flag, 1);
    EXPECT_EQ(d.nExt93Value[3], 4);
    const SP_FRAME_INFO& blk = whole[7].info;
    EXPECT_EQ(blk.nSubType, 256);
    EXPECT_EQ(blk.wExt99Count[0], 2);
    EXPECT_EQ(blk.wExt99Count[1], 3);
    EXPECT_EQ(blk.wExt99Value[0], 0x10);
    EXPECT_EQ(blk.wExt99DataSize, 96);
    EXPECT_EQ(blk.wExt99DataOffset, 33);
    EXPECT_EQ(blk.byExt96Value[0], 5);
    const SP_FRAME_INFO& j = whole[8].info;
    EXPECT_EQ(j.nSubType, 5);
    EXPECT_EQ(j.nLength, 30);
    EXPECT_EQ(whole[8].body, Bytes(30, 0x5C));

    for (size_t chunk = 1; chunk <= data.size(); ++chunk) {
        auto got = Parse(data, chunk);
        ASSERT_EQ(got.size(), whole.size()) << "chunk " << chunk;
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k].header, whole[k].header) << "chunk " << chunk << " frame " << k;
            ASSERT_EQ(got[k].body, whole[k].body) << "chunk " << chunk << " frame " << k;
            ASSERT_EQ(got[k].info.nFrameStatus, whole[k].info.nFrameStatus);
            ASSERT_EQ(got[k].info.nSubType, whole[k].info.nSubType);
        }
    }
}

TEST(Zvav, DefectsGiveTheirStatus)
{
    Zv good;
    good.body = Bytes(30, 7);
    Zv zeroLength = good;
    Bytes zl = Frame(zeroLength);
    Put32(zl, 12, 0);
    Zv trailer = good;
    trailer.badTrailerMagic = true;
    Zv hsum = good;
    hsum.badHeaderSum = true;
    Zv tlen = good;
    tlen.badTrailerLength = true;
    Zv bsum = good;
    bsum.ext = {0x88, 1, 0, 0, 0, 0, 0, 2};
    Zv bad6 = good;
    bad6.type = 0xF1;
    bad6.sub = 6;
    bad6.body = Bytes(20, 0); // "sub-header" with a wrong CRC
    const struct {
        Bytes frame;
        int status;
        int length;
    } cases[] = {
        {zl, SP_STATUS_END_UNCONFIRMED, 4},
        {Frame(trailer), SP_STATUS_END_UNCONFIRMED, 62},
        {Frame(hsum), SP_STATUS_HEADER_CHECKSUM, 62},
        {Frame(tlen), SP_STATUS_TRAILER_LENGTH, 62},
        {Frame(bsum), SP_STATUS_BODY_CHECKSUM, 70},
        {Frame(bad6), SP_STATUS_PAYLOAD_CHECK, 52},
        {Bytes{'z', 'v', 'a', 'v'}, SP_STATUS_UNEXPECTED_TRAILER, 4},
    };
    int n = 0;
    for (const auto& c : cases) {
        Zv next = good;
        next.type = 0xF0;
        auto frames = Parse(Cat({c.frame, Frame(next)}), 4096);
        ASSERT_GE(frames.size(), 2u) << "case " << n;
        EXPECT_EQ(frames[0].info.nFrameStatus, c.status) << "case " << n;
        EXPECT_EQ(frames[0].info.nFrameLength, c.length) << "case " << n;
        if (c.status == SP_STATUS_END_UNCONFIRMED || c.status == SP_STATUS_UNEXPECTED_TRAILER) {
            EXPECT_EQ(frames[0].info.pContent, frames[0].info.pHeader);
            EXPECT_EQ(frames[0].header, Bytes(c.frame.begin(), c.frame.begin() + c.length)) << "case " << n;
        }
        // The next frame is still found, sound.
        EXPECT_EQ(frames.back().info.nType, SP_FRAME_AUDIO) << "case " << n;
        EXPECT_EQ(frames.back().info.nFrameStatus, 0) << "case " << n;
        ++n;
    }
}

TEST(Zvav, SequenceGapAndInheritance)
{
    Bytes data;
    Zv p;
    p.type = 0xFC;
    p.seq = 4;
    p.body = Bytes(30, 1);
    data = Frame(p); // a P frame before any I frame: zero picture fields
    for (uint32_t s : {5u, 6u, 6u, 8u}) {
        Zv v;
        v.seq = s;
        v.ext = {0x80, 0, 10, 10};
        v.body = Bytes(30, 1);
        data = Cat({data, Frame(v)});
    }
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 6u);
    EXPECT_EQ(frames[0].info.nWidth, 0);
    EXPECT_EQ(frames[0].info.nFrameRate, 0);
    EXPECT_EQ(frames[4].info.nFrameStatus, SP_STATUS_SEQ_GAP);
    EXPECT_EQ(frames[4].info.nFrameSeq, 7);
    EXPECT_EQ(frames[4].info.pHeader, nullptr);
    EXPECT_EQ(frames[5].info.nFrameSeq, 8);
    EXPECT_EQ(frames[5].info.nFrameStatus, 0);
}

// Sequence numbers are 32 bits on the wire: consecutive across the sign bit,
// and a gap just past it is told with the number before.
TEST(Zvav, SequenceNumbersGoOnPastTheSignBit)
{
    const struct {
        uint32_t first, second;
        bool gap;
        int32_t gapSeq;
    } cases[] = {
        {0x7FFFFFFFu, 0x80000000u, false, 0},
        {5, 0x80000000u, true, INT32_MAX},
        {0x80000000u, 0x80000001u, false, 0},
        {0x7FFFFFFEu, 0x80000001u, true, INT32_MIN},
    };
    for (const auto& c : cases) {
        Bytes data;
        for (uint32_t s : {c.first, c.second}) {
            Zv v;
            v.seq = s;
            v.ext = {0x80, 0, 10, 10};
            v.body = Bytes(30, 1);
            data = Cat({data, Frame(v)});
        }
        const auto frames = Parse(data, data.size());
        ASSERT_EQ(frames.size(), c.gap ? 3u : 2u) << c.first << " then " << c.second;
        if (c.gap) {
            EXPECT_EQ(frames[1].info.nFrameStatus, SP_STATUS_SEQ_GAP);
            EXPECT_EQ(frames[1].info.nFrameSeq, c.gapSeq);
        }
        EXPECT_EQ(frames.back().info.nFrameSeq, int32_t(c.second));
        EXPECT_EQ(frames.back().info.nFrameStatus, 0);
    }
}

TEST(Zvav, HeldOverFrameKeepsItsBytesWhenTheWindowGrows)
{
    // A 40-byte frame waits (fewer than 48 bytes at its start) together with the
    // first 4 bytes of a large frame; the next chunk completes the large frame,
    // whose read moves the window's carried bytes to a larger buffer.
    Zv small;
    small.type = 0xF0;
    small.body = Bytes(8, 0x61);
    Zv big;
    big.type = 0xFD;
    big.body = Bytes(200000, 0x62);
    Bytes a = Frame(small), b = Frame(big);
    ASSERT_EQ(a.size(), 40u);
    Bytes first = Cat({a, Bytes(b.begin(), b.begin() + 4)});
    Bytes second(b.begin() + 4, b.end());
    int h = SP_CreateStream(0x100000);
    ASSERT_EQ(SP_InputData(h, first.data(), int(first.size())), 0);
    SP_FRAME_INFO f;
    EXPECT_EQ(SP_GetOneFrame(h, &f), SP_ERR_LIST_EMPTY);
    ASSERT_EQ(SP_InputData(h, second.data(), int(second.size())), 0);
    ASSERT_EQ(SP_GetOneFrame(h, &f), 0);
    ASSERT_EQ(f.nFrameLength, 40);
    EXPECT_EQ(Bytes(f.pHeader, f.pHeader + 40), a);
    EXPECT_EQ(Bytes(f.pContent, f.pContent + f.nLength), small.body);
    ASSERT_EQ(SP_GetOneFrame(h, &f), 0);
    EXPECT_EQ(f.nFrameLength, int(b.size()));
    EXPECT_EQ(Bytes(f.pHeader, f.pHeader + f.nFrameLength), b);
    SP_Close(h);
}

TEST(Zvav, HugeLengthIsDroppedWithBoundedMemory)
{
    Zv v;
    v.body = Bytes(30, 1);
    Bytes bad = Frame(v);
    Put32(bad, 12, 0x7FFFFFF0);
    int h = SP_CreateStream(0x100000);
    ASSERT_EQ(SP_InputData(h, bad.data(), int(bad.size())), 0);
    Bytes filler(65536, 0x33);
    bool overflow = false;
    for (int k = 0; k < 64; ++k) {
        int rc = SP_InputData(h, filler.data(), int(filler.size()));
        overflow = overflow || rc == SP_ERR_OVERFLOW;
        uint8_t* kept = nullptr;
        int keptLen = 0;
        ASSERT_EQ(SP_GetRemainData(h, &kept, &keptLen), 0);
        ASSERT_LE(keptLen, 0x100000 + 65536 * 2);
    }
    EXPECT_TRUE(overflow);
    Zv after;
    after.type = 0xF0;
    after.body = Bytes(40, 9);
    Bytes good = Frame(after);
    auto frames = FeedAll(h, good, good.size());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nType, SP_FRAME_AUDIO);
    SP_Close(h);
}

} // namespace

TEST(Zvav, AFrameEndingWithTheInputIsHandedOutOnce)
{
    // A lone trailer tag is a frame of its 4 bytes; fed a byte at a time, the
    // bytes after it must not make the parser read the tag a second time.
    const Bytes data = {'z', 'v', 'a', 'v', 'd'};
    int whole = SP_CreateStreamEx(SP_STREAM_ZVAV, 0x100000);
    int bytewise = SP_CreateStreamEx(SP_STREAM_ZVAV, 0x100000);
    std::vector<FrameCopy> a = FeedAll(whole, data, data.size());
    std::vector<FrameCopy> b = FeedAll(bytewise, data, 1);
    const std::vector<FrameCopy> restA = FlushAll(whole), restB = FlushAll(bytewise);
    a.insert(a.end(), restA.begin(), restA.end());
    b.insert(b.end(), restB.begin(), restB.end());
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].header, Bytes(data.begin(), data.begin() + 4));
    SP_Close(whole);
    SP_Close(bytewise);
}
