// Transport streams written by ffmpeg, cut into frames and compared with ffprobe.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "MediaFixture.h"
#include "SPTestUtil.h"
#include "qbx/DPrintLog.h"

namespace {

struct TsCase {
    const char* name;
    std::vector<std::string> args;
    int encodeType;
};

class TsFromFfmpeg : public ::testing::TestWithParam<TsCase> {};

TEST_P(TsFromFfmpeg, FramesAgreeWithProbe)
{
    const TsCase& c = GetParam();
    std::string path = media::Make(c.name, c.args, 3, true);
    ASSERT_FALSE(path.empty()) << "ffmpeg could not write " << c.name;
    auto data = media::ReadFile(path);
    auto packets = media::Packets(path);
    auto streams = media::Streams(path);
    std::vector<media::Packet> video, audio;
    for (const auto& p : packets)
        (p.type == "video" ? video : audio).push_back(p);
    const media::StreamInfo* vs = nullptr;
    for (const auto& s : streams)
        if (s.type == "video")
            vs = &s;
    ASSERT_TRUE(vs);
    ASSERT_GT(video.size(), 10u);

    // Detection keeps what it has not recognised yet, so the three confirming
    // sync bytes may arrive in later chunks of any size.
    for (size_t chunk : {size_t(65536), size_t(1316), size_t(4097), size_t(188), size_t(100), size_t(7)}) {
        int h = SP_CreateStream(0x100000);
        ASSERT_NE(h, 0);
        std::vector<int> rcs;
        auto frames = FeedAll(h, data, chunk, &rcs);
        for (int rc : rcs)
            ASSERT_TRUE(rc == 0 || rc == SP_ERR_VERSION) << rc;
        auto vf = OfType(frames, SP_FRAME_VIDEO);
        auto af = OfType(frames, SP_FRAME_AUDIO);
        // The last PES packet of each stream stays gathered.
        ASSERT_EQ(vf.size() + 1, video.size()) << "chunk " << chunk;
        ASSERT_GT(af.size(), 2u);
        for (size_t i = 0; i < vf.size(); ++i) {
            const SP_FRAME_INFO& f = vf[i].info;
            // ffprobe's own parser re-splits the first H.265 access unit one byte
            // differently; every later packet must match exactly.
            if (i == 0)
                ASSERT_NEAR(f.nLength, video[i].size, 1);
            else
                ASSERT_EQ(f.nLength, video[i].size) << "frame " << i;
            ASSERT_EQ(f.nFrameLength, f.nLength);
            ASSERT_EQ(f.nSubType == SP_VIDEO_I, video[i].key) << "frame " << i;
            EXPECT_EQ(f.nStreamType, SP_STREAM_TS);
            EXPECT_EQ(f.nEncodeType, c.encodeType);
            EXPECT_EQ(f.nFrameSeq, int(i) + 1);
            EXPECT_EQ(f.nWidth, vs->width) << "frame " << i;
            EXPECT_EQ(f.nHeight, vs->height) << "frame " << i;
            EXPECT_EQ(f.nFrameRate, int(vs->frameRate + 0.5)) << "frame " << i;
        }
        // An audio PES packet carries several ADTS frames: they must be ffprobe's
        // audio packets, in order.
        size_t k = 0;
        for (const auto& a : af) {
            EXPECT_EQ(a.info.nEncodeType, SP_ENC_AAC);
            for (size_t off = 0; off + 7 <= a.body.size();) {
                ASSERT_EQ(a.body[off], 0xFF);
                long len = ((a.body[off + 3] & 3) << 11) | (a.body[off + 4] << 3) | (a.body[off + 5] >> 5);
                ASSERT_LT(k, audio.size());
                ASSERT_EQ(len, audio[k].size) << "audio packet " << k;
                ++k;
                off += size_t(len);
            }
        }
        EXPECT_GT(k, audio.size() / 2);
        // The end of the file: flushing brings out the last picture, whole.
        auto flushed = FlushAll(h);
        auto last = OfType(flushed, SP_FRAME_VIDEO);
        ASSERT_EQ(last.size(), 1u) << "chunk " << chunk;
        // ffprobe's H.265 parser cuts the last access unit one byte differently.
        if (c.encodeType == SP_ENC_H265)
            EXPECT_NEAR(last[0].info.nLength, video.back().size, 1);
        else
            EXPECT_EQ(last[0].info.nLength, video.back().size);
        EXPECT_EQ(last[0].info.nFrameSeq, int(video.size()));
        EXPECT_EQ(SP_Close(h), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Ffmpeg, TsFromFfmpeg,
                         ::testing::Values(TsCase{"h264_aac.ts",
                                                  {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt",
                                                   "yuv420p", "-c:a", "aac"},
                                                  SP_ENC_H264},
                                           TsCase{"h264_bframes_crop.ts",
                                                  {"-c:v", "libx264", "-preset", "veryfast", "-g", "12", "-bf", "3",
                                                   "-pix_fmt", "yuv420p", "-vf", "scale=350:198", "-c:a", "aac"},
                                                  SP_ENC_H264},
                                           TsCase{"h264_interlaced.ts",
                                                  {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-pix_fmt",
                                                   "yuv420p", "-vf", "scale=720:576", "-flags", "+ildct+ilme",
                                                   "-x264-params", "interlaced=1:tff=1", "-c:a", "aac"},
                                                  SP_ENC_H264},
                                           TsCase{"h265_aac.ts",
                                                  {"-c:v", "libx265", "-preset", "ultrafast", "-x265-params",
                                                   "keyint=25:log-level=none", "-pix_fmt", "yuv420p", "-c:a", "aac"},
                                                  SP_ENC_H265}),
                         [](const ::testing::TestParamInfo<TsCase>& i) {
                             std::string n = i.param.name;
                             for (char& ch : n)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

// Every line of a file that contains text.
int CountLines(const std::string& path, const std::string& text)
{
    std::ifstream in(path);
    std::string line;
    int n = 0;
    while (std::getline(in, line))
        if (line.find(text) != std::string::npos)
            ++n;
    return n;
}

TEST(TsH264Faults, SliceErrorsGoToTheLogOncePerStreamNotToStandardOutput)
{
    // Pictures dropped from an H.264 stream break its frame_num sequence at
    // every gap.
    // Every fifth picture but the key frame is dropped.
    std::string path = media::Make("h264_frame_gaps.ts",
                                   {"-c:v", "libx264", "-preset", "veryfast", "-bf", "0", "-g", "250", "-pix_fmt",
                                    "yuv420p", "-bsf:v", "noise=drop=not(key)*eq(mod(n\\,5)\\,3)", "-f", "mpegts"},
                                   4, false);
    ASSERT_FALSE(path.empty());
    const auto data = media::ReadFile(path);
    char dir[] = "/tmp/tolva-h264log-XXXXXX";
    ASSERT_TRUE(mkdtemp(dir));
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    log->SetLogDir(dir, "h264");
    log->SetLevel(qbx::LOG_TRACE);
    const std::string out = std::string(dir) + "/stdout.txt";
    fflush(stdout);
    const int saved = dup(1);
    const int file = open(out.c_str(), O_CREAT | O_WRONLY | O_TRUNC, 0600);
    ASSERT_GE(file, 0);
    dup2(file, 1);
    size_t frames = 0;
    for (int stream = 0; stream < 2; ++stream) {
        int h = SP_CreateStream(0x100000);
        frames += OfType(FeedAll(h, data, 1316), SP_FRAME_VIDEO).size();
        SP_Close(h);
    }
    fflush(stdout);
    dup2(saved, 1);
    close(saved);
    close(file);
    EXPECT_GT(frames, 100u);
    EXPECT_EQ(CountLines(out, "frame_num"), 0);
    EXPECT_EQ(CountLines(out, "fail"), 0);
    const std::string logPath = log->LogPath();
    EXPECT_EQ(CountLines(logPath, "ERROR: frame_num start from "), 2) << logPath;
    // Each gap also fails its slice header: that kind too once per stream.
    EXPECT_EQ(CountLines(logPath, "Parse slice header fail"), 2) << logPath;
    // At the information level nothing of it is written.
    log->SetLevel(qbx::LOG_INFO);
    int h = SP_CreateStream(0x100000);
    FeedAll(h, data, 1316);
    SP_Close(h);
    EXPECT_EQ(CountLines(logPath, "ERROR: frame_num start from "), 2);
    EXPECT_EQ(CountLines(logPath, "Parse slice header fail"), 2);
    log->SetLevel(qbx::LOG_TRACE);
}

} // namespace
