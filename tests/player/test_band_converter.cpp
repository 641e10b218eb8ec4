// Pictures converted band by band while the decoder writes them: an image
// taken for a picture is exactly the conversion of that picture as it came
// out (whatever the frame threads, slices, reordering or damage), and none is
// taken when the size, the target or the picture does not fit.
#include <gtest/gtest.h>

#include <QImage>

#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/frame.h>
}

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "player/AvDecoder.h"
#include "player/BandConverter.h"
#include "player/PicturePool.h"
#include "player/PictureScaler.h"

namespace {

std::string Stream(const std::string& name, const std::string& size, const std::vector<std::string>& extra)
{
    std::vector<std::string> args = {"-c:v", "libx264", "-preset", "veryfast", "-g", "12", "-pix_fmt", "yuv420p"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.insert(args.end(), {"-f", "h264"});
    return media::Make(name, args, 1, false, size);
}

// Decodes every frame (damage(i) may spoil frame i) and compares each image
// taken with the picture's own conversion. Returns the pictures with an image.
int DecodeAndCompare(const std::vector<std::vector<uint8_t>>& frames, int threads, const QSize& size,
                     const QSize& takeSize, int* pictures, const std::string& name, bool damage = false)
{
    Lumo::BandConverter bands;
    bands.setTarget(size);
    Lumo::AvDecoder decoder;
    decoder.setBands(&bands);
    EXPECT_TRUE(decoder.open(AV_CODEC_ID_H264, threads)) << name;
    Lumo::PictureScaler reference;
    int taken = 0;
    *pictures = 0;
    const auto sink = [&](AVFrame* picture) {
        ++*pictures;
        const QImage image = bands.take(picture, takeSize);
        if (image.isNull())
            return;
        ++taken;
        QImage want = Lumo::PicturePool::Take(takeSize);
        ASSERT_TRUE(reference.scale(picture, want)) << name;
        ASSERT_EQ(image.size(), want.size()) << name;
        for (int y = 0; y < want.height(); ++y)
            ASSERT_EQ(memcmp(image.constScanLine(y), want.constScanLine(y), size_t(want.width()) * 4), 0)
                << name << ": picture " << *pictures << " row " << y;
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        std::vector<uint8_t> data = frames[i];
        // Every third frame after the first loses the back half of its data.
        if (damage && i > 0 && i % 3 == 0)
            data.resize(data.size() / 2);
        decoder.decode(data.data(), int(data.size()), int64_t(i + 1), sink);
    }
    decoder.finish(sink);
    return taken;
}

TEST(BandConverter, EveryPictureTakenIsItsOwnConversion)
{
    const struct {
        const char* name;
        const char* size;
        std::vector<std::string> extra;
        int threads;
        QSize to;
        bool all; // every picture comes with its image
    } cases[] = {
        {"bands_720p.h264", "1280x720", {"-bf", "0"}, 2, QSize(320, 180), true},
        {"bands_720p.h264", "1280x720", {"-bf", "0"}, 1, QSize(640, 360), true},
        {"bands_720p_b.h264", "1280x720", {"-bf", "2"}, 3, QSize(320, 180), true},
        {"bands_720p_slices.h264", "1280x720", {"-bf", "2", "-slices", "4"}, 2, QSize(160, 90), true},
        // A height of 1080 lines is coded as 1088: the last band is the cut one.
        {"bands_1080p.h264", "1920x1080", {"-bf", "0"}, 2, QSize(480, 270), true},
        // Not whole blocks: converted when shown, as before.
        {"bands_720p.h264", "1280x720", {"-bf", "0"}, 2, QSize(300, 170), false},
        {"bands_720p.h264", "1280x720", {"-bf", "0"}, 2, QSize(1280, 720), false},
    };
    for (const auto& c : cases) {
        const std::string name = std::string(c.name) + " to " + std::to_string(c.to.width()) + "x" +
                                 std::to_string(c.to.height()) + " threads " + std::to_string(c.threads);
        const std::string path = Stream(c.name, c.size, c.extra);
        ASSERT_FALSE(path.empty()) << name;
        const auto frames = playertest::WholeFrames(path, AV_CODEC_ID_H264);
        ASSERT_GT(frames.size(), 10u) << name;
        int pictures = 0;
        const int taken = DecodeAndCompare(frames, c.threads, c.to, c.to, &pictures, name);
        EXPECT_EQ(pictures, int(frames.size())) << name;
        EXPECT_EQ(taken, c.all ? pictures : 0) << name;
    }
}

TEST(BandConverter, DamagedPicturesGiveNoImageTheirPixelsDoNotMatch)
{
    const std::string path = Stream("bands_720p.h264", "1280x720", {"-bf", "0"});
    ASSERT_FALSE(path.empty());
    const auto frames = playertest::WholeFrames(path, AV_CODEC_ID_H264);
    for (int threads : {1, 2}) {
        int pictures = 0;
        // Any image taken is compared with its picture inside.
        DecodeAndCompare(frames, threads, QSize(320, 180), QSize(320, 180), &pictures,
                         "damaged, threads " + std::to_string(threads), true);
        EXPECT_GT(pictures, 0);
    }
}

TEST(BandConverter, NoImageWhenTheSizeOrTheTargetDoesNotFit)
{
    const std::string path = Stream("bands_720p.h264", "1280x720", {"-bf", "0"});
    ASSERT_FALSE(path.empty());
    const auto frames = playertest::WholeFrames(path, AV_CODEC_ID_H264);
    const struct {
        QSize target, take;
    } cases[] = {
        {QSize(), QSize(320, 180)},         // no target: nothing converted
        {QSize(320, 180), QSize(640, 360)}, // the window changed size since
        {QSize(640, 360), QSize(320, 180)},
    };
    for (const auto& c : cases) {
        const std::string name =
            "target " + std::to_string(c.target.width()) + " taken at " + std::to_string(c.take.width());
        int pictures = 0;
        EXPECT_EQ(DecodeAndCompare(frames, 2, c.target, c.take, &pictures, name), 0) << name;
        EXPECT_EQ(pictures, int(frames.size())) << name;
    }
}

TEST(BandConverter, PicturesDecodedOnlyToReachASeeksPictureAreNotConverted)
{
    const std::string path = Stream("bands_720p.h264", "1280x720", {"-bf", "0"});
    ASSERT_FALSE(path.empty());
    const auto frames = playertest::WholeFrames(path, AV_CODEC_ID_H264);
    Lumo::BandConverter bands;
    bands.setTarget(QSize(320, 180));
    bands.skipThrough(5);
    Lumo::AvDecoder decoder;
    decoder.setBands(&bands);
    ASSERT_TRUE(decoder.open(AV_CODEC_ID_H264, 2));
    std::vector<int64_t> withImage;
    const auto sink = [&](AVFrame* picture) {
        if (!bands.take(picture, QSize(320, 180)).isNull())
            withImage.push_back(picture->pts);
    };
    for (size_t i = 0; i < 10; ++i)
        decoder.decode(frames[i].data(), int(frames[i].size()), int64_t(i + 1), sink);
    decoder.finish(sink);
    EXPECT_EQ(withImage, (std::vector<int64_t>{6, 7, 8, 9, 10}));
}

// A 640x360 yuv420p picture of noise, numbered pts.
struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

Frame Noise(int64_t pts)
{
    Frame f(av_frame_alloc());
    f->width = 640;
    f->height = 360;
    f->format = AV_PIX_FMT_YUV420P;
    EXPECT_EQ(av_frame_get_buffer(f.get(), 0), 0);
    uint32_t seed = 12345;
    for (int p = 0; p < 3; ++p)
        for (int i = 0; i < f->linesize[p] * (p ? 180 : 360); ++i) {
            seed = seed * 1103515245u + 12345u;
            f->data[p][i] = uint8_t(seed >> 24);
        }
    f->pts = pts;
    return f;
}

TEST(BandConverter, OnlyBandsCoveringTheWholeFrameFromItsTopGiveAnImage)
{
    struct Band {
        int y, height, type;
    };
    const struct {
        const char* name;
        std::vector<Band> before; // bands of an earlier picture in the same memory, never taken
        std::vector<Band> bands;
        bool image;
    } cases[] = {
        {"whole, in bands of 16", {}, {{0, 12, 3}, {12, 16, 3}, {28, 100, 3}, {128, 232, 3}}, true},
        {"overlapping bands", {}, {{0, 20, 3}, {10, 200, 3}, {190, 170, 3}}, true},
        {"a gap", {}, {{0, 16, 3}, {32, 328, 3}}, false},
        {"the bottom missing", {}, {{0, 16, 3}, {16, 300, 3}}, false},
        {"fields", {}, {{0, 180, 1}, {0, 180, 2}}, false},
        {"the top missing, an earlier picture whole", {{0, 360, 3}}, {{16, 344, 3}}, false},
        {"after an earlier picture whole", {{0, 360, 3}}, {{0, 360, 3}}, true},
    };
    const QSize size(160, 90);
    for (const auto& c : cases) {
        Lumo::BandConverter bands;
        bands.setTarget(size);
        Frame picture = Noise(2);
        if (!c.before.empty()) {
            Frame earlier(av_frame_clone(picture.get()));
            earlier->pts = 1;
            for (const Band& b : c.before)
                bands.band(earlier.get(), b.y, b.height, 640, 360, b.type);
        }
        for (const Band& b : c.bands)
            bands.band(picture.get(), b.y, b.height, 640, 360, b.type);
        const QImage image = bands.take(picture.get(), size);
        ASSERT_EQ(!image.isNull(), c.image) << c.name;
        if (image.isNull())
            continue;
        QImage want = Lumo::PicturePool::Take(size);
        Lumo::PictureScaler reference;
        ASSERT_TRUE(reference.scale(picture.get(), want)) << c.name;
        for (int y = 0; y < want.height(); ++y)
            ASSERT_EQ(memcmp(image.constScanLine(y), want.constScanLine(y), size_t(want.width()) * 4), 0)
                << c.name << ": row " << y;
        // Taken once: the same picture again has none.
        EXPECT_TRUE(bands.take(picture.get(), size).isNull()) << c.name;
    }
}

} // namespace
