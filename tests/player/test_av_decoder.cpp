// A decoder refuses a picture of more than AvDecoder::kMaxPictureSide on a
// side (a damaged parameter set announces it) before decoding into it:
// ffmpeg-made JPEG pictures at the bound and just past it, either way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "player/AvDecoder.h"

namespace {

TEST(AvDecoder, RefusesAPictureLargerThanTheBoundOnASide)
{
    static_assert(Lumo::AvDecoder::kMaxPictureSide == 16384, "the cases are at the bound");
    const struct {
        const char* size;
        bool decoded;
    } cases[] = {
        {"16x16384", true},
        {"16x16386", false},
        {"16384x16", true},
        {"16386x16", false},
    };
    for (const auto& c : cases) {
        const std::string path = media::Make(std::string("side_") + c.size + ".mjpeg",
                                             {"-frames:v", "1", "-c:v", "mjpeg", "-pix_fmt", "yuvj444p", "-f", "mjpeg"},
                                             1, false, c.size);
        ASSERT_FALSE(path.empty()) << c.size;
        const std::vector<std::vector<uint8_t>> frames = playertest::WholeFrames(path, AV_CODEC_ID_MJPEG);
        ASSERT_EQ(frames.size(), 1u) << c.size;
        Lumo::AvDecoder decoder;
        ASSERT_TRUE(decoder.open(AV_CODEC_ID_MJPEG, 1));
        int pictures = 0;
        const bool taken = decoder.decode(frames[0].data(), int(frames[0].size()), 1, [&](AVFrame* f) {
            ++pictures;
            EXPECT_LE(f->width, Lumo::AvDecoder::kMaxPictureSide);
            EXPECT_LE(f->height, Lumo::AvDecoder::kMaxPictureSide);
        });
        decoder.finish([&](AVFrame*) { ++pictures; });
        EXPECT_EQ(taken, c.decoded) << c.size;
        EXPECT_EQ(pictures, c.decoded ? 1 : 0) << c.size;
    }
}

} // namespace
