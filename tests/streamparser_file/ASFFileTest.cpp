#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "FileTestMedia.h"
#include "streamparser/ASFFile.h"

using namespace filetest;

namespace {

int ParseWith(CASFFile& parser, const std::string& path, CollectingSink& sink)
{
    CSPFilePtr file = CreateFileManipulate(path.c_str(), 0);
    return parser.ParseFile(file, &sink);
}

const char kH264Args[] =
    "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=duration=3:sample_rate=8000 "
    "-c:v libx264 -g 25 -bf 0 -pix_fmt yuv420p -c:a pcm_alaw";

void ExpectVideoAgrees(const std::vector<ProbePacket>& pv, const std::vector<IndexedFrame>& video, int code,
                       int keyExtra)
{
    ASSERT_EQ(pv.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        const SP_FRAME_INFO& f = video[i].info;
        EXPECT_EQ(pv[i].key, f.nSubType == 0);
        EXPECT_EQ(pv[i].size + (f.nSubType == 0 ? keyExtra : 0), f.nFrameLength);
        EXPECT_EQ(code, f.nEncodeType);
        EXPECT_EQ(9, f.nStreamType);
        EXPECT_EQ(320, f.nWidth);
        EXPECT_EQ(240, f.nHeight);
        EXPECT_EQ(25, f.nFrameRate);
        EXPECT_EQ(static_cast<int>(i + 1), f.nFrameSeq);
        EXPECT_EQ(static_cast<size_t>(f.nFrameLength), video[i].bytes.size());
    }
}

} // namespace

TEST(ASFFile, H264AndALawAgreeWithFfprobe)
{
    const std::string path = MakeMedia("h264.asf", kH264Args);
    const auto packets = Probe(path);
    CASFFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    const auto video = sink.OfType(1);
    ExpectVideoAgrees(ProbeOf(packets, 'v'), video, 4, 0);
    // The payloads as stored: an Annex B stream.
    EXPECT_EQ(0, std::memcmp(video[0].bytes.data(), "\0\0\1", 3));

    // Audio payloads are indexed one by one; together they are ffprobe's audio.
    int64_t want = 0, got = 0;
    for (const auto& p : ProbeOf(packets, 'a'))
        want += p.size;
    for (const auto& f : sink.OfType(2)) {
        got += f.info.nFrameLength;
        EXPECT_EQ(14, f.info.nEncodeType);
        EXPECT_EQ(8000, f.info.nSampleRate);
        EXPECT_EQ(1, f.info.nChannels);
        EXPECT_EQ(8, f.info.nBitsPerSample);
    }
    EXPECT_EQ(want, got);
    EXPECT_EQ(0u, sink.OfType(0).size());

    const auto audio = sink.OfType(2);
    for (const IndexedFrame* e : {&video[0], &video[5], &audio[1]}) {
        SP_INDEX_INFO rec = e->index;
        SP_FRAME_INFO info = e->info;
        info.pHeader = info.pContent = nullptr;
        ASSERT_EQ(0, parser.GetFrameData(&rec, &info));
        ASSERT_NE(nullptr, info.pHeader);
        EXPECT_EQ(e->bytes, std::vector<uint8_t>(info.pHeader, info.pHeader + info.nFrameLength));
    }
    int percent = 0;
    EXPECT_EQ(0, parser.GetProgress(&percent));
    EXPECT_EQ(100, percent);
}

TEST(ASFFile, Mpeg4KeyFramesGetTheCodecData)
{
    const std::string path = MakeMedia("mpeg4.asf",
        "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v mpeg4 -vtag M4S2 -g 25");
    CASFFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    const auto video = sink.OfType(1);
    ASSERT_FALSE(video.empty());
    const auto pv = ProbeOf(Probe(path), 'v');
    ASSERT_EQ(pv.size(), video.size());
    // Key frames that do not start with a configuration header get it in front.
    const int extra = video[pv.size() > 25 ? 25 : 0].info.nFrameLength - pv[pv.size() > 25 ? 25 : 0].size;
    EXPECT_GE(extra, 0);
    for (size_t i = 0; i < video.size(); ++i) {
        EXPECT_EQ(1, video[i].info.nEncodeType);
        EXPECT_EQ(pv[i].key, video[i].info.nSubType == 0) << i;
        if (video[i].info.nSubType == 1)
            EXPECT_EQ(pv[i].size, video[i].info.nFrameLength) << i;
        else
            EXPECT_EQ(0, std::memcmp(video[i].bytes.data(), "\0\0\1", 3)) << i;
    }
}

TEST(ASFFile, PacketPayloadsFromHandWrittenBytes)
{
    // Single payload: no error correction; length-type flags 0x08 (padding
    // length in one byte); property flags 0x5D (replicated length 1 byte,
    // offset 4 bytes, media object 1 byte); padding 2, send time, duration;
    // then stream 0x81 (key frame, stream 1), object 7, offset 0, replicated
    // length 8 (object size 5, presentation time 1000) and 5 payload bytes.
    const std::vector<uint8_t> single = {
        0x08, 0x5D, 0x02, 0, 0, 0, 0, 0, 0,
        0x81, 0x07, 0, 0, 0, 0, 0x08, 5, 0, 0, 0, 0xE8, 0x03, 0, 0,
        1, 2, 3, 4, 5, 0, 0};
    std::vector<AsfPayload> out;
    ASSERT_TRUE(ParseAsfPacket(single.data(), static_cast<uint32_t>(single.size()), 1000, out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(1, out[0].streamNumber);
    EXPECT_TRUE(out[0].keyFrame);
    EXPECT_EQ(7u, out[0].mediaObject);
    EXPECT_EQ(1000u, out[0].presentationTime);
    EXPECT_EQ(5u, out[0].length);
    EXPECT_EQ(1000 + 24, out[0].offset);

    // Multiple payloads with an error-correction prefix (0x82: two bytes), the
    // payload count 2 and word lengths (flags 0x82), the second one compressed.
    const std::vector<uint8_t> multiple = {
        0x82, 0, 0, 0x09, 0x5D, 0x00, 0, 0, 0, 0, 0, 0, 0x82,
        0x02, 0x03, 0, 0, 0, 0, 0x08, 3, 0, 0, 0, 0x10, 0, 0, 0, 3, 0, 9, 9, 9,
        0x02, 0x04, 0, 0, 0, 0, 0x01, 0, 0};
    out.clear();
    ASSERT_TRUE(ParseAsfPacket(multiple.data(), static_cast<uint32_t>(multiple.size()), 0, out));
    ASSERT_EQ(1u, out.size());
    EXPECT_EQ(2, out[0].streamNumber);
    EXPECT_FALSE(out[0].keyFrame);
    EXPECT_EQ(3u, out[0].length);
    EXPECT_EQ(30, out[0].offset);

    // A payload length past the packet is refused.
    std::vector<uint8_t> bad = multiple;
    bad[28] = 0xFF;
    out.clear();
    EXPECT_FALSE(ParseAsfPacket(bad.data(), static_cast<uint32_t>(bad.size()), 0, out));
    EXPECT_TRUE(out.empty());
}

TEST(ASFFile, TruncatedCorruptAndForeignFilesFailCleanly)
{
    const std::vector<uint8_t> whole = ReadFile(MakeMedia("h264.asf", kH264Args));
    for (size_t cut : {whole.size() - 100, whole.size() / 2, size_t(3000), size_t(40)}) {
        SCOPED_TRACE(cut);
        CASFFile parser;
        CollectingSink sink;
        const int r = ParseWith(parser, WriteFile("cut.asf", std::vector<uint8_t>(whole.begin(), whole.begin() + cut)), sink);
        EXPECT_TRUE(r == 0 || r == 9) << r;
        for (const IndexedFrame& f : sink.frames)
            EXPECT_LE(f.index.nFrameOffset + f.info.nLength, static_cast<int64_t>(cut));
    }
    std::mt19937 rng(3);
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> bad = whole;
        for (int k = 0; k < 10; ++k)
            bad[rng() % 12000] = static_cast<uint8_t>(rng());
        CASFFile parser;
        CollectingSink sink;
        const int r = ParseWith(parser, WriteFile("bad.asf", bad), sink);
        EXPECT_TRUE(r == 0 || r == 9) << r;
        for (const IndexedFrame& f : sink.frames) {
            SP_INDEX_INFO rec = f.index;
            SP_FRAME_INFO info = f.info;
            parser.GetFrameData(&rec, &info);
        }
    }
    CASFFile parser;
    CollectingSink sink;
    EXPECT_EQ(9, ParseWith(parser, WriteFile("noise.asf", std::vector<uint8_t>(4000, 0x20)), sink));
    EXPECT_EQ(6, parser.ParseFile(CSPFilePtr(), &sink));
}
