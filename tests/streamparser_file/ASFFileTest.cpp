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
    const std::string path =
        MakeMedia("mpeg4.asf", "-f lavfi -i testsrc=size=320x240:rate=25:duration=2 -c:v mpeg4 -vtag M4S2 -g 25");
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
    const std::vector<uint8_t> single = {0x08, 0x5D, 0x02, 0, 0,    0,    0, 0, 0, 0x81, 0x07, 0, 0, 0, 0, 0x08,
                                         5,    0,    0,    0, 0xE8, 0x03, 0, 0, 1, 2,    3,    4, 5, 0, 0};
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
    const std::vector<uint8_t> multiple = {0x82, 0, 0, 0x09, 0x5D, 0x00, 0,    0, 0, 0, 0,    0,    0x82, 0x02,
                                           0x03, 0, 0, 0,    0,    0x08, 3,    0, 0, 0, 0x10, 0,    0,    0,
                                           3,    0, 9, 9,    9,    0x02, 0x04, 0, 0, 0, 0,    0x01, 0,    0};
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

// The demuxer hears a packet's payloads through its listener interface, in
// packet order; running out of memory on one stops the rest of the packet.
TEST(ASFFile, PacketWalkHandsEachPayloadToTheListener)
{
    struct Listener : IASFDataObjectListener {
        std::vector<uint32_t> objects;
        int answer = 0;
        int OnPayload(const AsfPayload& p) override
        {
            objects.push_back(p.mediaObject);
            return answer;
        }
    };
    // Two payloads with word lengths: object 3 (3 bytes at 16 ms), then a key
    // frame payload of object 4 (2 bytes at 56 ms).
    const std::vector<uint8_t> packet = {0x82, 0, 0, 0x09, 0x5D, 0x00, 0, 0, 0, 0, 0, 0, 0x82, 0x02, 0x03, 0, 0, 0,
                                         0, 0x08, 3, 0, 0, 0, 0x10, 0, 0, 0, 3, 0, 9, 9, 9, 0x81, 0x04, 0, 0, 0, 0,
                                         0x08, 2, 0, 0, 0, 0x38, 0, 0, 0, 2, 0, 7, 7};
    Listener all;
    EXPECT_EQ(0, WalkAsfPacket(packet.data(), static_cast<uint32_t>(packet.size()), 0, all));
    EXPECT_EQ((std::vector<uint32_t>{3, 4}), all.objects);

    Listener full;
    full.answer = SP_ERR_NO_MEMORY;
    EXPECT_EQ(SP_ERR_NO_MEMORY, WalkAsfPacket(packet.data(), static_cast<uint32_t>(packet.size()), 0, full));
    EXPECT_EQ((std::vector<uint32_t>{3}), full.objects);
}

TEST(ASFFile, TruncatedCorruptAndForeignFilesFailCleanly)
{
    const std::vector<uint8_t> whole = ReadFile(MakeMedia("h264.asf", kH264Args));
    for (size_t cut : {whole.size() - 100, whole.size() / 2, size_t(3000), size_t(40)}) {
        SCOPED_TRACE(cut);
        CASFFile parser;
        CollectingSink sink;
        const int r =
            ParseWith(parser, WriteFile("cut.asf", std::vector<uint8_t>(whole.begin(), whole.begin() + cut)), sink);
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

namespace {

struct AsfBytes : std::vector<uint8_t> {
    AsfBytes& u8(uint8_t v)
    {
        push_back(v);
        return *this;
    }
    AsfBytes& le16(uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    AsfBytes& le32(uint32_t v) { return le16(v & 0xFFFF).le16(v >> 16); }
    AsfBytes& le64(uint64_t v) { return le32(static_cast<uint32_t>(v)).le32(static_cast<uint32_t>(v >> 32)); }
    AsfBytes& raw(const std::vector<uint8_t>& v)
    {
        insert(end(), v.begin(), v.end());
        return *this;
    }
    AsfBytes& z(size_t n)
    {
        insert(end(), n, 0);
        return *this;
    }
};

// GUIDs as they lie in the file.
const std::vector<uint8_t> kHeaderGuid = {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                          0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const std::vector<uint8_t> kDataGuid = {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11,
                                        0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C};
const std::vector<uint8_t> kFilePropsGuid = {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11,
                                             0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const std::vector<uint8_t> kStreamPropsGuid = {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11,
                                               0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65};
const std::vector<uint8_t> kVideoGuid = {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11,
                                         0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B};

struct Fragment {
    uint8_t object;
    bool key;
    uint32_t pts;
    std::vector<uint8_t> data;
};

// A 192-byte data packet with several payloads of stream 1.
std::vector<uint8_t> Packet(const std::vector<Fragment>& fragments)
{
    AsfBytes p;
    p.u8(0x09).u8(0x5D).u8(0).le32(0).le16(0).u8(static_cast<uint8_t>(0x80 | fragments.size()));
    for (const Fragment& c : fragments) {
        p.u8(static_cast<uint8_t>(1 | (c.key ? 0x80 : 0))).u8(c.object).le32(0).u8(8).le32(0).le32(c.pts);
        p.le16(static_cast<uint16_t>(c.data.size())).raw(c.data);
    }
    p.resize(192, 0);
    return p;
}

std::vector<uint8_t> AsfFile(const std::vector<std::vector<uint8_t>>& packets)
{
    AsfBytes file;
    file.raw(kFilePropsGuid).le64(104).z(16).le64(0).le64(0).le64(packets.size()).le64(0).le64(0).le64(0).le32(2);
    file.le32(192).le32(192).le32(0);
    AsfBytes stream;
    stream.raw(kStreamPropsGuid).le64(129).raw(kVideoGuid).z(16).le64(0).le32(51).le32(0).le16(1).le32(0);
    stream.le32(176).le32(144).u8(2).le16(40);
    stream.le32(40).le32(176).le32(144).le16(1).le16(24).u8('H').u8('2').u8('6').u8('4').z(20);
    AsfBytes out;
    out.raw(kHeaderGuid).le64(30 + file.size() + stream.size()).le32(2).u8(1).u8(2);
    out.raw(file).raw(stream);
    out.raw(kDataGuid).le64(50 + 192 * packets.size()).z(16).le64(packets.size()).u8(1).u8(1);
    for (const auto& p : packets)
        out.raw(p);
    return out;
}

} // namespace

TEST(ASFFile, MediaObjectsFromHandWrittenPackets)
{
    const std::vector<uint8_t> ps = {0, 0, 0, 1, 0x67, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0, 1, 0x68, 8, 9, 10};
    std::vector<uint8_t> idr(120, 0x33); // above the 99 bytes of a parameter-set frame
    idr[0] = 0, idr[1] = 0, idr[2] = 0, idr[3] = 1, idr[4] = 0x65;
    const std::vector<uint8_t> p3 = {0, 0, 1, 0x41, 0x77}, p4 = {0, 0, 1, 0x41, 0x78};
    const std::vector<uint8_t> idr1(idr.begin(), idr.begin() + 40), idr2(idr.begin() + 40, idr.begin() + 80),
        idr3(idr.begin() + 80, idr.end());
    const auto bytes = AsfFile({Packet({{1, true, 1000, ps}, {2, true, 1040, idr1}}),
                                Packet({{2, true, 1040, idr2}, {2, true, 1040, idr3}, {3, false, 1080, p3}}),
                                Packet({{4, false, 1120, p4}})});
    CASFFile parser;
    CollectingSink sink;
    ASSERT_EQ(0, ParseWith(parser, WriteFile("hand.asf", bytes), sink));
    ASSERT_EQ(4u, sink.frames.size());
    const int64_t packets = 30 + 104 + 129 + 50;
    struct Want {
        int64_t offset;
        int subType;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> withPs = ps;
    withPs.insert(withPs.end(), idr.begin(), idr.end());
    const std::vector<Want> want = {
        {packets + 10 + 17, 0, ps},          // parameter sets, kept and returned as they are
        {packets + 10 + 37 + 17, 0, withPs}, // three payloads over two packets, sets in front
        {packets + 192 + 10 + 57 + 57 + 17, 1, {0, 0, 1, 0x61, 0x77}},
        {packets + 384 + 10 + 17, 1, {0, 0, 1, 0x61, 0x78}}, // the last object, at the end of the data
    };
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        const IndexedFrame& f = sink.frames[i];
        EXPECT_EQ(1, f.info.nType);
        EXPECT_EQ(4, f.info.nEncodeType);
        EXPECT_EQ(want[i].subType, f.info.nSubType);
        EXPECT_EQ(want[i].offset, f.index.nFrameOffset);
        EXPECT_EQ(want[i].bytes, f.bytes);
        EXPECT_EQ(static_cast<int>(want[i].bytes.size()), f.info.nFrameLength);
        EXPECT_EQ(25, f.info.nFrameRate);
        EXPECT_EQ(176, f.info.nWidth);
        EXPECT_EQ(144, f.info.nHeight);
        EXPECT_EQ(static_cast<int>(i + 1), f.info.nFrameSeq);
    }

    // Without its stream properties the stream is unknown: the objects come as nType 0.
    auto unknown = bytes;
    unknown[30 + 104] ^= 0xFF;
    CASFFile headless;
    CollectingSink none;
    ASSERT_EQ(0, ParseWith(headless, WriteFile("unknown_stream.asf", unknown), none));
    ASSERT_EQ(4u, none.frames.size());
    for (const IndexedFrame& f : none.frames)
        EXPECT_EQ(0, f.info.nType);

    // A Data Object of another GUID: 9 and nothing indexed.
    auto wrongData = bytes;
    wrongData[packets - 50] ^= 0xFF;
    CASFFile bad;
    CollectingSink nothing;
    EXPECT_EQ(9, ParseWith(bad, WriteFile("wrong_data.asf", wrongData), nothing));
    EXPECT_TRUE(nothing.frames.empty());
}
