// Program streams, FLV, AVI, raw MPEG-4 and WAVE written by ffmpeg, cut into
// frames through SP_InputData and compared with ffprobe's packet list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <tuple>

#include "MediaFixture.h"
#include "SPTestUtil.h"

namespace {

struct Probe {
    std::vector<media::Packet> video, audio;
    media::StreamInfo vs, as;
};

Probe ProbeFile(const std::string& path)
{
    Probe p;
    for (const auto& k : media::Packets(path))
        (k.type == "video" ? p.video : p.audio).push_back(k);
    for (const auto& s : media::Streams(path))
        (s.type == "video" ? p.vs : p.as) = s;
    return p;
}

std::vector<FrameCopy> ParseFile(const std::vector<uint8_t>& data, size_t chunk, bool flush)
{
    int h = SP_CreateStream(0x100000);
    EXPECT_NE(h, 0);
    auto frames = FeedAll(h, data, chunk);
    if (flush) {
        auto more = FlushAll(h);
        frames.insert(frames.end(), more.begin(), more.end());
    }
    SP_Close(h);
    return frames;
}

const size_t kChunks[] = {65536, 7001, 1500};

TEST(ProgramStream, H264AndMp2FromFfmpeg)
{
    std::string path = media::Make("h264_mp2.vob",
                                   {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-bf", "2", "-pix_fmt",
                                    "yuv420p", "-bsf:v", "dump_extra=freq=keyframe", "-c:a", "mp2", "-f", "vob"},
                                   3, true);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    Probe p = ProbeFile(path);
    ASSERT_GT(p.video.size(), 10u);
    for (size_t chunk : kChunks) {
        auto frames = ParseFile(data, chunk, true);
        auto vf = OfType(frames, SP_FRAME_VIDEO);
        ASSERT_EQ(vf.size(), p.video.size()) << "chunk " << chunk;
        for (size_t i = 0; i < vf.size(); ++i) {
            const SP_FRAME_INFO& f = vf[i].info;
            ASSERT_EQ(f.nLength, p.video[i].size) << "frame " << i;
            ASSERT_EQ(f.nSubType == SP_VIDEO_I, p.video[i].key) << "frame " << i;
            EXPECT_EQ(f.nStreamType, SP_STREAM_PS);
            EXPECT_EQ(f.nEncodeType, SP_ENC_H264);
            EXPECT_EQ(f.nWidth, p.vs.width);
            EXPECT_EQ(f.nHeight, p.vs.height);
            EXPECT_EQ(f.nFrameRate, 25);
            if (p.video[i].pts >= 0) {
                EXPECT_NEAR(f.nTimeStamp, p.video[i].pts * 1000, 1.0) << "frame " << i;
            }
        }
        auto af = OfType(frames, SP_FRAME_AUDIO);
        ASSERT_FALSE(af.empty());
        long ours = 0, theirs = 0;
        for (const auto& a : af)
            ours += a.info.nLength;
        for (const auto& a : p.audio)
            theirs += a.size;
        EXPECT_EQ(ours, theirs);
        EXPECT_NEAR(af[0].info.nTimeStamp, p.audio[0].pts * 1000, 1.0);
        EXPECT_EQ(af[0].info.nEncodeType, -1); // no stream map: the codec is not named
    }
}

TEST(Flv, H264AndAacFromFfmpeg)
{
    std::string path = media::Make(
        "h264_aac.flv", {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt", "yuv420p", "-c:a", "aac"}, 3,
        true);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    Probe p = ProbeFile(path);
    ASSERT_GT(p.video.size(), 10u);
    for (size_t chunk : kChunks) {
        auto frames = ParseFile(data, chunk, false);
        auto vf = OfType(frames, SP_FRAME_VIDEO);
        std::vector<FrameCopy> af;
        for (const auto& a : OfType(frames, SP_FRAME_AUDIO))
            if (a.info.nFrameSeq != 0)
                af.push_back(a); // the configuration tag carries no number
        ASSERT_EQ(vf.size(), p.video.size());
        ASSERT_EQ(af.size(), p.audio.size());
        for (size_t i = 0; i < vf.size(); ++i) {
            const SP_FRAME_INFO& f = vf[i].info;
            ASSERT_EQ(f.nSubType == SP_VIDEO_I, p.video[i].key) << "frame " << i;
            ASSERT_EQ(vf[i].body.size() >= 5u, true);
            EXPECT_EQ(0, std::memcmp(vf[i].body.data(), "\0\0\0\1", 4));
            if (!p.video[i].key) {
                EXPECT_EQ(f.nLength, p.video[i].size) << "frame " << i;
            } else {
                EXPECT_GT(f.nLength, p.video[i].size); // parameter sets in front
            }
            EXPECT_EQ(f.nFrameSeq, int(i) + 1);
            EXPECT_EQ(f.nWidth, p.vs.width);
            EXPECT_EQ(f.nHeight, p.vs.height);
            EXPECT_EQ(f.nFrameRate, 25);
        }
        for (size_t i = 0; i < af.size(); ++i) {
            ASSERT_EQ(af[i].info.nLength, p.audio[i].size + 7) << "audio " << i;
            ASSERT_EQ(af[i].body[0], 0xFF);
            ASSERT_EQ(af[i].body[1], 0xF1);
            EXPECT_EQ(af[i].info.nSampleRate, 44100);
            EXPECT_EQ(af[i].info.nEncodeType, SP_ENC_AAC);
        }
    }
    // The caller's chunk comes back as it was given.
    std::vector<uint8_t> copy = data;
    int h = SP_CreateStream(0x100000);
    SP_InputData(h, copy.data(), int(copy.size()));
    EXPECT_EQ(copy, data);
    SP_Close(h);
}

struct AviCase {
    const char* name;
    std::vector<std::string> args;
    int encodeType;
};

class AviFromFfmpeg : public ::testing::TestWithParam<AviCase> {};

TEST_P(AviFromFfmpeg, ChunksAgreeWithProbe)
{
    const AviCase& c = GetParam();
    std::string path = media::Make(c.name, c.args, 3, true);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    Probe p = ProbeFile(path);
    ASSERT_GT(p.video.size(), 10u);
    for (size_t chunk : kChunks) {
        auto frames = ParseFile(data, chunk, false);
        auto vf = OfType(frames, SP_FRAME_VIDEO);
        auto af = OfType(frames, SP_FRAME_AUDIO);
        ASSERT_EQ(vf.size(), p.video.size()) << "chunk " << chunk;
        ASSERT_EQ(af.size(), p.audio.size()) << "chunk " << chunk;
        for (size_t i = 0; i < vf.size(); ++i) {
            const SP_FRAME_INFO& f = vf[i].info;
            ASSERT_EQ(f.nLength, p.video[i].size) << "frame " << i;
            ASSERT_EQ(f.nFrameStatus, 0) << "frame " << i;
            if (i > 0) {
                ASSERT_EQ(f.nSubType == SP_VIDEO_I, p.video[i].key) << "frame " << i;
            }
            EXPECT_EQ(f.nEncodeType, c.encodeType);
            EXPECT_EQ(f.nWidth, p.vs.width);
            EXPECT_EQ(f.nHeight, p.vs.height);
            EXPECT_EQ(f.nFrameRate, 25);
            EXPECT_EQ(f.nFrameSeq, int(i) + 1);
        }
        for (size_t i = 0; i < af.size(); ++i) {
            ASSERT_EQ(af[i].info.nLength, p.audio[i].size);
            EXPECT_EQ(af[i].info.nEncodeType, SP_ENC_PCM16);
            EXPECT_EQ(af[i].info.nSampleRate, 44100);
            EXPECT_EQ(af[i].info.nBitsPerSample, 16);
        }
    }
}

TEST_P(AviFromFfmpeg, HeaderListArrivingInPiecesSplitsAsWhole)
{
    // The header list cut at every kind of point, ending exactly at an input
    // among them: the frames are those of the file fed whole.
    const AviCase& c = GetParam();
    auto data = media::ReadFile(media::Make(c.name, c.args, 3, true));
    ASSERT_GT(data.size(), 24u);
    ASSERT_EQ(0, std::memcmp(data.data() + 12, "LIST", 4));
    const size_t hdrlEnd = 20 + (size_t(data[16]) | size_t(data[17]) << 8 | size_t(data[18]) << 16);
    ASSERT_LT(hdrlEnd, data.size());
    const auto whole = ParseFile(data, data.size(), false);
    ASSERT_GT(whole.size(), 10u);
    for (size_t first : {hdrlEnd, hdrlEnd - 1, hdrlEnd + 1, size_t(30), size_t(100)}) {
        int h = SP_CreateStream(0x100000);
        std::vector<uint8_t> head(data.begin(), data.begin() + first), rest(data.begin() + first, data.end());
        auto frames = FeedAll(h, head, head.size());
        auto more = FeedAll(h, rest, 700);
        frames.insert(frames.end(), more.begin(), more.end());
        SP_Close(h);
        ASSERT_EQ(frames.size(), whole.size()) << "first " << first;
        for (size_t i = 0; i < frames.size(); ++i) {
            ASSERT_EQ(frames[i].header, whole[i].header) << "first " << first << " frame " << i;
            ASSERT_EQ(frames[i].info.nFrameSeq, whole[i].info.nFrameSeq) << "first " << first << " frame " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ffmpeg, AviFromFfmpeg,
    ::testing::Values(AviCase{"h264_pcm.avi",
                              {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p",
                               "-bsf:v", "dump_extra=freq=keyframe", "-c:a", "pcm_s16le"},
                              2},
                      AviCase{"mpeg4_pcm.avi",
                              {"-c:v", "mpeg4", "-g", "25", "-bsf:v", "dump_extra=freq=keyframe", "-c:a", "pcm_s16le"},
                              1}),
    [](const ::testing::TestParamInfo<AviCase>& i) { return i.param.encodeType == 2 ? "H264" : "Mpeg4"; });

TEST(RawMpeg4, VopsAgreeWithProbe)
{
    std::string path = media::Make("mpeg4.m4v", {"-c:v", "mpeg4", "-g", "25", "-f", "m4v"}, 3, false);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    Probe p = ProbeFile(path);
    ASSERT_GT(p.video.size(), 10u);
    // Detection keeps the unrecognised start, so two VOP start codes that
    // arrive in different small chunks still make a raw MPEG-4 stream.
    for (size_t chunk : {size_t(65536), size_t(20000), size_t(1400), size_t(3)}) {
        auto frames = ParseFile(data, chunk, false);
        // The last VOP has no following start code and stays in the window.
        ASSERT_EQ(frames.size() + 1, p.video.size()) << "chunk " << chunk;
        for (size_t i = 0; i < frames.size(); ++i) {
            const SP_FRAME_INFO& f = frames[i].info;
            ASSERT_EQ(f.nLength, p.video[i].size) << "frame " << i;
            ASSERT_EQ(f.nSubType == SP_VIDEO_I, p.video[i].key) << "frame " << i;
            EXPECT_EQ(f.nStreamType, SP_STREAM_MPEG4);
            EXPECT_EQ(f.nWidth, p.vs.width);
            EXPECT_EQ(f.nHeight, p.vs.height);
        }
    }
}

struct WavCase {
    const char* name;
    const char* codec;
    int encodeType;
};

class WaveFromFfmpeg : public ::testing::TestWithParam<WavCase> {};

TEST_P(WaveFromFfmpeg, FramesCoverTheDataChunk)
{
    const WavCase& c = GetParam();
    std::string path = media::Make(c.name, {"-map", "1:a", "-c:a", c.codec, "-ac", "1"}, 2, true);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    // The data chunk as the file holds it.
    size_t d = 12;
    uint32_t dataLen = 0;
    int blockAlign = 0;
    while (d + 8 <= data.size()) {
        uint32_t sz = data[d + 4] | data[d + 5] << 8 | data[d + 6] << 16 | uint32_t(data[d + 7]) << 24;
        if (std::memcmp(&data[d], "fmt ", 4) == 0)
            blockAlign = data[d + 20] | data[d + 21] << 8;
        if (std::memcmp(&data[d], "data", 4) == 0) {
            dataLen = sz;
            break;
        }
        d += 8 + sz + (sz & 1);
    }
    ASSERT_GT(dataLen, 0u);
    std::vector<uint8_t> expected(data.begin() + long(d) + 8, data.begin() + long(d) + 8 + dataLen);
    const int frameSize = c.encodeType == SP_ENC_IMA_ADPCM ? blockAlign : 4096;
    for (size_t chunk : kChunks) {
        auto frames = ParseFile(data, chunk, false);
        ASSERT_FALSE(frames.empty());
        std::vector<uint8_t> got;
        for (size_t i = 0; i < frames.size(); ++i) {
            const SP_FRAME_INFO& f = frames[i].info;
            if (i + 1 < frames.size()) {
                ASSERT_EQ(f.nLength, frameSize);
            }
            EXPECT_EQ(f.nStreamType, SP_STREAM_WAVE);
            EXPECT_EQ(f.nEncodeType, c.encodeType);
            EXPECT_EQ(f.nSampleRate, 44100);
            EXPECT_EQ(f.nChannels, 1);
            EXPECT_EQ(f.nFrameSeq, int(i) + 1);
            got.insert(got.end(), frames[i].body.begin(), frames[i].body.end());
        }
        EXPECT_EQ(got, expected) << "chunk " << chunk;
    }
}

INSTANTIATE_TEST_SUITE_P(Ffmpeg, WaveFromFfmpeg,
                         ::testing::Values(WavCase{"pcm.wav", "pcm_s16le", SP_ENC_PCM16},
                                           WavCase{"ima.wav", "adpcm_ima_wav", SP_ENC_IMA_ADPCM}),
                         [](const ::testing::TestParamInfo<WavCase>& i) {
                             return i.param.encodeType == SP_ENC_PCM16 ? "Pcm" : "ImaAdpcm";
                         });

// A PCM WAVE file as its layout reads: RIFF, "fmt " (16 bytes: tag 1, one
// channel, 8000 Hz, 16000 bytes a second, alignment 2, 16 bits), "data".
std::vector<uint8_t> PcmWave(uint32_t dataLength)
{
    auto le32 = [](uint32_t v) {
        return std::vector<uint8_t>{uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    };
    std::vector<uint8_t> w = {'R', 'I', 'F', 'F'};
    for (uint8_t b : le32(36 + dataLength))
        w.push_back(b);
    const std::vector<uint8_t> fmt = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0, 1, 0, 1, 0,
                                      0x40, 0x1F, 0, 0, 0x80, 0x3E, 0, 0, 2, 0, 16, 0, 'd', 'a', 't', 'a'};
    w.insert(w.end(), fmt.begin(), fmt.end());
    for (uint8_t b : le32(dataLength))
        w.push_back(b);
    for (uint32_t i = 0; i < dataLength; ++i)
        w.push_back(uint8_t(i * 7 + i / 4096));
    return w;
}

// The first input ends inside the data chunk's header (from just after the
// format up to all 8 bytes of it): the header is waited for and every sample
// arrives in 4096-byte frames from the first byte of sound data on.
TEST(WaveStream, DataHeaderCutAtEveryByteIsWaitedFor)
{
    const std::vector<uint8_t> wave = PcmWave(3 * 4096 + 100);
    const std::vector<uint8_t> sound(wave.begin() + 44, wave.end());
    for (size_t cut = 36; cut <= 46; ++cut) {
        int h = SP_CreateStreamEx(SP_STREAM_WAVE, 0x100000);
        ASSERT_GT(h, 0);
        std::vector<uint8_t> first(wave.begin(), wave.begin() + long(cut));
        std::vector<uint8_t> rest(wave.begin() + long(cut), wave.end());
        auto frames = FeedAll(h, first, first.size());
        auto more = FeedAll(h, rest, rest.size());
        SP_Close(h);
        frames.insert(frames.end(), more.begin(), more.end());
        std::vector<int> lengths;
        std::vector<uint8_t> got;
        for (const auto& f : frames) {
            lengths.push_back(f.info.nLength);
            got.insert(got.end(), f.body.begin(), f.body.end());
        }
        EXPECT_EQ(lengths, (std::vector<int>{4096, 4096, 4096, 100})) << "cut " << cut;
        EXPECT_EQ(got, sound) << "cut " << cut;
    }
}

// AVI chunks whose declared size does not end on a chunk: each frame's end is
// only found at the next chunk, which may come in a later input.
TEST(AviChunks, FramesAreNumberedAlikeHoweverTheInputIsCut)
{
    std::vector<uint8_t> data;
    auto chunk = [&data](const char* code, uint32_t size, size_t filler) {
        data.insert(data.end(), code, code + 4);
        for (int i = 0; i < 4; ++i)
            data.push_back(uint8_t(size >> (8 * i)));
        data.insert(data.end(), filler, 0x55);
    };
    chunk("00dc", 16, 900);
    chunk("01wb", 16, 700);
    chunk("00dc", 16, 1100);
    chunk("00dc", 16, 16);
    chunk("01wb", 16, 16);
    chunk("00dc", 16, 16);
    // Bytes before the first chunk are searched through once, however the input is cut:
    // the first chunk's code is found also when it arrives split over inputs.
    std::vector<uint8_t> junk(2001, 0x7E);
    data.insert(data.begin(), junk.begin(), junk.end());
    for (size_t cut : {size_t(1), size_t(3), size_t(97), size_t(500), data.size()}) {
        int h = SP_CreateStreamEx(SP_STREAM_AVI, 0x100000);
        const std::vector<FrameCopy> frames = FeedAll(h, data, cut);
        SP_Close(h);
        std::vector<std::pair<int, int>> seen;
        for (size_t i = 0; i < frames.size() && i < 5; ++i)
            seen.emplace_back(frames[i].info.nType, frames[i].info.nFrameSeq);
        const std::vector<std::pair<int, int>> expected = {
            {SP_FRAME_VIDEO, 1}, {SP_FRAME_AUDIO, 1}, {SP_FRAME_VIDEO, 2}, {SP_FRAME_VIDEO, 3}, {SP_FRAME_AUDIO, 2}};
        EXPECT_EQ(expected, seen) << "cut " << cut;
    }
}

// A stream that starts with its H.264 header list: the first video chunk makes
// the elementary parser, so it has no picture type; the next ones are typed.
// Chunks whose declared size falls short wait for the next chunk's code, and
// however the input is cut each is typed as in one piece.
TEST(AviChunks, VideoAfterTheHeaderListIsTypedAlikeHoweverTheInputIsCut)
{
    auto le32 = [](std::vector<uint8_t>& d, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            d.push_back(uint8_t(v >> (8 * i)));
    };
    auto chunk = [&le32](std::vector<uint8_t>& d, const char* code, uint32_t size, const std::vector<uint8_t>& body) {
        d.insert(d.end(), code, code + 4);
        le32(d, size);
        d.insert(d.end(), body.begin(), body.end());
    };
    std::vector<uint8_t> avih(56, 0), strh(56, 0), strf(40, 0);
    avih[32] = 0x40, avih[33] = 0x01, avih[36] = 0xF0;  // 320 x 240
    std::memcpy(strh.data(), "vidsH264", 8);
    strh[20] = 1, strh[24] = 25;  // 25 / 1 frames a second
    std::vector<uint8_t> strl = {'s', 't', 'r', 'l'};
    chunk(strl, "strh", 56, strh);
    chunk(strl, "strf", 40, strf);
    std::vector<uint8_t> hdrl = {'h', 'd', 'r', 'l'};
    chunk(hdrl, "avih", 56, avih);
    chunk(hdrl, "LIST", uint32_t(strl.size()), strl);
    std::vector<uint8_t> data = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '};
    chunk(data, "LIST", uint32_t(hdrl.size()), hdrl);
    auto slice = [](uint8_t nal, size_t filler) {
        std::vector<uint8_t> b = {0, 0, 0, 1, nal};
        b.insert(b.end(), filler, 0x22);
        return b;
    };
    chunk(data, "00dc", 16, slice(0x41, 300));  // P slice, declared 16 bytes
    chunk(data, "00dc", 16, slice(0x67, 200));  // key frame (SPS), declared 16 bytes
    chunk(data, "00dc", 105, slice(0x41, 100));
    chunk(data, "00dc", 205, slice(0x67, 200));
    chunk(data, "00dc", 105, slice(0x41, 100));

    struct Seen {
        int type, subType, encodeType, seq, width, rate;
        bool operator==(const Seen& o) const
        {
            return std::tie(type, subType, encodeType, seq, width, rate) ==
                   std::tie(o.type, o.subType, o.encodeType, o.seq, o.width, o.rate);
        }
    };
    const std::vector<Seen> expected = {
        {SP_FRAME_VIDEO, 0, SP_ENC_H264_FAMILY, 1, 320, 25}, {SP_FRAME_VIDEO, 0, SP_ENC_H264_FAMILY, 2, 320, 25},
        {SP_FRAME_VIDEO, 1, SP_ENC_H264_FAMILY, 3, 320, 25}, {SP_FRAME_VIDEO, 0, SP_ENC_H264_FAMILY, 4, 320, 25}};
    for (size_t cut : {size_t(1), size_t(7), size_t(64), size_t(333), data.size()}) {
        int h = SP_CreateStreamEx(SP_STREAM_AVI, 0x100000);
        const std::vector<FrameCopy> frames = FeedAll(h, data, cut);
        SP_Close(h);
        std::vector<Seen> seen;
        for (const FrameCopy& f : frames)
            seen.push_back({f.info.nType, f.info.nSubType, f.info.nEncodeType, f.info.nFrameSeq, f.info.nWidth,
                            f.info.nFrameRate});
        EXPECT_TRUE(expected == seen) << "cut " << cut << ": " << seen.size() << " frames";
        for (size_t i = 0; i < seen.size() && i < expected.size(); ++i)
            EXPECT_EQ(expected[i].subType, seen[i].subType) << "cut " << cut << ", frame " << i;
    }
}

} // namespace
