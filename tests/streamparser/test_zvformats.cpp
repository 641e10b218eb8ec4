// ZVPT, new-format, HB and old-format packets written out from their layouts.
#include <gtest/gtest.h>

#include "BitWriter.h"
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

Bytes Le32(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
}
Bytes Le24(uint32_t v)
{
    return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16)};
}

// Visual object sequence, visual object, video object and a rectangular video
// object layer of w x h with a fixed VOP rate of `rate` (resolution rate, increment 1).
Bytes Mpeg4Config(int w, int h, int rate)
{
    BitWriter b;
    b.Put(0, 1).Put(1, 8).Put(0, 1).Put(1, 4).Put(0, 1).Put(0, 2).Put(1, 1);
    b.Put(uint32_t(rate), 16).Put(1, 1).Put(1, 1);
    int width = 0;
    for (int r = rate - 1; r; r >>= 1)
        ++width;
    b.Put(1, width ? width : 1);
    b.Put(1, 1).Put(uint32_t(w), 13).Put(1, 1).Put(uint32_t(h), 13).Put(1, 1).Put(0, 1).Put(1, 1).Align();
    Bytes vol = b.Bytes();
    Bytes r = {0, 0, 1, 0xB0, 0x01, 0, 0, 1, 0xB5, 0x09, 0, 0, 1, 0x00, 0, 0, 1, 0x20};
    r.insert(r.end(), vol.begin(), vol.end());
    return r;
}

Bytes Vop(int type, size_t size)
{
    Bytes v = {0, 0, 1, 0xB6, uint8_t(type << 6)};
    v.resize(size, 0x55);
    return v;
}

std::vector<FrameCopy> Parse(const Bytes& data, size_t chunk, int type = 0)
{
    int h = type ? SP_CreateStreamEx(type, 0x100000) : SP_CreateStream(0x100000);
    auto frames = FeedAll(h, data, chunk);
    SP_Close(h);
    return frames;
}

void ExpectSameInEveryChunk(const Bytes& data, const std::vector<FrameCopy>& whole, size_t from = 1)
{
    for (size_t chunk = from; chunk <= data.size(); ++chunk) {
        auto got = Parse(data, chunk);
        ASSERT_EQ(got.size(), whole.size()) << "chunk " << chunk;
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k].header, whole[k].header) << "chunk " << chunk << " frame " << k;
            ASSERT_EQ(got[k].info.nFrameSeq, whole[k].info.nFrameSeq);
            ASSERT_EQ(got[k].info.nFrameStatus, whole[k].info.nFrameStatus);
        }
    }
}

Bytes Zvpt(const Bytes& body)
{
    return Cat({{'Z', 'V', 'P', 'T'}, Le32(uint32_t(body.size())), body});
}
Bytes ShortAudio(int codec, int rateIndex, size_t n)
{
    return Cat({{0, 0, 1, 0xF0, uint8_t(codec), uint8_t(rateIndex)}, {uint8_t(n), uint8_t(n >> 8)}, Bytes(n, 0xA5)});
}
Bytes LongAudio(int codec, int rateIndex, size_t n)
{
    return Cat({{0, 0, 1, 0xF0, uint8_t(codec), uint8_t(rateIndex)},
                {uint8_t(n), uint8_t(n >> 8)},
                Bytes(8, 0),
                Bytes(n, 0x5A)});
}
const Bytes kEnd = {0xFF, 0xFF, 0xFF, 0xFF};

TEST(Zvpt, VideoAndAudioPackets)
{
    // GOV time code 10:20:30 and user data whose 7th byte gives 30 fps.
    Bytes iBody = Cat({Mpeg4Config(176, 144, 25),
                       {0, 0, 1, 0xB2, 'd', 'e', 'v', 'i', 'c', 'e', 30},
                       {0, 0, 1, 0xB3, 0x52, 0x97, 0x80},
                       Vop(0, 60)});
    Bytes noVol = Cat({{0, 0, 1, 0xB0, 0x01}, Vop(0, 40)});
    Bytes data = Cat({Zvpt(iBody), Zvpt(Vop(1, 50)), ShortAudio(7, 4, 16), Zvpt(noVol), Zvpt(Vop(1, 30)), kEnd});
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 5u);
    const SP_FRAME_INFO& i = frames[0].info;
    EXPECT_EQ(i.nStreamType, SP_STREAM_ZVPT);
    EXPECT_EQ(i.nSubType, SP_VIDEO_I);
    EXPECT_EQ(i.nEncodeType, SP_ENC_MPEG4);
    EXPECT_EQ(i.nWidth, 176);
    EXPECT_EQ(i.nHeight, 144);
    EXPECT_EQ(i.nFrameRate, 30);
    EXPECT_EQ(i.nHour, 10);
    EXPECT_EQ(i.nMinute, 20);
    EXPECT_EQ(i.nSecond, 30);
    EXPECT_EQ(i.nFrameSeq, 1);
    EXPECT_EQ(i.nLength, int(iBody.size()));
    EXPECT_EQ(frames[0].body, iBody);
    const SP_FRAME_INFO& p = frames[1].info;
    EXPECT_EQ(p.nSubType, SP_VIDEO_P);
    EXPECT_EQ(p.nWidth, 176);
    EXPECT_EQ(p.nFrameRate, 30);
    EXPECT_EQ(p.nFrameSeq, 2);
    const SP_FRAME_INFO& a = frames[2].info;
    EXPECT_EQ(a.nType, SP_FRAME_AUDIO);
    EXPECT_EQ(a.nStreamType, SP_STREAM_MP4AUDIO);
    EXPECT_EQ(a.nSampleRate, 16000);
    EXPECT_EQ(a.nBitsPerSample, 8);
    EXPECT_EQ(a.nFrameSeq, 1);
    EXPECT_EQ(frames[2].body, Bytes(16, 0xA5));
    // An I frame without a video object layer is taken as 352 x 288.
    EXPECT_EQ(frames[3].info.nWidth, 352);
    EXPECT_EQ(frames[3].info.nHeight, 288);
    for (const auto& f : frames)
        EXPECT_EQ(f.info.nFrameStatus, 0);
    ExpectSameInEveryChunk(data, frames);
}

Bytes NewKey(uint8_t code, int codecClass, int rate, int scan, int w8, int h8, uint32_t time, const Bytes& body)
{
    return Cat({{0, 0, 1, code, uint8_t(codecClass), uint8_t(rate | scan << 5), uint8_t(w8), uint8_t(h8)},
                Le32(time),
                Le24(uint32_t(body.size())),
                {0},
                body});
}
Bytes NewP(uint8_t code, const Bytes& body)
{
    return Cat({{0, 0, 1, code}, Le24(uint32_t(body.size())), {0}, body});
}

uint32_t ZvTime(int y, int mo, int d, int h, int mi, int s)
{
    return uint32_t((y - 2000) << 26 | mo << 22 | d << 17 | h << 12 | mi << 6 | s);
}

TEST(NewFormat, KeyNonKeyDataAndAudio)
{
    Bytes data = Cat({NewP(0xFC, Bytes(10, 1)),
                      NewKey(0xFD, 2, 25, 0, 88, 72, ZvTime(2063, 3, 4, 5, 6, 7), Bytes(40, 2)),
                      NewP(0xFA, Bytes(12, 3)),
                      {0, 0, 1, 0xF1, 1},
                      Bytes(20, 4),
                      ShortAudio(30, 9, 10),
                      NewKey(0xFB, 0, 12, 0, 40, 30, ZvTime(2030, 1, 2, 3, 4, 5), Bytes(20, 5)),
                      kEnd});
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 6u);
    const SP_FRAME_INFO& first = frames[0].info;
    EXPECT_EQ(first.nSubType, SP_VIDEO_P);
    EXPECT_EQ(first.nYear, 0);
    EXPECT_EQ(first.nWidth, 0);
    EXPECT_EQ(first.nEncodeType, 0);
    const SP_FRAME_INFO& key = frames[1].info;
    EXPECT_EQ(key.nStreamType, SP_STREAM_NEW);
    EXPECT_EQ(key.nSubType, SP_VIDEO_I);
    EXPECT_EQ(key.nEncodeType, SP_ENC_H264);
    EXPECT_EQ(key.nCodecClass, 2);
    EXPECT_EQ(key.nFrameRate, 25);
    EXPECT_EQ(key.nWidth, 704);
    EXPECT_EQ(key.nHeight, 576);
    EXPECT_EQ(key.nInterlace, 1); // H.264 of codec class 2
    EXPECT_EQ(key.nYear, 2005);
    EXPECT_EQ(key.nMonth, 3);
    EXPECT_EQ(key.nSecond, 7);
    EXPECT_EQ(key.nLength, 40);
    EXPECT_EQ(key.nFrameSeq, 2);
    const SP_FRAME_INFO& p = frames[2].info;
    EXPECT_EQ(p.nYear, 2005);
    EXPECT_EQ(p.nWidth, 704);
    EXPECT_EQ(p.nFrameRate, 25);
    EXPECT_EQ(frames[2].body, Bytes(12, 3));
    const SP_FRAME_INFO& d = frames[3].info;
    EXPECT_EQ(d.nType, SP_FRAME_DATA);
    EXPECT_EQ(d.nFrameLength, 25);
    EXPECT_EQ(d.nLength, 13);
    const SP_FRAME_INFO& a = frames[4].info;
    EXPECT_EQ(a.nStreamType, SP_STREAM_NEW);
    EXPECT_EQ(a.nSampleRate, 48000);
    EXPECT_EQ(a.nBitsPerSample, 8);
    const SP_FRAME_INFO& k2 = frames[5].info;
    EXPECT_EQ(k2.nYear, 2014);
    EXPECT_EQ(k2.nEncodeType, SP_ENC_MPEG4);
    EXPECT_EQ(k2.nInterlace, 2); // scan 0 and not a broadcast size
    for (const auto& f : frames)
        EXPECT_EQ(f.info.nFrameStatus, 0);
    ExpectSameInEveryChunk(data, frames);
}

// A video packet's declared length is checked against what a window can
// hold, its first array counted whole: in one piece or in any chunks, a
// length past that bound is no packet (its end is scanned for), and a length
// within it waits for its bytes.
TEST(NewFormat, DeclaredLengthsAreBoundedAlikeInEveryChunking)
{
    const struct {
        uint32_t declared;
        size_t frames;
    } cases[] = {{200000, 3}, {1000, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.declared);
        const Bytes data = Cat({{0, 0, 1, 0xFC}, Le24(c.declared), {0}, Bytes(20, 7), NewP(0xFC, Bytes(8, 2)),
                                NewP(0xFA, Bytes(6, 1)), kEnd});
        const auto frames = Parse(data, data.size());
        ASSERT_EQ(frames.size(), c.frames);
        if (c.frames) {
            EXPECT_EQ(frames[0].info.nType, SP_FRAME_NONE);
            EXPECT_EQ(frames[0].header.size(), 28u);
            EXPECT_EQ(frames[1].body, Bytes(8, 2));
            EXPECT_EQ(frames[2].body, Bytes(6, 1));
        }
        ExpectSameInEveryChunk(data, frames);
    }
}

// Bytes after a frame that are no frame start make its end a matter of
// scanning for the next one: a frame read again as more chunks came is
// still numbered once.
TEST(ZvFormats, FramesEndedByScanningAreNumberedOnce)
{
    const Bytes junk = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    const Bytes zvpt = Cat({Zvpt(Vop(1, 30)), ShortAudio(7, 4, 16), junk, Zvpt(Vop(1, 20)), junk, ShortAudio(7, 4, 8),
                            Zvpt(Vop(1, 10)), kEnd});
    const Bytes news = Cat({NewP(0xFC, Bytes(10, 1)), junk, ShortAudio(30, 9, 10), junk, NewP(0xFA, Bytes(12, 3)),
                            ShortAudio(30, 9, 6), junk, NewP(0xFC, Bytes(8, 2)), kEnd});
    for (const Bytes* data : {&zvpt, &news}) {
        auto whole = Parse(*data, data->size());
        ASSERT_EQ(whole.size(), 5u);
        ExpectSameInEveryChunk(*data, whole);
    }
}

TEST(NewFormat, LengthBeyondWhatTheWindowHoldsIsFoundByScanning)
{
    Bytes huge = Cat({{0, 0, 1, 0xFC}, Le24(0xFFFFF0), {0}, Bytes(30, 9)});
    Bytes data = Cat({huge, NewP(0xFA, Bytes(12, 3)), kEnd});
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].info.nFrameStatus, SP_STATUS_END_UNCONFIRMED);
    EXPECT_EQ(frames[0].info.nFrameLength, int(huge.size()));
    EXPECT_EQ(frames[0].info.pHeader, frames[0].info.pContent);
    EXPECT_EQ(frames[1].info.nFrameStatus, 0);
}

// HB video packets carrying consecutive 1024-byte slices of an MPEG-4 stream;
// from sequence resizeFrom on (0: never) they announce 368 x 288 instead of 352 x 288.
Bytes HbPackets(const Bytes& es, uint32_t firstSeq, std::vector<uint32_t> skip = {}, uint32_t resizeFrom = 0)
{
    Bytes out;
    uint32_t seq = firstSeq;
    for (size_t off = 0; off < es.size(); off += 1024, ++seq) {
        Bytes slice(es.begin() + long(off), es.begin() + long(std::min(es.size(), off + 1024)));
        slice.resize(1024, 0);
        bool skipped = false;
        for (uint32_t s : skip)
            skipped = skipped || s == seq;
        if (skipped)
            continue;
        const uint8_t widthUnits = resizeFrom && seq >= resizeFrom ? 23 : 22;
        out = Cat({out, {0, 0, 1, 0xF2, 0, 25 << 3, uint8_t(widthUnits << 3), 18 << 1}, Le32(1700000000), Le32(seq),
                   slice});
    }
    return out;
}

Bytes HbElementary()
{
    Bytes es = Cat({Mpeg4Config(352, 288, 25), Vop(0, 900)});
    for (int k = 0; k < 8; ++k)
        es = Cat({es, Vop(1, 700)});
    es = Cat({es, Cat({{0, 0, 1, 0xB0, 0x01}, Vop(0, 800)}), Vop(1, 700), Vop(1, 700)});
    return es;
}

TEST(Hb, SlicesAreReassembledIntoFrames)
{
    Bytes es = HbElementary();
    Bytes data = Cat({HbPackets(es, 10), LongAudio(14, 0, 20), kEnd});
    auto frames = Parse(data, data.size());
    auto video = OfType(frames, SP_FRAME_VIDEO);
    auto audio = OfType(frames, SP_FRAME_AUDIO);
    ASSERT_EQ(audio.size(), 1u);
    EXPECT_EQ(audio[0].info.nStreamType, SP_STREAM_HB);
    EXPECT_EQ(audio[0].body, Bytes(20, 0x5A));
    // Every VOP but the last (which no start code follows) comes out whole.
    ASSERT_EQ(video.size(), 11u);
    EXPECT_EQ(video[0].info.nSubType, SP_VIDEO_I);
    EXPECT_EQ(video[0].info.nWidth, 352);
    EXPECT_EQ(video[0].info.nHeight, 288);
    EXPECT_EQ(video[1].info.nLength, 700);
    EXPECT_EQ(video[1].body, Vop(1, 700));
    for (const auto& v : video) {
        EXPECT_EQ(v.info.nStreamType, SP_STREAM_HB);
        EXPECT_EQ(v.info.nFrameRate, 25);
    }
    ExpectSameInEveryChunk(data, frames);
}

TEST(Hb, AudioEndedByScanningIsNumberedOnce)
{
    const Bytes junk = {1, 2, 3, 4, 5, 6, 7};
    const Bytes data = Cat({LongAudio(14, 0, 20), junk, LongAudio(14, 0, 12), LongAudio(14, 0, 16), junk,
                            LongAudio(14, 0, 8), HbPackets(HbElementary(), 10), kEnd});
    const auto whole = Parse(data, data.size(), SP_STREAM_HB);
    ASSERT_EQ(OfType(whole, SP_FRAME_AUDIO).size(), 2u);
    for (size_t chunk = 1; chunk < data.size(); ++chunk) {
        const auto got = Parse(data, chunk, SP_STREAM_HB);
        ASSERT_EQ(got.size(), whole.size()) << "chunk " << chunk;
        for (size_t k = 0; k < got.size(); ++k) {
            ASSERT_EQ(got[k].header, whole[k].header) << "chunk " << chunk << " frame " << k;
            ASSERT_EQ(got[k].info.nFrameSeq, whole[k].info.nFrameSeq) << "chunk " << chunk << " frame " << k;
        }
    }
}

TEST(Hb, SequenceGapWaitsForTheNextKeyFrame)
{
    Bytes es = HbElementary();
    // Packet 12 is lost: 13 gets status 7 and is dropped, 14 only restarts the
    // gathering, and frames come again from the next I frame on.
    Bytes data = Cat({HbPackets(es, 10, {12}), kEnd});
    auto frames = Parse(data, data.size());
    auto whole = Parse(Cat({HbPackets(es, 10), kEnd}), 1 << 20);
    ASSERT_LT(frames.size(), whole.size());
    auto secondKey = [](const std::vector<FrameCopy>& v) {
        for (size_t k = 1; k < v.size(); ++k)
            if (v[k].body.size() > 4 && v[k].body[3] == 0xB0)
                return long(k);
        return -1L;
    };
    const long inWhole = secondKey(whole), inGap = secondKey(frames);
    ASSERT_GT(inWhole, 0);
    ASSERT_GT(inGap, 0);
    EXPECT_LT(inGap, inWhole); // frames between the gap and the key frame are gone
    EXPECT_EQ(frames.size() - size_t(inGap), whole.size() - size_t(inWhole)); // and all after it are back
}

// Packet 13 announces another picture size: the assembly restarts as after a
// gap, without a lost packet, and frames come again from the next I frame on.
TEST(Hb, PictureSizeChangeRestartsTheAssembly)
{
    const Bytes es = HbElementary();
    const auto whole = Parse(Cat({HbPackets(es, 10), kEnd}), 1 << 20);
    const Bytes data = Cat({HbPackets(es, 10, {}, 13), kEnd});
    const auto resized = Parse(data, data.size());
    auto secondKey = [](const std::vector<FrameCopy>& v) {
        for (size_t k = 1; k < v.size(); ++k)
            if (v[k].body.size() > 4 && v[k].body[3] == 0xB0)
                return long(k);
        return -1L;
    };
    const long inWhole = secondKey(whole), inResized = secondKey(resized);
    ASSERT_GT(inWhole, 0);
    ASSERT_GT(inResized, 0);
    EXPECT_LT(inResized, inWhole); // frames between the change and the key frame are gone
    ASSERT_EQ(resized.size() - size_t(inResized), whole.size() - size_t(inWhole));
    for (size_t k = size_t(inResized); k < resized.size(); ++k) {
        EXPECT_EQ(resized[k].body, whole[k - size_t(inResized) + size_t(inWhole)].body) << k;
        EXPECT_EQ(resized[k].info.nFrameStatus, 0) << k;
    }
    ExpectSameInEveryChunk(data, resized, 700);
}

// 00 00 01 B0 names no parser: it is scanned past, and the audio before and
// after it is delivered however the input is cut.
TEST(OldFormat, CodeWithoutAParserKeepsThePassesAudio)
{
    const Bytes data = Cat({ShortAudio(7, 2, 8), ShortAudio(7, 2, 8), ShortAudio(7, 2, 8), {0, 0, 1, 0xB0, 0x01},
                            ShortAudio(7, 2, 8), ShortAudio(7, 2, 8), kEnd});
    for (size_t chunk : {data.size(), size_t(7), size_t(16), size_t(40)}) {
        auto frames = Parse(data, chunk);
        ASSERT_EQ(frames.size(), 5u) << chunk;
        for (size_t k = 0; k < frames.size(); ++k) {
            // The code, or the stream's end, not another packet follows it.
            const bool beforeCode = k == 2 || k == 4;
            EXPECT_EQ(frames[k].info.nType, SP_FRAME_AUDIO) << chunk << " " << k;
            EXPECT_EQ(frames[k].info.nFrameSeq, int(k) + 1) << chunk << " " << k;
            EXPECT_EQ(frames[k].info.nFrameStatus, beforeCode ? SP_STATUS_END_UNCONFIRMED : 0) << chunk << " " << k;
            if (!beforeCode) {
                EXPECT_EQ(frames[k].body, Bytes(8, 0xA5)) << chunk << " " << k;
            }
        }
    }
}

// MPEG-4 video in a program stream: each frame comes out when the next
// frame's VOS or VOP start arrives, the last one at the flush, and P frames
// take the picture size of the I frame.
TEST(EsFrameAssembly, Mpeg4FramesEndAtTheNextStart)
{
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
    auto pes = [&](const Bytes& es) {
        return Cat({pack, {0, 0, 1, 0xE0, uint8_t((3 + es.size()) >> 8), uint8_t(3 + es.size()), 0x80, 0, 0}, es,
                    Bytes(80, 0xFF)});
    };
    const Bytes key = Cat({Mpeg4Config(176, 144, 25), Vop(0, 60)});
    const Bytes p1 = Vop(1, 50), p2 = Vop(1, 40);
    const Bytes data = Cat({pes(key), pes(p1), pes(p2), pack});
    for (size_t chunk : {data.size(), size_t(33)}) {
        int h = SP_CreateStreamEx(SP_STREAM_PS, 0x100000);
        auto frames = OfType(FeedAll(h, data, chunk), SP_FRAME_VIDEO);
        auto flushed = OfType(FlushAll(h), SP_FRAME_VIDEO);
        SP_Close(h);
        ASSERT_EQ(frames.size(), 2u) << chunk;
        ASSERT_EQ(flushed.size(), 1u) << chunk;
        frames.push_back(flushed[0]);
        const Bytes bodies[] = {key, p1, p2};
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(frames[k].body, bodies[k]) << chunk << " " << k;
            EXPECT_EQ(frames[k].info.nEncodeType, SP_ENC_MPEG4) << k;
            EXPECT_EQ(frames[k].info.nSubType, k == 0 ? SP_VIDEO_I : SP_VIDEO_P) << k;
            EXPECT_EQ(frames[k].info.nWidth, 176) << k;
            EXPECT_EQ(frames[k].info.nHeight, 144) << k;
        }
    }
}

TEST(OldFormat, ShortAudioThenZvptBecomesZvpt)
{
    Bytes data = Cat({ShortAudio(7, 2, 8), ShortAudio(7, 2, 8), ShortAudio(7, 2, 8),
                      Zvpt(Cat({Mpeg4Config(176, 144, 25), Vop(0, 40)})), ShortAudio(7, 2, 8), kEnd});
    for (size_t chunk : {data.size(), size_t(40), size_t(64)}) {
        int h = SP_CreateStream(0x100000);
        auto frames = FeedAll(h, data, chunk);
        SP_Close(h);
        auto audio = OfType(frames, SP_FRAME_AUDIO);
        auto video = OfType(frames, SP_FRAME_VIDEO);
        ASSERT_EQ(video.size(), 1u) << chunk;
        EXPECT_EQ(video[0].info.nStreamType, SP_STREAM_ZVPT);
        ASSERT_GE(audio.size(), 2u);
        EXPECT_EQ(audio.back().info.nStreamType, SP_STREAM_MP4AUDIO);
    }
}

TEST(OldFormat, LongLayoutAudio)
{
    Bytes data = Cat({LongAudio(10, 3, 12), LongAudio(10, 3, 12), LongAudio(10, 3, 12)});
    auto frames = Parse(data, data.size());
    ASSERT_EQ(frames.size(), 2u); // the last waits for the 4 bytes after it
    for (const auto& f : frames) {
        EXPECT_EQ(f.info.nStreamType, SP_STREAM_HB);
        EXPECT_EQ(f.info.nSampleRate, 11025);
        EXPECT_EQ(f.info.nFrameLength, 28);
        EXPECT_EQ(f.body, Bytes(12, 0x5A));
    }
    EXPECT_EQ(frames[1].info.nFrameSeq, 2);
}

TEST(ZvFormats, NoiseAndTruncationNeverCrash)
{
    const Bytes samples[] = {Cat({Zvpt(Cat({Mpeg4Config(176, 144, 25), Vop(0, 40)})), kEnd}),
                             Cat({NewKey(0xFD, 2, 25, 0, 88, 72, 0, Bytes(40, 2)), kEnd}),
                             Cat({HbPackets(HbElementary(), 1), kEnd})};
    uint32_t seed = 12345;
    for (const auto& s : samples) {
        for (size_t cut = 0; cut < s.size(); cut += 7)
            Parse(Bytes(s.begin(), s.begin() + long(cut)), 13);
        for (int round = 0; round < 50; ++round) {
            Bytes noisy = s;
            for (int k = 0; k < 8; ++k) {
                seed = seed * 1103515245 + 12345;
                noisy[(seed >> 8) % noisy.size()] = uint8_t(seed >> 24);
            }
            for (int type : {0, 3, 4, 5})
                Parse(noisy, 97, type);
        }
    }
}

} // namespace
