// The picture size read from an H.264 or H.265 sequence parameter set: SPS
// bytes written out field by field, and ffmpeg-made key frames of odd sizes,
// cropped, interlaced and of other chroma formats, against libavcodec's own
// parser.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MediaFixture.h"
#include "player/AvDecoder.h"
#include "player/SequenceHeader.h"

extern "C" {
#include <libavcodec/avcodec.h>
}

namespace {

using Bytes = std::vector<unsigned char>;

struct HandCase {
    const char* name;
    int codec;
    Bytes bytes;
    int width, height; // 0: no size
};

// Each SPS after its start code and NAL header; ue(v) is Exp-Golomb.
const HandCase kHandCases[] = {
    // Baseline (66), level 30, id ue(0), log2_max_frame_num-4 ue(0), POC type
    // ue(2), 1 reference, 22 x 18 macroblocks, frame_mbs_only, no cropping.
    {"baseline 352x288", AV_CODEC_ID_H264, {0, 0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0x82, 0x59}, 352, 288},
    // High (100), 4:2:0 8 bits, POC type 0, 120 x 68 macroblocks, cropped
    // by 4 units of 2 rows at the bottom.
    {"high 1920x1080 cropped",
     AV_CODEC_ID_H264,
     {0, 0, 0, 1, 0x67, 0x64, 0x00, 0x28, 0xac, 0xd9, 0x40, 0x78, 0x02, 0x27, 0xe5, 0x40},
     1920,
     1080},
    // Main (77), fields: 44 macroblocks by 18 map units of two, mb_adaptive,
    // cropped by 1 unit of 4 rows at the bottom.
    {"main interlaced 704x572",
     AV_CODEC_ID_H264,
     {0, 0, 0, 1, 0x67, 0x4d, 0x00, 0x1e, 0xec, 0xa0, 0x58, 0x12, 0x7e, 0x90},
     704,
     572},
    // High 4:4:4 (244): chroma ue(3), no separate planes, a scaling matrix
    // with the first 4x4 list (delta -8) and the first 8x8 one (8, -16), 22 x
    // 13 macroblocks cropped by 2 columns right and 8 rows below (units of 1).
    {"high 4:4:4 with scaling lists 350x200",
     AV_CODEC_ID_H264,
     {0, 0, 0, 1, 0x67, 0xf4, 0x00, 0x1e, 0x91, 0xb0, 0x88, 0x21, 0x00, 0x42, 0x0d, 0xa0, 0x58, 0x6f, 0xb8, 0x94},
     350,
     200},
    // Cropping of 176 units of 2 columns leaves nothing: it counts as none.
    {"cropping past the picture",
     AV_CODEC_ID_H264,
     {0, 0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0x82, 0x5e, 0x02, 0xc7, 0x40},
     352,
     288},
    // The first SPS cut off before its height: the whole one after it counts.
    {"a cut SPS, then a whole one",
     AV_CODEC_ID_H264,
     {0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0, 0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0x82, 0x59},
     352,
     288},
    {"a cut SPS alone", AV_CODEC_ID_H264, {0, 0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0xda, 0x05}, 0, 0},
    // seq_parameter_set_id ue(32): past the 32 an SPS may have.
    {"SPS id 32", AV_CODEC_ID_H264, {0, 0, 0, 1, 0x67, 0x42, 0xc0, 0x1e, 0x04, 0x36, 0x81, 0x60, 0x96, 0x40}, 0, 0},
    // The forbidden bit set: no unit.
    {"forbidden bit", AV_CODEC_ID_H264, {0, 0, 0, 1, 0xe7, 0x42, 0xc0, 0x1e, 0xda, 0x05, 0x82, 0x59}, 0, 0},
    // H.265 Main: VPS id 0, one layer, general profile 1 (compatible with 1
    // and 2, progressive, frame only), level 120; id 0, 4:2:0, 1920 x 1088
    // luma samples, conformance window 4 units of 2 rows at the bottom,
    // 8 bits. The zeros of the profile carry emulation prevention bytes.
    {"H.265 main 1920x1080",
     AV_CODEC_ID_HEVC,
     {0,    0,    0,    1,    0x42, 0x01, 0x01, 0x01, 0x60, 0x00, 0x00, 0x03, 0x00, 0x90, 0x00,
      0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x78, 0xa0, 0x03, 0xc0, 0x80, 0x11, 0x07, 0xcb, 0xc0},
     1920,
     1080},
    // H.265 range extensions (4), two sub-layers, the second with its own
    // profile and level; 4:2:2, 1024 x 568, window of 12 units of 2 columns
    // right and 6 rows below (units of 1).
    {"H.265 4:2:2 with a sub-layer 1000x562",
     AV_CODEC_ID_HEVC,
     {0,    0,    0,    1,    0x42, 0x01, 0x02, 0x04, 0x08, 0x00, 0x00, 0x03, 0x00, 0x90, 0x00, 0x00, 0x03,
      0x00, 0x00, 0x03, 0x00, 0x5d, 0xc0, 0x00, 0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x00,
      0x03, 0x00, 0x00, 0x03, 0x00, 0x00, 0x5a, 0xb0, 0x02, 0x00, 0x80, 0x23, 0x9c, 0x6c, 0xfc},
     1000,
     562},
    // The H.265 SPS of another layer (nuh_layer_id 1) tells nothing of the base.
    {"H.265 SPS of layer 1",
     AV_CODEC_ID_HEVC,
     {0,    0,    0,    1,    0x42, 0x09, 0x01, 0x01, 0x60, 0x00, 0x00, 0x03, 0x00, 0x90, 0x00,
      0x00, 0x03, 0x00, 0x00, 0x03, 0x00, 0x78, 0xa0, 0x03, 0xc0, 0x80, 0x11, 0x07, 0xcb, 0xc0},
     0,
     0},
};

TEST(SequenceHeaderSize, ReadsSpsBytesWrittenOutByHand)
{
    for (const HandCase& c : kHandCases) {
        SCOPED_TRACE(c.name);
        int width = -1, height = -1;
        const bool read = Lumo::SequenceHeaderSize(c.codec, c.bytes.data(), int(c.bytes.size()), &width, &height);
        ASSERT_EQ(read, c.width > 0);
        EXPECT_EQ(width, c.width > 0 ? c.width : -1);
        EXPECT_EQ(height, c.height > 0 ? c.height : -1);
        // Every shorter piece either tells the same size or none.
        for (size_t n = 0; n < c.bytes.size(); ++n) {
            int w = 0, h = 0;
            if (Lumo::SequenceHeaderSize(c.codec, c.bytes.data(), int(n), &w, &h)) {
                EXPECT_TRUE(w == c.width && h == c.height) << n << " bytes: " << w << "x" << h;
            }
        }
    }
}

TEST(SequenceHeaderSize, AnSpsOfOneCodecIsNoneOfTheOther)
{
    const Bytes& h264 = kHandCases[0].bytes;
    const Bytes& h265 = kHandCases[9].bytes;
    int width = -1, height = -1;
    EXPECT_FALSE(Lumo::SequenceHeaderSize(AV_CODEC_ID_HEVC, h264.data(), int(h264.size()), &width, &height));
    EXPECT_FALSE(Lumo::SequenceHeaderSize(AV_CODEC_ID_H264, h265.data(), int(h265.size()), &width, &height));
    EXPECT_FALSE(Lumo::SequenceHeaderSize(AV_CODEC_ID_MPEG4, h264.data(), int(h264.size()), &width, &height));
    EXPECT_EQ(width, -1);
    EXPECT_EQ(height, -1);
}

struct Clip {
    const char* name;
    int codec;
    const char* size;
    std::vector<std::string> args;
    int width, height;
};

// libavcodec's parser on a whole frame, from a fresh context.
bool ParserSize(int codec, const Bytes& frame, int* width, int* height)
{
    AVCodecContext* ctx = avcodec_alloc_context3(nullptr);
    AVCodecParserContext* parser = av_parser_init(codec);
    Bytes padded;
    Lumo::PaddedCopy(frame.data(), int(frame.size()), padded);
    parser->flags |= PARSER_FLAG_COMPLETE_FRAMES;
    uint8_t* out = nullptr;
    int outLength = 0;
    av_parser_parse2(parser, ctx, &out, &outLength, padded.data(), int(frame.size()), AV_NOPTS_VALUE, AV_NOPTS_VALUE,
                     0);
    *width = parser->width;
    *height = parser->height;
    av_parser_close(parser);
    avcodec_free_context(&ctx);
    return *width > 0 && *height > 0;
}

TEST(SequenceHeaderSize, TellsTheSizeLibavcodecReadsFromRealKeyFrames)
{
    const std::vector<std::string> x265 = {"-c:v", "libx265", "-x265-params", "log-level=error"};
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& more) {
        a.insert(a.end(), more.begin(), more.end());
        return a;
    };
    const Clip clips[] = {
        {"sps_cif.h264", AV_CODEC_ID_H264, "352x288", {"-c:v", "libx264", "-pix_fmt", "yuv420p"}, 352, 288},
        {"sps_1080.h264", AV_CODEC_ID_H264, "1920x1080", {"-c:v", "libx264", "-pix_fmt", "yuv420p"}, 1920, 1080},
        {"sps_odd.h264", AV_CODEC_ID_H264, "358x202", {"-c:v", "libx264", "-pix_fmt", "yuv420p"}, 358, 202},
        {"sps_interlaced.h264",
         AV_CODEC_ID_H264,
         "704x572",
         {"-c:v", "libx264", "-pix_fmt", "yuv420p", "-flags", "+ildct+ilme", "-x264-params", "interlaced=1"},
         704,
         572},
        {"sps_444.h264", AV_CODEC_ID_H264, "358x202", {"-c:v", "libx264", "-pix_fmt", "yuv444p"}, 358, 202},
        {"sps_gray.h264", AV_CODEC_ID_H264, "358x202", {"-c:v", "libx264", "-pix_fmt", "gray"}, 358, 202},
        {"sps_720.hevc", AV_CODEC_ID_HEVC, "1280x720", with(x265, {"-pix_fmt", "yuv420p"}), 1280, 720},
        {"sps_odd.hevc", AV_CODEC_ID_HEVC, "358x202", with(x265, {"-pix_fmt", "yuv420p"}), 358, 202},
        {"sps_422.hevc", AV_CODEC_ID_HEVC, "358x202", with(x265, {"-pix_fmt", "yuv422p"}), 358, 202},
        {"sps_444.hevc", AV_CODEC_ID_HEVC, "358x202", with(x265, {"-pix_fmt", "yuv444p"}), 358, 202},
    };
    for (const Clip& c : clips) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"-frames:v", "1"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.insert(args.end(), {"-f", c.codec == AV_CODEC_ID_H264 ? "h264" : "hevc"});
        const std::string path = media::Make(c.name, args, 1, false, c.size);
        ASSERT_FALSE(path.empty());
        const Bytes frame = media::ReadFile(path);
        int width = 0, height = 0, parserWidth = 0, parserHeight = 0;
        ASSERT_TRUE(ParserSize(c.codec, frame, &parserWidth, &parserHeight));
        ASSERT_TRUE(Lumo::SequenceHeaderSize(c.codec, frame.data(), int(frame.size()), &width, &height));
        EXPECT_EQ(width, parserWidth);
        EXPECT_EQ(height, parserHeight);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

} // namespace
