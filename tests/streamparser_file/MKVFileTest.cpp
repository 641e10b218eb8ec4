#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>

#include "FileTestMedia.h"
#include "streamparser/MKVFile.h"

using namespace filetest;

namespace {

const char kH264Args[] =
    "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
    "-c:v libx264 -g 25 -pix_fmt yuv420p -c:a aac -b:a 64k";

int ParseWith(CMKVFile& parser, const std::string& path, CollectingSink& sink)
{
    CSPFilePtr file = CreateFileManipulate(path.c_str(), 0);
    return parser.ParseFile(file, &sink);
}

int AdtsLength(const std::vector<uint8_t>& b)
{
    return (b[3] & 3) << 11 | b[4] << 3 | b[5] >> 5;
}

} // namespace

TEST(MKVFile, H264AndAacAgreeWithFfprobe)
{
    const std::string path = MakeMedia("h264_aac.mkv", kH264Args);
    const auto packets = Probe(path);
    CMKVFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));

    const auto pv = ProbeOf(packets, 'v');
    const auto video = sink.OfType(1);
    ASSERT_EQ(pv.size(), video.size());
    int keyExtra = -1;
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        const SP_FRAME_INFO& f = video[i].info;
        EXPECT_EQ(static_cast<int>(i + 1), f.nFrameSeq);
        EXPECT_EQ(pv[i].key, f.nSubType == 0);
        EXPECT_EQ(4, f.nEncodeType);
        EXPECT_EQ(19, f.nStreamType);
        EXPECT_EQ(25, f.nFrameRate);
        EXPECT_EQ(320, f.nWidth);
        EXPECT_EQ(240, f.nHeight);
        EXPECT_GT(video[i].index.nFrameOffset, pv[i].pos);
        EXPECT_LT(video[i].index.nFrameOffset, pv[i].pos + 16);
        ASSERT_EQ(static_cast<size_t>(f.nFrameLength), video[i].bytes.size());
        EXPECT_EQ(0, std::memcmp(video[i].bytes.data(), "\0\0\0\1", 4));
        if (f.nSubType == 0) {
            // Key frames come with the sequence and picture parameter sets in front.
            EXPECT_EQ(0x67, video[i].bytes[4] & 0x7F);
            const int extra = f.nFrameLength - pv[i].size;
            if (keyExtra < 0)
                keyExtra = extra;
            EXPECT_EQ(keyExtra, extra);
            EXPECT_GT(extra, 8);
        } else {
            EXPECT_EQ(pv[i].size, f.nFrameLength);
        }
    }

    const auto pa = ProbeOf(packets, 'a');
    const auto audio = sink.OfType(2);
    ASSERT_EQ(pa.size(), audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(static_cast<int>(i + 1), audio[i].info.nFrameSeq);
        EXPECT_EQ(26, audio[i].info.nEncodeType);
        EXPECT_EQ(44100, audio[i].info.nSampleRate);
        EXPECT_EQ(1, audio[i].info.nChannels);
        EXPECT_EQ(pa[i].size + 7, audio[i].info.nFrameLength);
        EXPECT_EQ(nullptr, audio[i].info.pHeader);
    }

    // Frames read back: video as indexed, audio behind an ADTS header.
    for (const IndexedFrame* e : {&video[0], &video[1], &audio[0], &audio.back()}) {
        SP_INDEX_INFO rec = e->index;
        SP_FRAME_INFO info = e->info;
        info.pHeader = info.pContent = nullptr;
        ASSERT_EQ(0, parser.GetFrameData(&rec, &info));
        ASSERT_NE(nullptr, info.pHeader);
        const std::vector<uint8_t> got(info.pHeader, info.pHeader + e->info.nFrameLength);
        if (e->info.nType == 1) {
            EXPECT_EQ(e->bytes, got);
        } else {
            EXPECT_EQ(0xFF, got[0]);
            EXPECT_EQ(0xF1, got[1]);
            EXPECT_EQ(e->info.nFrameLength, AdtsLength(got));
        }
    }
    SP_INDEX_INFO unknown = video[0].index;
    unknown.nFrameOffset = 1;
    SP_FRAME_INFO untouched;
    std::memset(&untouched, 0x5A, sizeof(untouched));
    SP_FRAME_INFO copy = untouched;
    EXPECT_EQ(0, parser.GetFrameData(&unknown, &copy));
    EXPECT_EQ(0, std::memcmp(&copy, &untouched, sizeof(copy)));

    int percent = 0;
    EXPECT_EQ(0, parser.GetProgress(&percent));
    EXPECT_EQ(100, percent);
}

TEST(MKVFile, Mpeg4AndALawAgreeWithFfprobe)
{
    const std::string path =
        MakeMedia("mpeg4_alaw.mkv",
                  "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -f lavfi -i sine=duration=2:sample_rate=8000 "
                  "-c:v mpeg4 -g 25 -c:a pcm_alaw");
    const auto packets = Probe(path);
    CMKVFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    const auto pv = ProbeOf(packets, 'v');
    const auto video = sink.OfType(1);
    ASSERT_EQ(pv.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(1, video[i].info.nEncodeType);
        EXPECT_EQ(pv[i].key, video[i].info.nSubType == 0);
        if (video[i].info.nSubType == 1)
            EXPECT_EQ(pv[i].size, video[i].info.nFrameLength);
        else
            EXPECT_GT(video[i].info.nFrameLength, pv[i].size); // configuration in front
    }
    const auto pa = ProbeOf(packets, 'a');
    const auto audio = sink.OfType(2);
    ASSERT_EQ(pa.size(), audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        EXPECT_EQ(14, audio[i].info.nEncodeType);
        EXPECT_EQ(pa[i].size, audio[i].info.nFrameLength);
        EXPECT_EQ(8000, audio[i].info.nSampleRate);
    }
}

TEST(MKVFile, H265FramesAreIndexedWithoutData)
{
    const std::string path = MakeMedia(
        "h265.mkv", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v libx265 -x265-params log-level=error "
                    "-g 25 -pix_fmt yuv420p");
    const auto pv = ProbeOf(Probe(path), 'v');
    CMKVFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    const auto video = sink.OfType(1);
    ASSERT_EQ(pv.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        EXPECT_EQ(0, video[i].info.nEncodeType);
        EXPECT_EQ(0, video[i].info.nFrameLength);
        EXPECT_GT(video[i].index.nFrameOffset, pv[i].pos);
    }
}

TEST(MKVBlocks, Lacing)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> header; // track, time code, flags, lace header
        int64_t blockSize;
        std::vector<int32_t> sizes;
    };
    // EBML lacing: 3 frames; the first size 100 (two-byte form), then -2 as a
    // signed one-byte difference (bias 63); the last frame takes the rest.
    const std::vector<Case> cases = {
        {"none", {0x81, 0, 0, 0x80}, 104, {100}},
        {"ebml", {0x81, 0, 0, 0x86, 2, 0x40, 100, 0x80 | 61}, 8 + 100 + 98 + 103, {100, 98, 103}},
        {"fixed", {0x81, 0, 0, 0x84, 3}, 405, {100, 100, 100, 100}},
        {"xiph", {0x81, 0, 0, 0x82, 2, 255, 45, 10}, 8 + 300 + 10 + 7, {300, 10, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> block(c.header);
        block.resize(static_cast<size_t>(c.blockSize), 0xEE);
        std::vector<MKVBlockEntry> out;
        ASSERT_TRUE(SplitBlock(block.data(), c.blockSize, out, 1000));
        ASSERT_EQ(c.sizes.size(), out.size());
        int64_t pos = 1000 + static_cast<int64_t>(c.header.size());
        for (size_t i = 0; i < out.size(); ++i) {
            EXPECT_EQ(1, out[i].trackNumber);
            EXPECT_EQ(c.sizes[i], out[i].size);
            EXPECT_EQ(pos, out[i].position);
            pos += out[i].size;
        }
    }
    // Lace sizes past the block are refused.
    const std::vector<uint8_t> bad = {0x81, 0, 0, 0x82, 2, 255, 255, 255, 10};
    std::vector<MKVBlockEntry> out;
    EXPECT_FALSE(SplitBlock(bad.data(), static_cast<int64_t>(bad.size()), out, 0));
    const std::vector<uint8_t> shortBlock = {0x81, 0};
    EXPECT_FALSE(SplitBlock(shortBlock.data(), 2, out, 0));
    const std::vector<uint8_t> zeroTrack = {0x00, 0, 0, 0};
    EXPECT_FALSE(SplitBlock(zeroTrack.data(), 4, out, 0));
}

TEST(MKVBlocks, CodecIdsAndHeads)
{
    struct Case {
        std::string id;
        int code;
    };
    const Case cases[] = {
        {"V_MPEG4/ISO/AVC", 4},  {"V_MPEG4/ISO/AVCX", 0},
        {"V_MPEG4", 4},          {"V_MPEG4/ISO/ASP", 1},
        {"A_AAC/MPEG4/LC", 26},  {"A_MPEG/L3", 33},
        {"A_MS/ACM", 14},        {"A_PCM/INT/LIT", 7},
        {"V_MPEGH/ISO/HEVC", 0}, {"A_AA", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.code,
                  MkvCodecEncodeType(reinterpret_cast<const uint8_t*>(c.id.data()), static_cast<int>(c.id.size())))
            << c.id;
    const uint8_t ebml[] = {0x1A, 0x45, 0xDF, 0xA3, 0x42, 0x86, 0};
    EbmlHead h;
    ASSERT_TRUE(ReadEbmlHead(ebml, sizeof(ebml), h));
    EXPECT_EQ(0x1A45DFA3u, h.id);
    EXPECT_EQ(4, h.idLength);
    EXPECT_EQ(2, h.sizeLength);
    EXPECT_EQ(0x286u, h.size);
    const uint8_t zeroId[] = {0x00, 0x81};
    EXPECT_FALSE(ReadEbmlHead(zeroId, 2, h));
    const uint8_t zeroSize[] = {0xA3, 0x00};
    EXPECT_FALSE(ReadEbmlHead(zeroSize, 2, h));
    const uint8_t cut[] = {0x1A, 0x45};
    EXPECT_FALSE(ReadEbmlHead(cut, 2, h));

    CMKVFile::AacConfig aac;
    aac.freqIndex = 4;
    aac.channels = 2;
    uint8_t adts[7];
    CMKVFile::MakeAdtsHeader(aac, 100, adts);
    EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xF1, 0x50, 0x80, 0x0D, 0x7F, 0xFC}), std::vector<uint8_t>(adts, adts + 7));
}

TEST(MKVFile, TruncatedCorruptAndForeignFilesFailCleanly)
{
    const std::vector<uint8_t> whole = ReadFile(MakeMedia("h264_aac.mkv", kH264Args));
    for (size_t cut : {whole.size() - 1, whole.size() / 2, size_t(700), size_t(50), size_t(3)}) {
        SCOPED_TRACE(cut);
        const std::string path = WriteFile("cut.mkv", std::vector<uint8_t>(whole.begin(), whole.begin() + cut));
        CMKVFile parser;
        CollectingSink sink;
        EXPECT_EQ(-1, ParseWith(parser, path, sink));
    }
    std::mt19937 rng(11);
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> bad = whole;
        for (int k = 0; k < 10; ++k)
            bad[rng() % 6000] = static_cast<uint8_t>(rng());
        const std::string path = WriteFile("bad.mkv", bad);
        CMKVFile parser;
        CollectingSink sink;
        const int r = ParseWith(parser, path, sink);
        EXPECT_TRUE(r == 0 || r == -1) << r;
        for (const IndexedFrame& f : sink.frames) {
            SP_INDEX_INFO rec = f.index;
            SP_FRAME_INFO info = f.info;
            parser.GetFrameData(&rec, &info);
        }
    }
    CMKVFile parser;
    CollectingSink sink;
    EXPECT_EQ(-1, ParseWith(parser, WriteFile("noise.mkv", std::vector<uint8_t>(3000, 0x42)), sink));
    CMKVFile stopped;
    stopped.Stop();
    EXPECT_EQ(-1, ParseWith(stopped, MakeMedia("h264_aac.mkv", kH264Args), sink));
    EXPECT_EQ(6, stopped.ParseFile(CSPFilePtr(), &sink));
}

namespace {

using Bytes = std::vector<uint8_t>;

Bytes El(uint32_t id, const Bytes& payload)
{
    Bytes out;
    for (int shift = id > 0xFFFFFF ? 24 : id > 0xFFFF ? 16 : id > 0xFF ? 8 : 0; shift >= 0; shift -= 8)
        out.push_back(static_cast<uint8_t>(id >> shift));
    const uint32_t n = static_cast<uint32_t>(payload.size());
    out.push_back(static_cast<uint8_t>(0x10 | n >> 24)); // four-byte size field
    out.push_back(static_cast<uint8_t>(n >> 16));
    out.push_back(static_cast<uint8_t>(n >> 8));
    out.push_back(static_cast<uint8_t>(n));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}
Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes out;
    for (const Bytes& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}
Bytes Text(const char* t)
{
    return Bytes(t, t + std::strlen(t));
}

} // namespace

TEST(MKVFile, HandWrittenSegment)
{
    const Bytes sps = {0x67, 0x42, 0x00, 0x0A}, pps = {0x68, 0xCE};
    const Bytes avcC = Cat({{1, 0x42, 0, 0x0A, 0xFF, 0xE1, 0, 4}, sps, {1, 0, 2}, pps});
    const Bytes float192k = {0x48, 0x3B, 0x80, 0x00}; // 192000.0 as a 4-byte float
    const Bytes tracks = El(
        0x1654AE6B, Cat({
                        El(0xAE, Cat({El(0xD7, {1}), El(0x83, {1}), El(0x86, Text("V_MPEG4/ISO/AVC")), El(0x63A2, avcC),
                                      El(0xE0, Cat({El(0xB0, {0, 176}), El(0xBA, {0, 144})}))})),
                        El(0xAE, Cat({El(0xD7, {2}), El(0x83, {2}), El(0x86, Text("A_AAC")), El(0x63A2, {0x14, 0x90}),
                                      El(0xE1, Cat({El(0xB5, float192k), El(0x9F, {2})}))})),
                        El(0xAE, Cat({El(0xD7, {3}), El(0x83, {2}), El(0x86, Text("A_MS/ACM")),
                                      El(0xE1, Cat({El(0xB5, float192k), El(0x9F, {1}), El(0x6264, {8})}))})),
                    }));
    const Bytes idr = {0, 0, 0, 3, 0x65, 0x88, 0x84};
    const Bytes p = {0, 0, 0, 2, 0x41, 0x9A};
    Bytes aac(30, 0xAA);
    const Bytes alaw(16, 0xD5);
    // SimpleBlock of track 2 with EBML lacing: 3 frames of 10, 8 and 12 bytes.
    const Bytes laced = Cat({{0x82, 0, 0, 0x86, 2, 0x40, 10, 0x80 | 61}, aac});
    const Bytes cluster = El(0x1F43B675, Cat({
                                             El(0xE7, {0}),
                                             El(0xA3, Cat({{0x81, 0, 0, 0x80}, idr})),
                                             El(0xA3, laced),
                                             // One block per BlockGroup: a second Block is not read.
                                             El(0xA0, Cat({El(0xA1, Cat({{0x81, 0, 40, 0}, p})),
                                                           El(0xA1, Cat({{0x81, 0, 41, 0}, p}))})),
                                             El(0xA3, Cat({{0x83, 0, 80, 0x80}, alaw})),
                                             El(0xA3, Cat({{0x85, 0, 90, 0x80}, {1, 2, 3}})),
                                         }));
    // The SeekHead points behind a Void element that the walk must not visit.
    const Bytes junk = El(0xEC, Bytes(9, 0));
    Bytes seekHead;
    for (int pass = 0; pass < 2; ++pass) {
        const uint32_t tracksAt = static_cast<uint32_t>(seekHead.size() + junk.size());
        seekHead = El(0x114D9B74, El(0x4DBB, Cat({El(0x53AB, {0x16, 0x54, 0xAE, 0x6B}),
                                                  El(0x53AC, {uint8_t(tracksAt >> 24), uint8_t(tracksAt >> 16),
                                                              uint8_t(tracksAt >> 8), uint8_t(tracksAt)})})));
    }
    const Bytes segmentData = Cat({seekHead, junk, tracks, cluster});
    const Bytes file = Cat({El(0x1A45DFA3, El(0x4282, Text("matroska"))), El(0x18538067, segmentData)});
    const std::string path = WriteFile("hand.mkv", file);

    CMKVFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ASSERT_EQ(7u, sink.frames.size());
    const int64_t clusterPayload = static_cast<int64_t>(file.size() - cluster.size()) + 8;
    const auto& f = sink.frames;
    // The key frame: sequence header in front, start codes for the lengths.
    EXPECT_EQ(1, f[0].info.nType);
    EXPECT_EQ(0, f[0].info.nSubType);
    EXPECT_EQ(4, f[0].info.nEncodeType);
    EXPECT_EQ(19, f[0].info.nStreamType);
    EXPECT_EQ(176, f[0].info.nWidth);
    EXPECT_EQ(144, f[0].info.nHeight);
    // Behind the Timecode (6 bytes), the SimpleBlock's ID and size (5) and its header (4).
    EXPECT_EQ(clusterPayload + 6 + 5 + 4, f[0].index.nFrameOffset);
    EXPECT_EQ(Cat({{0, 0, 0, 1}, sps, {0, 0, 0, 1}, pps, {0, 0, 0, 1, 0x65, 0x88, 0x84}}), f[0].bytes);
    // Three laced AAC frames at 12000 Hz (sampling index 9), with room for an ADTS header.
    const int sizes[3] = {10, 8, 12};
    int64_t at = clusterPayload + 6 + 5 + 4 + static_cast<int64_t>(idr.size()) + 5 + 8;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(2, f[1 + i].info.nType);
        EXPECT_EQ(26, f[1 + i].info.nEncodeType);
        EXPECT_EQ(12000, f[1 + i].info.nSampleRate);
        EXPECT_EQ(2, f[1 + i].info.nChannels);
        EXPECT_EQ(i + 1, f[1 + i].info.nFrameSeq);
        EXPECT_EQ(sizes[i] + 7, f[1 + i].info.nFrameLength);
        EXPECT_EQ(at, f[1 + i].index.nFrameOffset);
        at += sizes[i];
    }
    EXPECT_EQ(1, f[4].info.nSubType);
    EXPECT_EQ(2, f[4].info.nFrameSeq);
    EXPECT_EQ(Bytes({0, 0, 0, 1, 0x41, 0x9A}), f[4].bytes);
    // A rate above 96000 falls back to 8000; A_MS/ACM frames keep their size.
    EXPECT_EQ(14, f[5].info.nEncodeType);
    EXPECT_EQ(8000, f[5].info.nSampleRate);
    EXPECT_EQ(8, f[5].info.nBitsPerSample);
    EXPECT_EQ(16, f[5].info.nFrameLength);
    // A block of a track without a TrackEntry.
    EXPECT_EQ(0, f[6].info.nType);
    EXPECT_EQ(0, f[6].info.nEncodeType);

    // The AAC frame read back behind its ADTS header: profile 1, index 9, 2 channels, 17 bytes.
    SP_INDEX_INFO rec = f[1].index;
    SP_FRAME_INFO info = f[1].info;
    ASSERT_EQ(0, parser.GetFrameData(&rec, &info));
    ASSERT_NE(nullptr, info.pHeader);
    EXPECT_EQ(Bytes({0xFF, 0xF1, 0x64, 0x80, 0x02, 0x3F, 0xFC}), Bytes(info.pHeader, info.pHeader + 7));
    EXPECT_EQ(0xAA, info.pHeader[7]);
    rec = f[0].index;
    info = f[0].info;
    ASSERT_EQ(0, parser.GetFrameData(&rec, &info));
    EXPECT_EQ(f[0].bytes, Bytes(info.pHeader, info.pHeader + info.nFrameLength));
}
