#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "FileTestMedia.h"
#include "streamparser/AviFile.h"

using namespace filetest;

namespace {

int ParseWith(CAviFile& parser, const std::string& path, CollectingSink& sink)
{
    CSPFilePtr file = CreateFileManipulate(path.c_str(), 0);
    return parser.ParseFile(file, &sink);
}

uint32_t Le32(const uint8_t* p)
{
    return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24;
}
void PutLe32(uint8_t* p, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = static_cast<uint8_t>(v >> (8 * i));
}
size_t Find(const std::vector<uint8_t>& b, const char* tag, size_t from = 0)
{
    for (size_t i = from; i + 4 <= b.size(); ++i)
        if (std::memcmp(&b[i], tag, 4) == 0)
            return i;
    return std::string::npos;
}

void ExpectAgrees(const std::vector<ProbePacket>& packets, const CollectingSink& sink, int videoCode,
                  bool keysFromIndex)
{
    const auto pv = ProbeOf(packets, 'v');
    const auto video = sink.OfType(1);
    ASSERT_EQ(pv.size(), video.size());
    for (size_t i = 0; i < video.size(); ++i) {
        SCOPED_TRACE(i);
        const SP_FRAME_INFO& f = video[i].info;
        EXPECT_EQ(pv[i].pos, video[i].index.nContentOffset); // ffprobe gives the data position
        EXPECT_EQ(video[i].index.nFrameOffset + 8, video[i].index.nContentOffset);
        EXPECT_EQ(pv[i].size, f.nLength);
        EXPECT_EQ(pv[i].size + 8, f.nFrameLength);
        if (keysFromIndex || pv[i].key) {
            EXPECT_EQ(pv[i].key, f.nSubType == 0);
        }
        EXPECT_EQ(videoCode, f.nEncodeType);
        EXPECT_EQ(14, f.nStreamType);
        EXPECT_EQ(25, f.nFrameRate);
        EXPECT_EQ(320, f.nWidth);
        EXPECT_EQ(240, f.nHeight);
        EXPECT_EQ(static_cast<int>(i + 1), f.nFrameSeq);
        ASSERT_EQ(static_cast<size_t>(f.nFrameLength), video[i].bytes.size());
        EXPECT_EQ(f.nLength, static_cast<int>(Le32(&video[i].bytes[4])));
    }
    const auto pa = ProbeOf(packets, 'a');
    const auto audio = sink.OfType(2);
    ASSERT_EQ(pa.size(), audio.size());
    for (size_t i = 0; i < audio.size(); ++i) {
        EXPECT_EQ(pa[i].pos, audio[i].index.nContentOffset);
        EXPECT_EQ(pa[i].size, audio[i].info.nLength);
        EXPECT_EQ(8000, audio[i].info.nSampleRate);
        EXPECT_EQ(1, audio[i].info.nChannels);
    }
}

const char kH264Args[] =
    "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=duration=3:sample_rate=8000 "
    "-c:v libx264 -g 25 -bf 0 -pix_fmt yuv420p -c:a pcm_alaw";

} // namespace

TEST(AviFile, H264FromIdx1AgreesWithFfprobe)
{
    const std::string path = MakeMedia("h264.avi", kH264Args);
    CAviFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ExpectAgrees(Probe(path), sink, 2, true);
    int percent = 0;
    EXPECT_EQ(0, parser.GetProgress(&percent));
    EXPECT_EQ(100, percent);

    IndexedFrame& e = sink.frames[3];
    SP_FRAME_INFO info = e.info;
    info.pHeader = info.pContent = nullptr;
    ASSERT_EQ(0, parser.GetFrameData(&e.index, &info));
    EXPECT_EQ(0, std::memcmp(info.pHeader, e.bytes.data(), e.bytes.size()));
    EXPECT_EQ(info.pHeader + 8, info.pContent);
}

TEST(AviFile, Mpeg4PartTwoAgreesWithFfprobe)
{
    const std::string path = MakeMedia(
        "mpeg4.avi", "-f lavfi -i testsrc=size=320x240:rate=25:duration=3 -f lavfi -i sine=duration=3:sample_rate=8000 "
                     "-c:v mpeg4 -g 25 -vtag FMP4 -c:a pcm_alaw");
    CAviFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, path, sink));
    ExpectAgrees(Probe(path), sink, 1, true);
}

TEST(AviFile, AbsoluteOffsetsAndMovieWalkGiveTheSameEntries)
{
    const std::string path = MakeMedia("h264.avi", kH264Args);
    const std::vector<uint8_t> orig = ReadFile(path);
    const size_t movi = Find(orig, "movi");
    const size_t idx1 = Find(orig, "idx1", movi);
    ASSERT_NE(std::string::npos, idx1);

    std::vector<uint8_t> absolute = orig;
    const uint32_t n = Le32(&absolute[idx1 + 4]) / 16;
    for (uint32_t i = 0; i < n; ++i) {
        uint8_t* e = &absolute[idx1 + 8 + 16 * i];
        PutLe32(e + 8, Le32(e + 8) + static_cast<uint32_t>(movi));
    }
    std::vector<uint8_t> emptyIndex = orig;
    PutLe32(&emptyIndex[idx1 + 4], 0);
    {
        CAviFile parser;
        CollectingSink none;
        ASSERT_EQ(0, ParseWith(parser, WriteFile("empty_index.avi", emptyIndex), none));
        EXPECT_TRUE(none.frames.empty());
        int percent = -1;
        EXPECT_EQ(8, parser.GetProgress(&percent));
    }
    std::vector<uint8_t> unindexed = orig;
    const size_t avih = Find(unindexed, "avih");
    unindexed[avih + 8 + 12] &= static_cast<uint8_t>(~0x10);

    CAviFile base;
    CollectingSink want;
    ASSERT_EQ(0, ParseWith(base, path, want));
    for (const auto& variant : {absolute, unindexed}) {
        CAviFile parser;
        CollectingSink got;
        ASSERT_EQ(0, ParseWith(parser, WriteFile("variant.avi", variant), got));
        ASSERT_EQ(want.frames.size(), got.frames.size());
        for (size_t i = 0; i < got.frames.size(); ++i) {
            EXPECT_EQ(want.frames[i].index.nFrameOffset, got.frames[i].index.nFrameOffset) << i;
            EXPECT_EQ(want.frames[i].info.nType, got.frames[i].info.nType) << i;
            EXPECT_EQ(want.frames[i].info.nSubType, got.frames[i].info.nSubType) << i;
            EXPECT_EQ(want.frames[i].bytes, got.frames[i].bytes) << i;
        }
    }
}

TEST(AviFile, TruncatedCorruptAndForeignFilesFailCleanly)
{
    const std::vector<uint8_t> whole = ReadFile(MakeMedia("h264.avi", kH264Args));
    for (size_t cut : {whole.size() - 10, whole.size() / 2, size_t(600), size_t(20)}) {
        SCOPED_TRACE(cut);
        CAviFile parser;
        CollectingSink sink;
        const int r =
            ParseWith(parser, WriteFile("cut.avi", std::vector<uint8_t>(whole.begin(), whole.begin() + cut)), sink);
        EXPECT_TRUE(r == 0 || r == -1) << r;
        for (const IndexedFrame& f : sink.frames)
            EXPECT_LE(f.index.nFrameOffset + f.info.nFrameLength, static_cast<int64_t>(cut));
    }
    std::mt19937 rng(5);
    for (int round = 0; round < 150; ++round) {
        std::vector<uint8_t> bad = whole;
        for (int k = 0; k < 10; ++k) {
            size_t at = rng() % 2 ? rng() % 8000 : whole.size() - 1 - rng() % 4000;
            bad[at] = static_cast<uint8_t>(rng());
        }
        CAviFile parser;
        CollectingSink sink;
        const int r = ParseWith(parser, WriteFile("bad.avi", bad), sink);
        EXPECT_TRUE(r == 0 || r == -1) << r;
    }
    CAviFile parser;
    CollectingSink sink;
    EXPECT_EQ(-1, ParseWith(parser, WriteFile("noise.avi", std::vector<uint8_t>(4000, 0x20)), sink));
    EXPECT_EQ(6, parser.ParseFile(CSPFilePtr(), &sink));
    EXPECT_EQ(6, parser.GetProgress(nullptr));
}

namespace {
struct Riff : std::vector<uint8_t> {
    Riff& tag(const char* t)
    {
        insert(end(), t, t + 4);
        return *this;
    }
    Riff& le32(uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            push_back(static_cast<uint8_t>(v >> (8 * i)));
        return *this;
    }
    Riff& le16(uint16_t v)
    {
        push_back(v & 0xFF);
        push_back(v >> 8);
        return *this;
    }
    Riff& raw(const std::vector<uint8_t>& v)
    {
        insert(end(), v.begin(), v.end());
        return *this;
    }
    Riff& z(size_t n)
    {
        insert(end(), n, 0);
        return *this;
    }
};
Riff Chunk(const char* id, const std::vector<uint8_t>& data)
{
    Riff c;
    c.tag(id).le32(static_cast<uint32_t>(data.size())).raw(data);
    if (data.size() % 2)
        c.push_back(0);
    return c;
}
Riff List(const char* type, const std::vector<uint8_t>& content)
{
    Riff l;
    l.tag("LIST").le32(static_cast<uint32_t>(content.size() + 4)).tag(type).raw(content);
    return l;
}
Riff Strh(const char* type, const char* handler, uint32_t scale, uint32_t rate, uint32_t sampleSize)
{
    Riff h;
    h.tag(type).tag(handler).z(12).le32(scale).le32(rate).z(16).le32(sampleSize).z(8);
    return h;
}
} // namespace

TEST(AviFile, HandWrittenMovieListWalk)
{
    Riff avih;
    avih.le32(40000).z(8).le32(0).z(16).le32(64).le32(48).z(16); // no index flag
    Riff bih;
    bih.le32(40).le32(64).le32(48).le16(1).le16(24).tag("MJPG").z(20);
    Riff wave;
    wave.le16(1).le16(1).le32(8000).le32(16000).le16(2).le16(16);
    const Riff hdrl =
        List("hdrl",
             Riff()
                 .raw(Chunk("avih", avih))
                 .raw(List("strl", Riff().raw(Chunk("strh", Strh("vids", "MJPG", 1, 25, 0))).raw(Chunk("strf", bih))))
                 .raw(List("strl",
                           Riff().raw(Chunk("strh", Strh("auds", "\x01\0\0", 1, 8000, 2))).raw(Chunk("strf", wave)))));
    const Riff movi = List("movi", Riff()
                                       .raw(Chunk("00dc", {1, 2, 3, 4, 5})) // odd length: one padding byte follows
                                       .raw(Chunk("01wb", {9, 9, 9, 9}))
                                       .raw(Chunk("00dc", {6, 7, 8, 9, 10, 11})));
    Riff file;
    file.tag("RIFF").le32(0).tag("AVI ").raw(hdrl).raw(Chunk("JUNK", {0, 0, 0, 0})).raw(movi);
    const int64_t moviData = static_cast<int64_t>(file.size() - movi.size()) + 12;

    CAviFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, WriteFile("hand.avi", file), sink));
    ASSERT_EQ(3u, sink.frames.size());
    const auto& f = sink.frames;
    EXPECT_EQ(moviData, f[0].index.nFrameOffset);
    EXPECT_EQ(moviData + 8 + 6, f[1].index.nFrameOffset);
    EXPECT_EQ(moviData + 8 + 6 + 12, f[2].index.nFrameOffset);
    EXPECT_EQ(1, f[0].info.nType);
    EXPECT_EQ(3, f[0].info.nEncodeType); // Motion JPEG
    EXPECT_EQ(0, f[0].info.nSubType);
    EXPECT_EQ(25, f[0].info.nFrameRate);
    EXPECT_EQ(64, f[0].info.nWidth);
    EXPECT_EQ(48, f[0].info.nHeight);
    EXPECT_EQ(5, f[0].info.nLength);
    EXPECT_EQ(13, f[0].info.nFrameLength);
    EXPECT_EQ(2, f[1].info.nType);
    EXPECT_EQ(16, f[1].info.nBitsPerSample); // 8 x a sample size of 2
    EXPECT_EQ(16, f[1].info.nEncodeType);
    EXPECT_EQ(8000, f[1].info.nSampleRate);
    EXPECT_EQ(1, f[1].info.nChannels);
    EXPECT_EQ(2, f[2].info.nFrameSeq);
    EXPECT_EQ(std::vector<uint8_t>({'0', '0', 'd', 'c', 6, 0, 0, 0, 6, 7, 8, 9, 10, 11}), f[2].bytes);
}
