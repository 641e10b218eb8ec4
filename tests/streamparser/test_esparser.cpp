// The H.264 access-unit parser and the elementary-stream parsers: hand-made
// parameter sets and slices, and raw streams written by ffmpeg.
#include <gtest/gtest.h>

#include "BitWriter.h"
#include "MediaFixture.h"
#include "SPTestUtil.h"
#include "streamparser/ESParser.h"
#include "streamparser/h264.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Start code, NAL header and the payload with emulation prevention.
Bytes Nal(uint8_t header, const Bytes& rbsp)
{
    Bytes out = {0, 0, 0, 1, header};
    int zeros = 0;
    for (uint8_t b : rbsp) {
        if (zeros >= 2 && b <= 3) {
            out.push_back(3);
            zeros = 0;
        }
        out.push_back(b);
        zeros = b == 0 ? zeros + 1 : 0;
    }
    return out;
}

struct SpsParams {
    int profile = 100, chroma = 1, widthMbs = 120, heightMapUnits = 68, frameMbsOnly = 1;
    int cropBottom = 4;
    bool timing = true;
    uint32_t unitsInTick = 1, timeScale = 50;
    int zeroPadding = 0; // zero bytes behind the stop bit, escaped in the unit
};

Bytes Sps(const SpsParams& p)
{
    BitWriter b;
    b.Put(uint32_t(p.profile), 8).Put(0, 8).Put(40, 8).Ue(0);
    if (p.profile >= 100)
        b.Ue(uint32_t(p.chroma)).Ue(0).Ue(0).Put(0, 1).Put(0, 1);
    b.Ue(0).Ue(2).Ue(1).Put(0, 1).Ue(uint32_t(p.widthMbs - 1)).Ue(uint32_t(p.heightMapUnits - 1));
    b.Put(uint32_t(p.frameMbsOnly), 1);
    if (!p.frameMbsOnly)
        b.Put(0, 1);
    b.Put(1, 1);
    b.Put(p.cropBottom ? 1 : 0, 1);
    if (p.cropBottom)
        b.Ue(0).Ue(0).Ue(0).Ue(uint32_t(p.cropBottom));
    b.Put(1, 1);                               // VUI
    b.Put(0, 1).Put(0, 1).Put(0, 1).Put(0, 1); // aspect, overscan, signal, chroma location
    b.Put(p.timing ? 1 : 0, 1);
    if (p.timing)
        b.Put(p.unitsInTick, 32).Put(p.timeScale, 32).Put(1, 1);
    b.Put(0, 1).Put(0, 1).Put(0, 1).Put(0, 1); // no HRD, no pic_struct, no restrictions
    b.Trailing();
    Bytes rbsp = b.Bytes();
    rbsp.insert(rbsp.end(), size_t(p.zeroPadding), 0);
    return Nal(0x67, rbsp);
}

Bytes Pps()
{
    BitWriter b;
    b.Ue(0).Ue(0).Put(0, 1).Put(0, 1).Ue(0).Ue(0).Ue(0).Put(0, 1).Put(0, 2).Se(0).Se(0).Se(0);
    b.Put(1, 1).Put(0, 1).Put(0, 1).Trailing();
    return Nal(0x68, b.Bytes());
}

Bytes Slice(bool idr, int frameNum, bool frameMbsOnly = true, int field = 0)
{
    BitWriter b;
    b.Ue(0).Ue(idr ? 7 : 5).Ue(0).Put(uint32_t(frameNum), 4);
    if (!frameMbsOnly) {
        b.Put(field ? 1 : 0, 1);
        if (field)
            b.Put(uint32_t(field - 1), 1);
    }
    if (idr)
        b.Ue(0);
    if (!idr)
        b.Put(0, 1).Put(0, 1); // no override, no list modification
    if (idr)
        b.Put(0, 1).Put(0, 1);
    else
        b.Put(0, 1); // no adaptive marking
    b.Se(0).Ue(1);   // QP delta, deblocking off
    b.Put(0x5A5A, 16).Trailing();
    return Nal(idr ? 0x65 : 0x41, b.Bytes());
}

// An IDR I slice with the deblocking filter on and the given Exp-Golomb codes
// of slice_qp_delta and the two deblocking offsets (each over 2).
Bytes DeblockedSlice(uint32_t qpDeltaCode, uint32_t alphaCode, uint32_t betaCode)
{
    BitWriter b;
    b.Ue(0).Ue(7).Ue(0).Put(0, 4).Ue(0).Put(0, 1).Put(0, 1);
    b.Ue(qpDeltaCode).Ue(0).Ue(alphaCode).Ue(betaCode);
    b.Put(0x5A5A, 16).Trailing();
    return Nal(0x65, b.Bytes());
}

Bytes Cat(std::initializer_list<Bytes> parts)
{
    Bytes r;
    for (const auto& p : parts)
        r.insert(r.end(), p.begin(), p.end());
    return r;
}

struct Parser {
    H264Context* ctx = H264_Stream_Open();
    ~Parser() { H264_Stream_Close(ctx); }
    int Parse(const Bytes& au, H264FrameResult* out = nullptr)
    {
        H264FrameResult r{};
        H264Input in{au.data(), int32_t(au.size()), 0};
        int rc = H264_Stream_ParseFrame(ctx, &in, &r);
        if (out)
            *out = r;
        return rc;
    }
};

TEST(H264Parser, SizeCroppingRateAndStructure)
{
    Parser p;
    H264FrameResult r{};
    ASSERT_EQ(p.Parse(Cat({Sps({}), Pps(), Slice(true, 0)}), &r), 0);
    EXPECT_EQ(r.width, 1920);
    EXPECT_EQ(r.height, 1080);
    EXPECT_EQ(r.codedWidth, 1920);
    EXPECT_EQ(r.codedHeight, 1088);
    EXPECT_EQ(r.frameRate, 25);
    EXPECT_EQ(r.pictureStructure, 3);
    EXPECT_EQ(r.noSps, 0);
    ASSERT_EQ(p.Parse(Slice(false, 1), &r), 0);
    EXPECT_EQ(r.noSps, 1);
    EXPECT_EQ(r.height, 1080);
}

TEST(H264Parser, EscapedParameterSetsOfAnySizeAreReadWhole)
{
    // Units that need unescaping, larger and smaller than the room the
    // parser had so far, one after the other in one stream.
    struct Case {
        int padding, widthMbs;
    } cases[] = {{0, 120}, {6000, 80}, {90000, 40}, {10, 100}, {200000, 60}};
    Parser p;
    for (const Case& k : cases) {
        SpsParams s;
        s.zeroPadding = k.padding;
        s.widthMbs = k.widthMbs;
        const Bytes sps = Sps(s);
        ASSERT_GT(sps.size(), size_t(k.padding)) << k.padding;
        H264FrameResult r{};
        ASSERT_EQ(p.Parse(Cat({sps, Pps(), Slice(true, 0)}), &r), 0) << k.padding;
        EXPECT_EQ(r.width, k.widthMbs * 16) << k.padding;
        EXPECT_EQ(r.height, 1080) << k.padding;
        EXPECT_EQ(r.frameRate, 25) << k.padding;
    }
}

TEST(H264Parser, RefusedAccessUnits)
{
    const Bytes head = Cat({Sps({}), Pps()});
    SpsParams s422;
    s422.chroma = 2;
    SpsParams wide;
    wide.widthMbs = 512;
    SpsParams noTick;
    noTick.unitsInTick = 0;
    const struct {
        const char* what;
        Bytes au;
        int rc;
    } cases[] = {
        {"two pictures", Cat({head, Slice(true, 0), Slice(false, 1)}), -15},
        {"sps after a slice", Cat({head, Slice(true, 0), Sps({})}), -16},
        {"first frame_num 5", Cat({head, Slice(false, 5)}), -1},
        {"4:2:2 is refused without failing the unit", Cat({Sps(s422), Pps()}), 0},
        {"8192 pixels wide", Cat({Sps(wide)}), 0},
        {"num_units_in_tick 0", Cat({Sps(noTick)}), -11},
        {"slice before any sps", Slice(true, 0), -7},
        {"idr with nal_ref_idc 0", Cat({head, Bytes{0, 0, 1, 0x05, 0x88, 0x80}}), -14},
        // se codes: 0 is 0, 2 is -1, 3 is 2; 0xFFFFFFFD is 2^31 - 1 and
        // 0xFFFFFFFE its negative, whose doubles wrap to -2 and 2 in an int.
        {"deblocking offsets in range", Cat({head, DeblockedSlice(0, 2, 3)}), 0},
        {"deblocking offset of 2^31 - 1", Cat({head, DeblockedSlice(0, 0xFFFFFFFDu, 0)}), -1},
        {"deblocking offset of -(2^31 - 1)", Cat({head, DeblockedSlice(0, 0, 0xFFFFFFFEu)}), -1},
        {"slice QP delta of 2^31 - 1", Cat({head, DeblockedSlice(0xFFFFFFFDu, 0, 0)}), -2},
    };
    for (const auto& c : cases) {
        Parser p;
        EXPECT_EQ(p.Parse(c.au), c.rc) << c.what;
    }
    Parser p;
    p.Parse(Cat({Sps(s422), Pps()}));
    EXPECT_EQ(p.Parse(Slice(true, 0)), -7); // no SPS was ever accepted
    EXPECT_EQ(H264_Stream_ParseFrame(p.ctx, nullptr, nullptr), -7);
}

TEST(H264Parser, FrameNumWrapsAndRepeats)
{
    Parser p;
    ASSERT_EQ(p.Parse(Cat({Sps({}), Pps(), Slice(true, 0)})), 0);
    for (int n = 1; n < 16; ++n)
        ASSERT_EQ(p.Parse(Slice(false, n)), 0) << n;
    EXPECT_EQ(p.Parse(Slice(false, 15)), 0); // a non-reference picture repeats the value
    EXPECT_EQ(p.Parse(Slice(false, 0)), 0);
    EXPECT_EQ(p.Parse(Slice(false, 2)), -1);
}

TEST(H264Parser, FieldPairs)
{
    SpsParams interlaced;
    interlaced.frameMbsOnly = 0;
    interlaced.heightMapUnits = 34;
    interlaced.cropBottom = 2;
    Parser p;
    H264FrameResult r{};
    ASSERT_EQ(p.Parse(Cat({Sps(interlaced), Pps(), Slice(true, 0, false, 1)}), &r), 0);
    EXPECT_EQ(r.pictureStructure, 1);
    EXPECT_EQ(r.codedHeight, 1088);
    EXPECT_EQ(r.height, 1080);
    ASSERT_EQ(p.Parse(Slice(false, 0, false, 2), &r), 0);
    EXPECT_EQ(r.pictureStructure, 2);
}

TEST(ESParser, FrameTypesAndCodecProbe)
{
    CH264ESParser h264;
    EXPECT_EQ(h264.GetFrameType(Cat({Sps({}), Pps(), Slice(true, 0)}).data(), 40), 0);
    Bytes audP = Cat({Bytes{0, 0, 0, 1, 0x09, 0x30}, Slice(false, 1)});
    EXPECT_EQ(h264.GetFrameType(audP.data(), int(audP.size())), 1);
    Bytes idrOnly = Slice(true, 0);
    EXPECT_EQ(h264.GetFrameType(idrOnly.data(), int(idrOnly.size())), -1);
    SP_FRAME_INFO info{};
    Bytes noTiming = Cat({Sps([] {
                              SpsParams s;
                              s.timing = false;
                              return s;
                          }()),
                          Pps(), Slice(true, 0)});
    EXPECT_EQ(h264.ParseFrameInfo(noTiming.data(), int(noTiming.size()), &info), 0);
    EXPECT_EQ(info.nFrameRate, 25);
    EXPECT_EQ(info.nWidth, 1920);

    const struct {
        Bytes data;
        int codec;
    } probes[] = {{{0, 0, 1, 0xB0, 1}, 0},  {{0, 0, 1, 0x67, 0}, 1}, {{0, 0, 1, 0x41, 0}, 1},
                  {{0, 0, 1, 0x40, 1}, 2},  {{0, 0, 1, 0x42, 1}, 2}, {{0, 0, 1, 0x44, 1}, 2},
                  {{0, 0, 1, 0xB6, 0}, -1}, {{0, 0, 1}, -1},         {{}, -1}};
    for (const auto& p : probes)
        EXPECT_EQ(ProbeElementaryCodec(p.data.data(), int(p.data.size())), p.codec);
    EXPECT_EQ(ProbeElementaryCodec(nullptr, 10), -1);
}

TEST(ESParser, Mpeg4VolWithoutFixedRate)
{
    BitWriter b;
    b.Put(0, 1).Put(1, 8).Put(0, 1).Put(1, 4).Put(0, 1).Put(0, 2).Put(1, 1).Put(30000, 16).Put(1, 1).Put(0, 1);
    b.Put(1, 1).Put(640, 13).Put(1, 1).Put(480, 13).Put(1, 1).Align();
    Bytes vol = Cat({{0, 0, 1, 0x20}, b.Bytes()});
    CMPEG4ESParser m;
    SP_FRAME_INFO info{};
    EXPECT_EQ(m.ParseFrameInfo(vol.data(), int(vol.size()), &info), 0);
    EXPECT_EQ(info.nWidth, 640);
    EXPECT_EQ(info.nHeight, 480);
    EXPECT_EQ(info.nFrameRate, 25);
    Bytes vop = {0, 0, 1, 0xB6, 0x10};
    EXPECT_EQ(m.ParseFrameInfo(vop.data(), int(vop.size()), &info), -1);
    EXPECT_EQ(m.GetFrameType(vop.data(), int(vop.size())), 1);
    EXPECT_EQ(m.GetFrameType(vol.data(), int(vol.size())), -1);
}

struct RawCase {
    const char* name;
    std::vector<std::string> args;
    int encodeType;
};

class RawFromFfmpeg : public ::testing::TestWithParam<RawCase> {};

// Each access unit that ffprobe lists, handed to the matching ES parser.
TEST_P(RawFromFfmpeg, SizeRateAndKeyFramesMatchProbe)
{
    const RawCase& c = GetParam();
    std::string path = media::Make(c.name, c.args, 2, false, "480x272", 30);
    ASSERT_FALSE(path.empty());
    auto data = media::ReadFile(path);
    auto packets = media::Packets(path);
    auto streams = media::Streams(path);
    ASSERT_EQ(streams.size(), 1u);
    ASSERT_GT(packets.size(), 20u);
    CESParser* es = CreateESParserByEncodeType(c.encodeType);
    ASSERT_TRUE(es);
    int keys = 0;
    for (size_t i = 0; i < packets.size(); ++i) {
        const auto& k = packets[i];
        ASSERT_GE(k.pos, 0);
        ASSERT_LE(size_t(k.pos + k.size), data.size());
        const uint8_t* au = data.data() + k.pos;
        SP_FRAME_INFO info{};
        info.nSubType = es->GetFrameType(au, int(k.size));
        es->ParseFrameInfo(au, int(k.size), &info);
        EXPECT_EQ(info.nWidth, streams[0].width) << "packet " << i;
        EXPECT_EQ(info.nHeight, streams[0].height) << "packet " << i;
        EXPECT_EQ(info.nFrameRate, int(streams[0].frameRate + 0.5)) << "packet " << i;
        EXPECT_EQ(info.nSubType == SP_VIDEO_I, k.key) << "packet " << i;
        keys += k.key;
    }
    EXPECT_GE(keys, 2);
    delete es;
}

INSTANTIATE_TEST_SUITE_P(Ffmpeg, RawFromFfmpeg,
                         ::testing::Values(RawCase{"raw.h264",
                                                   {"-c:v", "libx264", "-preset", "veryfast", "-g", "15", "-pix_fmt",
                                                    "yuv420p", "-x264-params", "repeat-headers=1", "-f", "h264"},
                                                   SP_ENC_H264},
                                           RawCase{"raw.hevc",
                                                   {"-c:v", "libx265", "-preset", "ultrafast", "-x265-params",
                                                    "keyint=15:log-level=none", "-pix_fmt", "yuv420p", "-f", "hevc"},
                                                   SP_ENC_H265}),
                         [](const ::testing::TestParamInfo<RawCase>& i) {
                             return i.param.encodeType == SP_ENC_H264 ? "H264" : "H265";
                         });

} // namespace

namespace {

// A program stream: each payload in a video PES of its own, behind a pack
// header, with padding before the next pack.
Bytes ProgramStream(std::initializer_list<Bytes> payloads)
{
    const Bytes pack = {0, 0, 1, 0xBA, 0x44, 0, 4, 0, 4, 1, 0x01, 0x89, 0xC3, 0xF8};
    Bytes out;
    for (const Bytes& es : payloads) {
        out = Cat({out,
                   pack,
                   {0, 0, 1, 0xE0, uint8_t((3 + es.size()) >> 8), uint8_t(3 + es.size()), 0x80, 0, 0},
                   es,
                   Bytes(80, 0xFF)});
    }
    return Cat({out, pack});
}

// An interlaced H.264 stream whose two fields come in separate payloads: each
// pair is one frame; the last pair comes out at the flush.
TEST(EsFrameAssembly, FieldPairsInSeparatePayloadsAreOneFrame)
{
    SpsParams interlaced;
    interlaced.frameMbsOnly = 0;
    interlaced.heightMapUnits = 18;
    interlaced.widthMbs = 22;
    interlaced.cropBottom = 0;
    const Bytes top1 = Cat({Sps(interlaced), Pps(), Slice(true, 0, false, 1)});
    const Bytes bottom1 = Slice(false, 0, false, 2);
    const Bytes top2 = Slice(false, 1, false, 1);
    const Bytes bottom2 = Slice(false, 1, false, 2);
    const Bytes data = ProgramStream({top1, bottom1, top2, bottom2});
    for (size_t chunk : {data.size(), size_t(50)}) {
        int h = SP_CreateStreamEx(SP_STREAM_PS, 0x100000);
        auto frames = FeedAll(h, data, chunk);
        auto flushed = FlushAll(h);
        SP_Close(h);
        auto video = OfType(frames, SP_FRAME_VIDEO);
        ASSERT_EQ(video.size(), 1u) << chunk;
        EXPECT_EQ(video[0].body, Cat({top1, bottom1}));
        EXPECT_EQ(video[0].info.nWidth, 352);
        EXPECT_EQ(video[0].info.nHeight, 576);
        auto last = OfType(flushed, SP_FRAME_VIDEO);
        ASSERT_EQ(last.size(), 1u) << chunk;
        EXPECT_EQ(last[0].body, Cat({top2, bottom2}));
        EXPECT_EQ(last[0].info.nFrameSeq, video[0].info.nFrameSeq + 1);
    }
}

} // namespace
