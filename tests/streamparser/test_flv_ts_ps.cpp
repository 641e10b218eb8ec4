// FLV tags, TS packets and PS packs written out by hand, and damaged copies of
// ffmpeg's files: codes, fields, no crash and bounded memory.
#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>

#include "MediaFixture.h"
#include "SPTestUtil.h"

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

Bytes Be32(uint32_t v)
{
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}
Bytes Be16(uint32_t v)
{
    return {uint8_t(v >> 8), uint8_t(v)};
}

// Tag header (type, 24-bit size, time stamp, stream id), data, previous tag size.
Bytes Tag(uint8_t type, const Bytes& data, uint32_t streamId = 0)
{
    const uint32_t d = uint32_t(data.size());
    Bytes t = {type, uint8_t(d >> 16),        uint8_t(d >> 8),        uint8_t(d),       0, 0, 0,
               0,    uint8_t(streamId >> 16), uint8_t(streamId >> 8), uint8_t(streamId)};
    return Cat({t, data, Be32(d + 11)});
}

const Bytes kFlvHeader = {'F', 'L', 'V', 1, 5, 0, 0, 0, 9, 0, 0, 0, 0};

std::vector<FrameCopy> Parse(const Bytes& data, size_t chunk, int type = 0)
{
    int h = type ? SP_CreateStreamEx(type, 0x100000) : SP_CreateStream(0x100000);
    auto frames = FeedAll(h, data, chunk);
    SP_Close(h);
    return frames;
}

TEST(FlvTags, SoundHeaders)
{
    const struct {
        uint8_t header;
        int rate, bits, channels, encode;
    } cases[] = {{0x3E, 44000, 16, 1, SP_ENC_PCM16},
                 {0x3C, 44000, 8, 1, SP_ENC_PCM8},
                 {0x3F, 44000, 16, 2, SP_ENC_PCM16},
                 {0x72, 5500, 16, 1, SP_ENC_G711A},
                 {0x86, 11000, 16, 1, SP_ENC_G711U},
                 {0x1A, 22000, 16, 1, SP_ENC_ADPCM},
                 {0x5E, 44000, 16, 1, 0}};
    for (const auto& c : cases) {
        Bytes data = Cat({kFlvHeader, Tag(8, {c.header, 1, 2, 3, 4}), Tag(8, {c.header, 5, 6})});
        auto frames = Parse(data, data.size());
        ASSERT_EQ(frames.size(), 2u);
        const SP_FRAME_INFO& f = frames[0].info;
        EXPECT_EQ(f.nStreamType, SP_STREAM_FLV);
        EXPECT_EQ(f.nSampleRate, c.rate);
        EXPECT_EQ(f.nBitsPerSample, c.bits);
        EXPECT_EQ(f.nChannels, c.channels);
        EXPECT_EQ(f.nEncodeType, c.encode);
        EXPECT_EQ(f.nFrameSeq, 1);
        EXPECT_EQ(frames[1].info.nFrameSeq, 2);
        EXPECT_EQ(frames[0].body, (Bytes{c.header, 1, 2, 3, 4}));
    }
}

TEST(FlvTags, AacConfigurationAndAdtsFrames)
{
    Bytes raw(300, 0x21);
    Bytes data = Cat({kFlvHeader, Tag(8, {0xAF, 0, 0x12, 0x10}), Tag(8, Cat({{0xAF, 1}, raw})),
                      Tag(8, {0xAF, 0, 0x14, 0x90}), Tag(8, Cat({{0xAF, 1}, raw}))});
    for (size_t chunk = 1; chunk <= data.size(); chunk += 17) {
        auto frames = Parse(data, chunk, SP_STREAM_FLV);
        ASSERT_EQ(frames.size(), 4u) << chunk;
        EXPECT_EQ(frames[0].info.nFrameSeq, 0);
        EXPECT_EQ(frames[0].info.nSampleRate, 44100);
        const FrameCopy& a = frames[1];
        ASSERT_EQ(a.info.nLength, 307);
        EXPECT_EQ(Bytes(a.body.begin(), a.body.begin() + 7), (Bytes{0xFF, 0xF1, 0x50, 0x80, 0x26, 0x7F, 0xFC}));
        EXPECT_EQ(Bytes(a.body.begin() + 7, a.body.end()), raw);
        EXPECT_EQ(a.info.nSampleRate, 44100);
        EXPECT_EQ(a.info.nFrameSeq, 1);
        EXPECT_EQ(frames[3].info.nSampleRate, 12000); // index 9
    }
}

Bytes AvcConfig(const Bytes& sps, const Bytes& pps)
{
    return Cat({{0x17, 0, 0, 0, 0, 1, 0x64, 0, 0x1E, 0xFF, 0xE1},
                Be16(uint32_t(sps.size())),
                sps,
                {1},
                Be16(uint32_t(pps.size())),
                pps});
}

TEST(FlvTags, ParameterSetsGoInFrontOfKeyFrames)
{
    const Bytes sps1 = {0x67, 1, 1}, pps1 = {0x68, 1}, sps2 = {0x67, 2, 2, 2}, pps2 = {0x68, 2, 2};
    const Bytes idr = {0x65, 0x88, 0x80, 0x40}, p = {0x41, 0x9A, 0x02};
    Bytes data = Cat({kFlvHeader, Tag(9, AvcConfig(sps1, pps1)), Tag(9, Cat({{0x17, 1, 0, 0, 0}, Be32(4), idr})),
                      Tag(9, Cat({{0x27, 1, 0, 0, 0}, Be32(3), p, Be32(3), p})), Tag(9, AvcConfig(sps2, pps2)),
                      Tag(9, Cat({{0x17, 1, 0, 0, 0}, Be32(4), idr})), Tag(9, {0x22, 1, 9, 9}),
                      Tag(9, {0x27, 1, 0, 0, 0, 9, 9}, 5)});
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 4u); // sequence headers are not delivered, stream id 5 is no tag
    const Bytes sc = {0, 0, 0, 1};
    EXPECT_EQ(frames[0].body, Cat({sc, sps1, sc, pps1, sc, idr}));
    EXPECT_EQ(frames[0].info.nSubType, SP_VIDEO_I);
    EXPECT_EQ(frames[0].info.nEncodeType, SP_ENC_H264);
    EXPECT_EQ(frames[1].body, Cat({sc, p, sc, p}));
    EXPECT_EQ(frames[1].info.nSubType, SP_VIDEO_P);
    EXPECT_EQ(frames[2].body, Cat({sc, sps2, sc, pps2, sc, idr}));
    EXPECT_EQ(frames[2].info.nFrameSeq, 3);
    EXPECT_EQ(frames[3].info.nEncodeType, SP_ENC_MPEG_AUDIO); // codec 2
    EXPECT_EQ(frames[3].info.nFrameSeq, 0);
}

TEST(FlvTags, ShortAndDamagedInput)
{
    // Bytes of a tag that arrive one or two at a time are kept.
    int h = SP_CreateStreamEx(SP_STREAM_FLV, 0x100000);
    const uint8_t two[] = {9, 0};
    EXPECT_EQ(SP_InputData(h, two, 2), 0);
    uint8_t* kept = nullptr;
    int keptLen = 0;
    EXPECT_EQ(SP_GetRemainData(h, &kept, &keptLen), 0);
    EXPECT_EQ(keptLen, 2);
    SP_Close(h);
    // A NAL length past the tag keeps the tag's own bytes; a bad previous tag
    // size holds the tag back.
    Bytes bad = Cat({kFlvHeader, Tag(9, Cat({{0x27, 1, 0, 0, 0}, Be32(1000), {0x41, 1}}))});
    auto frames = Parse(bad, bad.size());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].info.nLength, 11);
    Bytes wrongPrev = Cat({kFlvHeader, Tag(8, {0x3E, 1})});
    wrongPrev.back() ^= 1;
    EXPECT_TRUE(Parse(wrongPrev, wrongPrev.size()).empty());
}

// A 188-byte TS packet with the given PID, unit start and payload (stuffed with an adaptation field).
Bytes TsPacket(int pid, bool pusi, const Bytes& payload, int cc = 0)
{
    Bytes p = {0x47, uint8_t((pusi ? 0x40 : 0) | (pid >> 8)), uint8_t(pid), uint8_t(0x10 | (cc & 15))};
    if (payload.size() < 184) {
        p[3] |= 0x20;
        size_t af = 183 - payload.size();
        p.push_back(uint8_t(af));
        if (af > 0) {
            p.push_back(0);
            p.resize(p.size() + af - 1, 0xFF);
        }
    }
    p.insert(p.end(), payload.begin(), payload.end());
    return p;
}

Bytes Pat(int pmtPid)
{
    return {0, 0x00, 0xB0, 13, 0, 1, 0xC1, 0, 0, 0, 1, uint8_t(0xE0 | pmtPid >> 8), uint8_t(pmtPid), 0, 0, 0, 0};
}

Bytes Pmt(int videoPid, int type)
{
    return {0,
            0x02,
            0xB0,
            18,
            0,
            1,
            0xC1,
            0,
            0,
            0xE1,
            0x00,
            0xF0,
            0,
            uint8_t(type),
            uint8_t(0xE0 | videoPid >> 8),
            uint8_t(videoPid),
            0xF0,
            0,
            0,
            0,
            0,
            0};
}

Bytes Pes(const Bytes& es)
{
    return Cat({{0, 0, 1, 0xE0, 0, 0, 0x80, 0, 0}, es});
}

TEST(TsPackets, FramesStartOnlyOnceTheProgramMapIsKnown)
{
    const Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88};
    const Bytes au1 = {0, 0, 0, 1, 0x09, 0xF0, 0, 0, 0, 1, 0x41, 1, 2, 3};
    Bytes before =
        Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x100, true, Pes(au1)), TsPacket(0x100, true, Pes(au1))});
    Bytes after = Cat({TsPacket(0x1000, true, Pmt(0x100, 0x1B)), TsPacket(0x100, true, Pes(key)),
                       TsPacket(0x100, true, Pes(au1)), TsPacket(0x100, true, Pes(au1)), TsPacket(0x1FFF, false, {})});
    auto none = Parse(before, before.size(), SP_STREAM_TS);
    EXPECT_TRUE(none.empty());
    auto frames = Parse(Cat({before, after}), 188, SP_STREAM_TS);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].body, key);
    EXPECT_EQ(frames[0].info.nSubType, SP_VIDEO_I);
    EXPECT_EQ(frames[1].body, au1);
    EXPECT_EQ(frames[1].info.nSubType, SP_VIDEO_P);
    for (const auto& f : frames) {
        EXPECT_EQ(f.info.nEncodeType, SP_ENC_H264);
        EXPECT_EQ(f.info.nStreamType, SP_STREAM_TS);
        EXPECT_EQ(f.info.nFrameRate, 25); // no time stamps
    }
    // A damaged sync byte after a packet marks it and it is not demultiplexed.
    Bytes damaged = Cat({before, after});
    damaged[188 * 5] = 0x46;
    EXPECT_LT(Parse(damaged, damaged.size(), SP_STREAM_TS).size(), frames.size());
}

// A video PES packet with its length field filled in.
Bytes SizedPes(const Bytes& es)
{
    const size_t n = es.size() + 3;
    return Cat({{0, 0, 1, 0xE0, uint8_t(n >> 8), uint8_t(n), 0x80, 0, 0}, es});
}

// A key frame, and a 300-byte frame whose sized PES spans two TS packets:
// 184 payload bytes in the first (9 of them the PES header), the rest after.
struct SplitFrame {
    Bytes key, big, head, tail;
};
SplitFrame KeyAndSplitFrame()
{
    SplitFrame f;
    f.key = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88};
    f.big = {0, 0, 0, 1, 0x41, 0x9A};
    for (int i = 0; f.big.size() < 300; ++i)
        f.big.push_back(uint8_t(i * 7 + 1));
    const Bytes pes = SizedPes(f.big);
    f.head.assign(pes.begin(), pes.begin() + 184);
    f.tail.assign(pes.begin() + 184, pes.end());
    return f;
}

// A PES packet is whole when the next one of its stream starts, whether or
// not its header gives its length.
TEST(TsPackets, PesComesOutWhenTheNextOneOfItsStreamStarts)
{
    const SplitFrame f = KeyAndSplitFrame();
    const Bytes &key = f.key, &big = f.big, &head = f.head, &tail = f.tail;
    const Bytes start = Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x1000, true, Pmt(0x100, 0x1B))});
    const Bytes data = Cat({start, TsPacket(0x100, true, SizedPes(key)), TsPacket(0x100, true, head),
                            TsPacket(0x100, false, tail), TsPacket(0x1FFF, false, {})});
    for (size_t chunk : {size_t(1), size_t(5), size_t(188), size_t(1316), data.size()}) {
        int h = SP_CreateStreamEx(SP_STREAM_TS, 0x100000);
        auto frames = FeedAll(h, data, chunk);
        SP_Close(h);
        // The sized packet ends with its last byte, yet only the first frame is out.
        ASSERT_EQ(frames.size(), 1u) << chunk;
        EXPECT_EQ(frames[0].body, key);
        EXPECT_EQ(frames[0].info.nSubType, SP_VIDEO_I);
    }
    // The third unit start brings out the second; the third stays gathered.
    const Bytes more =
        Cat({start, TsPacket(0x100, true, SizedPes(key)), TsPacket(0x100, true, head), TsPacket(0x100, false, tail),
             TsPacket(0x100, true, SizedPes(key)), TsPacket(0x1FFF, false, {})});
    for (size_t chunk : {size_t(7), size_t(188), more.size()}) {
        int h = SP_CreateStreamEx(SP_STREAM_TS, 0x100000);
        auto frames = FeedAll(h, more, chunk);
        SP_Close(h);
        ASSERT_EQ(frames.size(), 2u) << chunk;
        EXPECT_EQ(frames[0].body, key);
        EXPECT_EQ(frames[1].body, big);
        EXPECT_EQ(frames[1].info.nSubType, SP_VIDEO_P);
        EXPECT_EQ(frames[1].info.nFrameSeq, frames[0].info.nFrameSeq + 1);
    }
    // A length that the data overruns changes nothing.
    Bytes over = SizedPes(key);
    over[5] -= 2;
    const Bytes late =
        Cat({start, TsPacket(0x100, true, over), TsPacket(0x100, true, SizedPes(key)), TsPacket(0x1FFF, false, {})});
    auto frames = Parse(late, 188, SP_STREAM_TS);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, key);
}

// The video PES packet being gathered shows its bytes so far and the encode
// type its program map gives, for each kind of video stream, until the next
// unit start brings it out and the next one is gathered.
TEST(TsPackets, TheVideoFrameBeingGatheredCanBeLookedAt)
{
    const SplitFrame f = KeyAndSplitFrame();
    const Bytes &key = f.key, &big = f.big, &head = f.head, &tail = f.tail;
    const Bytes null = TsPacket(0x1FFF, false, {});
    const struct {
        int streamType, encodeType;
    } kinds[] = {{0x1B, SP_ENC_H264}, {0x24, SP_ENC_H265}, {0x10, SP_ENC_MPEG4}};
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.streamType);
        int h = SP_CreateStreamEx(SP_STREAM_TS, 0x100000);
        int type = -1, length = 0;
        const uint8_t* data = nullptr;
        const auto pending = [&] {
            return SP_PeekPendingVideo(h, &type, &data, &length) == SP_OK ? Bytes(data, data + length) : Bytes();
        };
        // A packet is read once the next one's sync byte is in: each piece ends with a null packet.
        FeedAll(h, Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x1000, true, Pmt(0x100, k.streamType)), null}), 188);
        EXPECT_EQ(SP_PeekPendingVideo(h, &type, &data, &length), SP_ERR_LIST_EMPTY);
        EXPECT_TRUE(FeedAll(h, Cat({TsPacket(0x100, true, head), null}), 188).empty());
        EXPECT_EQ(pending(), Bytes(big.begin(), big.begin() + 175));
        EXPECT_EQ(type, k.encodeType);
        EXPECT_TRUE(FeedAll(h, Cat({TsPacket(0x100, false, tail), null}), 188).empty());
        EXPECT_EQ(pending(), big);
        const auto frames = FeedAll(h, Cat({TsPacket(0x100, true, SizedPes(key)), null}), 188);
        ASSERT_EQ(frames.size(), 1u);
        EXPECT_EQ(frames[0].body, big);
        EXPECT_EQ(pending(), key);
        EXPECT_EQ(SP_PeekPendingVideo(h, nullptr, &data, &length), SP_ERR_NULL_PARAM);
        SP_Close(h);
        EXPECT_EQ(SP_PeekPendingVideo(h, &type, &data, &length), SP_ERR_HANDLE);
    }
}

// Audio PES packets carry their length: the first of two in a row comes out
// when the second starts, which waits for a third.
TEST(TsPackets, AudioPesWaitsForTheNextOne)
{
    const Bytes adts1 = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC, 0x21, 0x11};
    const Bytes adts2 = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC, 0x21, 0x22};
    auto audioPes = [](const Bytes& es) {
        const size_t n = es.size() + 3;
        return Cat({{0, 0, 1, 0xC0, uint8_t(n >> 8), uint8_t(n), 0x80, 0, 0}, es});
    };
    const Bytes two = Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x1000, true, Pmt(0x101, 0x0F)),
                           TsPacket(0x101, true, audioPes(adts1)), TsPacket(0x101, true, audioPes(adts2)),
                           TsPacket(0x1FFF, false, {})});
    auto frames = Parse(two, 188, SP_STREAM_TS);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].body, adts1);
    EXPECT_EQ(frames[0].info.nType, SP_FRAME_AUDIO);
    EXPECT_EQ(frames[0].info.nEncodeType, SP_ENC_AAC);
    const Bytes three =
        Cat({Bytes(two.begin(), two.end() - 188), TsPacket(0x101, true, audioPes(adts1)), TsPacket(0x1FFF, false, {})});
    frames = Parse(three, 188, SP_STREAM_TS);
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].body, adts2);
}

TEST(TsPackets, FlushBringsOutTheLastFrameOfEachStream)
{
    const Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88};
    const Bytes mid = {0, 0, 0, 1, 0x41, 0x9A, 0x11};
    const Bytes last = {0, 0, 0, 1, 0x41, 0x9A, 0x22};
    const Bytes adts = {0xFF, 0xF1, 0x50, 0x80, 0x01, 0x3F, 0xFC, 0x21, 0x22};
    auto pmt = [] {
        // Video 0x100 as H.264 and audio 0x101 as AAC.
        return Bytes{0,    0x02, 0xB0, 23, 0,    1,    0xC1, 0,    0, 0xE1, 0x00, 0xF0, 0, 0x1B,
                     0xE1, 0x00, 0xF0, 0,  0x0F, 0xE1, 0x01, 0xF0, 0, 0,    0,    0,    0};
    };
    const Bytes audioPes = Cat({{0, 0, 1, 0xC0, 0, 0, 0x80, 0, 0}, adts});
    // The stream ends with the last packet: no sync byte follows that would end it.
    const Bytes data =
        Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x1000, true, pmt()), TsPacket(0x100, true, Pes(key)),
             TsPacket(0x101, true, audioPes), TsPacket(0x100, true, Pes(mid)), TsPacket(0x100, true, Pes(last))});
    for (size_t chunk : {size_t(188), data.size()}) {
        int h = SP_CreateStreamEx(SP_STREAM_TS, 0x100000);
        auto frames = FeedAll(h, data, chunk);
        auto flushed = FlushAll(h);
        auto again = FlushAll(h);
        SP_Close(h);
        ASSERT_EQ(frames.size(), 1u) << chunk;
        EXPECT_EQ(frames[0].body, key);
        auto video = OfType(flushed, SP_FRAME_VIDEO);
        auto audio = OfType(flushed, SP_FRAME_AUDIO);
        ASSERT_EQ(video.size(), 2u) << chunk;
        EXPECT_EQ(video[0].body, mid);
        EXPECT_EQ(video[1].body, last);
        for (const auto& v : video) {
            EXPECT_EQ(v.info.nSubType, SP_VIDEO_P);
            EXPECT_EQ(v.info.nEncodeType, SP_ENC_H264);
            EXPECT_EQ(v.info.nStreamType, SP_STREAM_TS);
        }
        EXPECT_EQ(video[1].info.nFrameSeq, video[0].info.nFrameSeq + 1);
        ASSERT_EQ(audio.size(), 1u) << chunk;
        EXPECT_EQ(audio[0].body, adts);
        EXPECT_EQ(audio[0].info.nEncodeType, SP_ENC_AAC);
        EXPECT_TRUE(again.empty()) << chunk;
    }
}

// Bytes of the C library's heap handed out and not yet given back.
size_t HeapInUse()
{
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// The TS packets of one PES packet: the unit start, then as many more as it takes.
Bytes TsPes(int pid, const Bytes& pes)
{
    Bytes r;
    for (size_t at = 0; at < pes.size(); at += 184)
        r = Cat({r, TsPacket(pid, at == 0,
                             Bytes(pes.begin() + long(at), pes.begin() + long(std::min(at + 184, pes.size()))))});
    return r;
}

// After a large key frame the parser holds about what its small frames need:
// neither the frame that comes out next nor the buffer gathering the one after
// keeps an array of the key frame's size.
TEST(TsPackets, KeyFrameLeavesNoLargeArrayBehind)
{
    Bytes key = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88}, bigKey = key;
    key.resize(300, 0x5A);
    bigKey.resize(150000, 0x5A);
    Bytes small = {0, 0, 0, 1, 0x41, 0x9A};
    small.resize(300, 0x33);
    const Bytes start = Cat({TsPacket(0, true, Pat(0x1000)), TsPacket(0x1000, true, Pmt(0x100, 0x1B))});
    const Bytes next = Cat({TsPacket(0x100, true, Pes({0, 0, 0, 1, 0x41, 0x9A})), TsPacket(0x1FFF, false, {})});
    // Heap bytes held by a parser that was given first and then two small
    // frames, the second of which brought out the first.
    auto held = [&](const Bytes& first) {
        const size_t before = HeapInUse();
        int h = SP_CreateStreamEx(SP_STREAM_TS, 0x100000);
        auto frames = FeedAll(h, Cat({start, TsPes(0x100, Pes(first)), TsPes(0x100, Pes(small))}), 1u << 20);
        auto more = FeedAll(h, next, next.size());
        EXPECT_EQ(frames.size(), 1u);
        EXPECT_EQ(more.size(), 1u);
        if (frames.size() == 1 && more.size() == 1) {
            EXPECT_EQ(frames[0].body, first);
            EXPECT_EQ(more[0].body, small);
        }
        std::vector<FrameCopy>().swap(frames);
        std::vector<FrameCopy>().swap(more);
        const size_t inUse = HeapInUse() - before;
        SP_Close(h);
        return inUse;
    };
    // The first run also sets up what the process keeps (the log the
    // elementary-stream parser reports to).
    held(bigKey);
    const size_t bigHeld = held(bigKey);
    const size_t smallHeld = held(key);
    EXPECT_LT(bigHeld, smallHeld + 16384) << bigHeld << " " << smallHeld;
}

TEST(PsPacks, StreamMapAndFlush)
{
    // Pack header, map giving 0x90 to audio stream 0xC0, audio PES and two video PES.
    auto pack = [] {
        Bytes p = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
        return p;
    };
    Bytes psm = {0, 0, 1, 0xBC, 0, 18, 0x80, 0x01, 0, 0, 0, 8, 0x90, 0xC0, 0, 0, 0x1B, 0xE0, 0, 0, 0, 0, 0, 0};
    Bytes audio = Cat({{0, 0, 1, 0xC0, 0, 11, 0x80, 0, 0}, Bytes(8, 0x11)});
    Bytes v1 = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88};
    Bytes v2 = {0, 0, 0, 1, 0x41, 0x9A, 0x22};
    Bytes data = Cat({pack(), psm, audio, Bytes(60, 0xFF), pack(),
                      Cat({{0, 0, 1, 0xE0, 0, uint8_t(3 + v1.size()), 0x80, 0, 0}, v1}), Bytes(80, 0xFF), pack(),
                      Cat({{0, 0, 1, 0xE0, 0, uint8_t(3 + v2.size()), 0x80, 0, 0}, v2}), Bytes(80, 0xFF), pack()});
    int h = SP_CreateStreamEx(SP_STREAM_PS, 0x100000);
    auto frames = FeedAll(h, data, data.size());
    auto flushed = FlushAll(h);
    SP_Close(h);
    auto audioFrames = OfType(frames, SP_FRAME_AUDIO);
    ASSERT_EQ(audioFrames.size(), 1u);
    EXPECT_EQ(audioFrames[0].info.nEncodeType, SP_ENC_G711A);
    EXPECT_EQ(audioFrames[0].info.nSampleRate, 8000);
    EXPECT_EQ(audioFrames[0].body, Bytes(8, 0x11));
    auto video = OfType(frames, SP_FRAME_VIDEO);
    ASSERT_EQ(video.size(), 1u);
    EXPECT_EQ(video[0].body, v1);
    EXPECT_EQ(video[0].info.nSubType, SP_VIDEO_I);
    ASSERT_EQ(flushed.size(), 1u); // the last frame comes out at the flush
    EXPECT_EQ(flushed[0].body, v2);
    EXPECT_EQ(flushed[0].info.nSubType, SP_VIDEO_P);
}

// An IDR access unit without parameter sets or a delimiter in front of it
// (the stream sent them once, at its start) is a frame of its own, not lost.
TEST(PsPacks, KeyFrameWithoutParameterSetsIsDelivered)
{
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
    auto videoPes = [](const Bytes& es) { return Cat({{0, 0, 1, 0xE0, 0, uint8_t(3 + es.size()), 0x80, 0, 0}, es}); };
    const Bytes v1 = {0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88, 0x11};
    const Bytes v2 = {0, 0, 0, 1, 0x65, 0x88, 0x22, 0x33};
    const Bytes v3 = {0, 0, 0, 1, 0x41, 0x9A, 0x44};
    const Bytes pad(80, 0xFF);
    const Bytes data = Cat({pack, videoPes(v1), pad, pack, videoPes(v2), pad, pack, videoPes(v3), pad, pack});
    for (size_t chunk : {data.size(), size_t(9)}) {
        int h = SP_CreateStreamEx(SP_STREAM_PS, 0x100000);
        auto frames = FeedAll(h, data, chunk);
        auto flushed = FlushAll(h);
        SP_Close(h);
        frames.insert(frames.end(), flushed.begin(), flushed.end());
        auto video = OfType(frames, SP_FRAME_VIDEO);
        ASSERT_EQ(video.size(), 3u) << chunk;
        EXPECT_EQ(video[0].body, v1);
        EXPECT_EQ(video[1].body, v2);
        EXPECT_EQ(video[2].body, v3);
        EXPECT_EQ(video[2].info.nFrameSeq, video[0].info.nFrameSeq + 2);
    }
}

// A pack whose end is searched over many inputs (a padding packet, a map and
// PES that hold bytes like a pack start) is found where it is found when the
// stream comes whole.
TEST(PsPacks, FedByteByByteGivesTheFramesFedWhole)
{
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
    const Bytes psm = {0, 0, 1, 0xBC, 0, 18, 0x80, 0x01, 0, 0, 0, 8, 0x90, 0xC0, 0, 0, 0x1B, 0xE0, 0, 0, 0, 0, 0, 0};
    const Bytes padding = Cat({{0, 0, 1, 0xBE, 0, 6}, {0, 0, 1, 0xBA, 0, 0}});
    auto pes = [](uint8_t id, const Bytes& es) {
        return Cat({{0, 0, 1, id, 0, uint8_t(3 + es.size()), 0x80, 0, 0}, es});
    };
    const Bytes v1 = Cat({{0, 0, 0, 1, 0x67, 0x42, 0, 0x1E, 0, 0, 0, 1, 0x65, 0x88}, Bytes(150, 0x5A)});
    const Bytes v2 = {0, 0, 0, 1, 0x41, 0x9A, 0x22};
    const Bytes v3 = {0, 0, 0, 1, 0x41, 0x9A, 0x33};
    const Bytes data = Cat({pack, psm, padding, pes(0xC0, Bytes(8, 0x11)), Bytes(90, 0xFF), pack, padding,
                            pes(0xE0, v1), Bytes(300, 0xFF), pack, pes(0xE0, v2), padding, Bytes(120, 0xFF), pack,
                            pes(0xE0, v3), Bytes(100, 0xFF), pack});
    auto parse = [&](size_t chunk) {
        int h = SP_CreateStreamEx(SP_STREAM_PS, 0x100000);
        auto frames = FeedAll(h, data, chunk);
        auto flushed = FlushAll(h);
        SP_Close(h);
        frames.insert(frames.end(), flushed.begin(), flushed.end());
        return frames;
    };
    const auto whole = parse(data.size());
    ASSERT_EQ(OfType(whole, SP_FRAME_VIDEO).size(), 3u);
    ASSERT_EQ(OfType(whole, SP_FRAME_AUDIO).size(), 1u);
    for (size_t chunk : {size_t(1), size_t(2), size_t(7), size_t(101)}) {
        const auto pieces = parse(chunk);
        ASSERT_EQ(pieces.size(), whole.size()) << chunk;
        for (size_t k = 0; k < whole.size(); ++k) {
            EXPECT_EQ(pieces[k].body, whole[k].body) << chunk << " " << k;
            EXPECT_EQ(pieces[k].info.nType, whole[k].info.nType) << chunk << " " << k;
            EXPECT_EQ(pieces[k].info.nSubType, whole[k].info.nSubType) << chunk << " " << k;
            EXPECT_EQ(pieces[k].info.nEncodeType, whole[k].info.nEncodeType) << chunk << " " << k;
        }
    }
}

TEST(Hostile, DamagedFfmpegFilesNeverCrashAndStayBounded)
{
    const char* names[] = {"h264_aac.ts", "h264_mp2.vob", "h264_aac.flv", "h264_pcm.avi"};
    const std::vector<std::string> args[] = {
        {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac"},
        {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-bf", "2", "-pix_fmt", "yuv420p", "-bsf:v",
         "dump_extra=freq=keyframe", "-c:a", "mp2", "-f", "vob"},
        {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac"},
        {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p", "-bsf:v",
         "dump_extra=freq=keyframe", "-c:a", "pcm_s16le"}};
    uint32_t seed = 99;
    for (int n = 0; n < 4; ++n) {
        std::string path = media::Make(names[n], args[n], 3, true);
        ASSERT_FALSE(path.empty());
        auto whole = media::ReadFile(path);
        Bytes head(whole.begin(), whole.begin() + long(std::min<size_t>(whole.size(), 60000)));
        for (int round = 0; round < 20; ++round) {
            Bytes b = head;
            for (int k = 0; k < 40; ++k) {
                seed = seed * 1664525 + 1013904223;
                b[(seed >> 4) % b.size()] = uint8_t(seed >> 24);
            }
            b.resize(b.size() - (seed % 5000));
            for (int type : {0, int(SP_STREAM_TS), int(SP_STREAM_PS), int(SP_STREAM_FLV), int(SP_STREAM_AVI)}) {
                int h = type ? SP_CreateStreamEx(type, 0x100000) : SP_CreateStream(0x100000);
                auto frames = FeedAll(h, b, 4096 + round * 311);
                for (const auto& f : frames) {
                    ASSERT_GE(f.info.nLength, 0);
                    ASSERT_GE(f.info.nFrameLength, 0);
                }
                uint8_t* kept = nullptr;
                int keptLen = 0;
                SP_GetRemainData(h, &kept, &keptLen);
                EXPECT_LE(keptLen, 0x100000 + 8192);
                SP_FlushStream(h);
                SP_Close(h);
            }
        }
    }
}

} // namespace
