// Decoded pictures converted to the window's RGB: colours where they belong,
// the same pixels whether a picture is converted in one band or in several
// at once, a picture reduced before conversion as libswscale alone would draw
// it, scalers shared by windows of other sizes drawing what their own would,
// and clean refusals.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <memory>
#include <string>

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>
#include <vector>
#include <cstring>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
#include <libswscale/swscale.h>
}

#include "player/PicturePool.h"
#include "player/PictureRows.h"
#include "player/PictureScaler.h"
#include "player/ScalerPool.h"

namespace {

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// Y, U, V of limited-range BT.601 colours.
struct Yuv {
    uint8_t y, u, v;
};
const Yuv kRed = {81, 90, 240}, kGreen = {145, 54, 34}, kBlue = {41, 240, 110}, kYellow = {210, 16, 146};

// A yuv420p picture in quarters: red, green above; blue, yellow below.
Frame Quarters(int width, int height)
{
    Frame f(av_frame_alloc());
    f->width = width;
    f->height = height;
    f->format = AV_PIX_FMT_YUV420P;
    EXPECT_EQ(av_frame_get_buffer(f.get(), 0), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Yuv& c = y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kYellow);
            f->data[0][y * f->linesize[0] + x] = c.y;
            f->data[1][(y / 2) * f->linesize[1] + x / 2] = c.u;
            f->data[2][(y / 2) * f->linesize[2] + x / 2] = c.v;
        }
    return f;
}

bool Near(QRgb got, QColor want)
{
    return std::abs(qRed(got) - want.red()) <= 12 && std::abs(qGreen(got) - want.green()) <= 12 &&
           std::abs(qBlue(got) - want.blue()) <= 12;
}

// Each quarter of a scaled Quarters picture in its colour at its centre.
void ExpectQuartersInPlace(const QImage& image, const std::string& name)
{
    const int w = image.width(), h = image.height();
    EXPECT_TRUE(Near(image.pixel(w / 4, h / 4), Qt::red)) << name;
    EXPECT_TRUE(Near(image.pixel(w * 3 / 4, h / 4), Qt::green)) << name;
    EXPECT_TRUE(Near(image.pixel(w / 4, h * 3 / 4), Qt::blue)) << name;
    EXPECT_TRUE(Near(image.pixel(w * 3 / 4, h * 3 / 4), Qt::yellow)) << name;
}

TEST(PictureScaler, QuartersLandInPlaceAndBandsGiveTheSamePixels)
{
    const struct {
        int width, height, toWidth, toHeight;
    } cases[] = {
        {1920, 1080, 960, 540},   // a seek's picture in a 960x540 window
        {1920, 1080, 1920, 1080}, // one to one
        {352, 288, 97, 61},       // odd sizes: bands of uneven height
        {320, 240, 640, 480},     // enlarged
        {64, 48, 64, 3},          // fewer lines than a band
        {586, 496, 586, 496},     // one to one, a width the converter writes past
        {1920, 1080, 586, 497},   // a local file's window
    };
    // One scaler of each kind for all cases: a new size takes new contexts.
    Lumo::PictureScaler one, three(3);
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        const Frame picture = Quarters(c.width, c.height);
        QImage single(c.toWidth, c.toHeight, QImage::Format_RGB32), banded(single.size(), QImage::Format_RGB32);
        single.fill(Qt::black);
        banded.fill(Qt::white);
        ASSERT_TRUE(one.scale(picture.get(), single)) << name;
        ASSERT_TRUE(three.scale(picture.get(), banded)) << name;
        EXPECT_TRUE(single == banded) << name;
        // A player's picture: its rows hold the converter's writes past them.
        QImage pooled = Lumo::PicturePool::Take(single.size());
        ASSERT_TRUE(three.scale(picture.get(), pooled)) << name;
        EXPECT_TRUE(single == pooled) << name;
        if (c.toHeight < 8)
            continue;
        ExpectQuartersInPlace(banded, name);
        // The last band, below the others, is written too.
        EXPECT_TRUE(Near(banded.pixel(c.toWidth - 1, c.toHeight - 1), Qt::yellow)) << name;
    }
}

TEST(PictureScaler, RefusesWhatItCannotConvert)
{
    Lumo::PictureScaler scaler(3);
    const Frame picture = Quarters(64, 48);
    QImage image(32, 24, QImage::Format_RGB32), none;
    QImage alpha(32, 24, QImage::Format_ARGB32);
    Frame empty(av_frame_alloc());
    Frame unknown = Quarters(64, 48);
    unknown->format = AV_PIX_FMT_NONE;
    EXPECT_FALSE(scaler.scale(nullptr, image));
    EXPECT_FALSE(scaler.scale(picture.get(), none));
    EXPECT_FALSE(scaler.scale(picture.get(), alpha));
    EXPECT_FALSE(scaler.scale(empty.get(), image));
    EXPECT_FALSE(scaler.scale(unknown.get(), image));
    // Still converts after the refusals.
    image.fill(Qt::black);
    EXPECT_TRUE(scaler.scale(picture.get(), image));
    EXPECT_TRUE(Near(image.pixel(8, 6), Qt::red));
}

} // namespace

namespace {

// A yuv420p picture of smooth ramps (luma across, colour down and across),
// its rows padded to stride bytes with bytes no picture row holds.
Frame Ramps(int width, int height, int padding)
{
    Frame f(av_frame_alloc());
    f->width = width;
    f->height = height;
    f->format = AV_PIX_FMT_YUV420P;
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    const int strides[3] = {width + padding, cw + padding, cw + padding};
    const int rows[3] = {height, ch, ch};
    for (int p = 0; p < 3; ++p) {
        f->buf[p] = av_buffer_alloc(size_t(strides[p]) * size_t(rows[p] + 1));
        f->data[p] = f->buf[p]->data;
        f->linesize[p] = strides[p];
        memset(f->data[p], p == 0 ? 250 : 16, size_t(strides[p]) * size_t(rows[p] + 1));
    }
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            f->data[0][y * f->linesize[0] + x] = uint8_t(32 + 180 * x / width);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) {
            f->data[1][y * f->linesize[1] + x] = uint8_t(60 + 140 * y / ch);
            f->data[2][y * f->linesize[2] + x] = uint8_t(200 - 120 * x / cw);
        }
    return f;
}

// libswscale's own bilinear conversion of the whole picture, for reference.
QImage Reference(const AVFrame* f, const QSize& size)
{
    QImage out(size.width(), size.height(), QImage::Format_RGB32);
    QImage room = Lumo::PicturePool::Take(size);
    SwsContext* sws = sws_getContext(f->width, f->height, AVPixelFormat(f->format), size.width(), size.height(),
                                     AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    uint8_t* dst[1] = {room.bits()};
    int dstStride[1] = {int(room.bytesPerLine())};
    sws_scale(sws, f->data, f->linesize, 0, f->height, dst, dstStride);
    sws_freeContext(sws);
    for (int y = 0; y < size.height(); ++y)
        memcpy(out.scanLine(y), room.constScanLine(y), size_t(size.width()) * 4);
    return out;
}

TEST(PictureScaler, APictureReducedBeforeConversionMatchesTheDirectConversion)
{
    const struct {
        int width, height, toWidth, toHeight, padding;
    } cases[] = {
        {1920, 1080, 480, 270, 64}, // a 16-tile grid: blocks of 4 x 4
        {1920, 1080, 640, 360, 0},  // 3 x 3
        {3840, 2160, 960, 540, 32}, // 4 x 4 of a 4K picture
        {1921, 1081, 480, 270, 7},  // odd sizes: the last blocks run over the edges
        {1279, 719, 251, 143, 13},  // 5 x 5, odd window
        {720, 576, 97, 61, 1},      // blocks of 7 x 9
        {1920, 1080, 1000, 300, 0}, // one across, three down
        {704, 576, 240, 135, 5},    // a 64-tile grid: 2 x 4, many bands of reduced rows
        {352, 287, 240, 135, 0},    // 1 x 2, the last band's rows odd
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        const Frame picture = Ramps(c.width, c.height, c.padding);
        const QSize size(c.toWidth, c.toHeight);
        ASSERT_NE(Lumo::PictureScaler::BlockOf(QSize(c.width, c.height), size), QSize(1, 1)) << name;
        const QImage want = Reference(picture.get(), size);
        for (int threads : {1, 3}) {
            Lumo::PictureScaler scaler(threads);
            QImage got = Lumo::PicturePool::Take(size);
            ASSERT_TRUE(scaler.scale(picture.get(), got)) << name;
            int worst = 0;
            QPoint at;
            double total = 0;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const QRgb a = got.pixel(x, y), b = want.pixel(x, y);
                    const int d = std::max(
                        {std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                    total += d;
                    if (d > worst) {
                        worst = d;
                        at = QPoint(x, y);
                    }
                }
            // Edges and corners included: no padding byte, no shift of the
            // colour planes against the picture's.
            EXPECT_LE(worst, 6) << name << " at " << at.x() << "," << at.y() << " threads " << threads;
            EXPECT_LE(total / (size.width() * size.height()), 2.0) << name << " threads " << threads;
        }
    }
}

} // namespace

namespace {

// The largest difference of a channel between two pictures of the same size.
int Worst(const QImage& a, const QImage& b, QPoint* at)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            const int d =
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
            if (d > worst) {
                worst = d;
                *at = QPoint(x, y);
            }
        }
    return worst;
}

// The mean over the pixels of the largest difference of a channel.
double Mean(const QImage& a, const QImage& b)
{
    double total = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            total +=
                std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return total / (a.width() * a.height());
}

// picture scaled to size by scalers of one and of three threads, each into a
// pooled image and a plain one (no byte is written past a row): within worst
// levels of want (and mean levels on the whole, when given), opaque, the
// same pixels in both images and from every scaler.
void ExpectScaledNear(const AVFrame* picture, const QSize& size, const QImage& want, int worst, const std::string& name,
                      double mean = -1)
{
    QImage single;
    for (int threads : {1, 3}) {
        Lumo::PictureScaler scaler(threads);
        QImage pooled = Lumo::PicturePool::Take(size), plain(size, QImage::Format_RGB32);
        for (QImage* got : {&pooled, &plain}) {
            got->fill(Qt::black);
            ASSERT_TRUE(scaler.scale(picture, *got)) << name;
            QPoint at;
            EXPECT_LE(Worst(*got, want, &at), worst) << name << " at " << at.x() << "," << at.y();
            if (mean >= 0) {
                EXPECT_LE(Mean(*got, want), mean) << name;
            }
            EXPECT_EQ(qAlpha(got->pixel(size.width() - 1, size.height() - 1)), 255) << name;
        }
        EXPECT_TRUE(pooled == plain) << name;
        if (single.isNull())
            single = plain;
        EXPECT_TRUE(plain == single) << name << " threads " << threads;
    }
}

// Pictures of whole even blocks are averaged and converted in one pass: the
// same pixels as libswscale's conversion of the whole picture, at odd window
// sizes, padded rows, the full-range form and colours past the edges of RGB.
TEST(PictureScaler, APictureOfWholeBlocksConvertedInOnePassMatchesLibswscale)
{
    const struct {
        int width, height, toWidth, toHeight, padding, format;
    } cases[] = {
        {1920, 1080, 480, 270, 64, AV_PIX_FMT_YUV420P}, // 16 tiles: 4 x 4
        {1920, 1080, 960, 540, 0, AV_PIX_FMT_YUV420P},  // 4 tiles: 2 x 2
        {1924, 1084, 481, 271, 9, AV_PIX_FMT_YUV420P},  // odd window
        {1922, 1082, 961, 541, 3, AV_PIX_FMT_YUV420P},  // odd window, 2 x 2
        {1920, 1080, 960, 270, 0, AV_PIX_FMT_YUV420P},  // 2 x 4
        {1926, 1086, 321, 181, 5, AV_PIX_FMT_YUVJ420P}, // 6 x 6, full range
        {1920, 1080, 480, 270, 16, AV_PIX_FMT_YUVJ420P},
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight) + " format " +
                                 std::to_string(c.format);
        const Frame picture = Ramps(c.width, c.height, c.padding);
        picture->format = c.format;
        const QSize size(c.toWidth, c.toHeight);
        ASSERT_TRUE(Lumo::PictureScaler::Averaged(picture.get(), size)) << name;
        const QImage want = Reference(picture.get(), size);
        for (int threads : {1, 3}) {
            Lumo::PictureScaler scaler(threads);
            // A plain image too: the pass writes no byte past a row.
            QImage pooled = Lumo::PicturePool::Take(size), plain(size, QImage::Format_RGB32);
            for (QImage* got : {&pooled, &plain}) {
                got->fill(Qt::black);
                ASSERT_TRUE(scaler.scale(picture.get(), *got)) << name;
                QPoint at;
                EXPECT_LE(Worst(*got, want, &at), 4)
                    << name << " at " << at.x() << "," << at.y() << " threads " << threads;
                EXPECT_EQ(qAlpha(got->pixel(size.width() - 1, size.height() - 1)), 255) << name;
            }
            EXPECT_TRUE(pooled == plain) << name;
        }
    }
}

// Enlarged 4:2:0 pictures are converted in one pass: the pixels libswscale's
// bilinear conversion gives, at odd sizes, padded rows, both ranges, and
// enlarged one way only; in bands of rows at once, the same pixels.
TEST(PictureScaler, AnEnlargedPictureConvertedInOnePassMatchesLibswscale)
{
    const struct {
        int width, height, toWidth, toHeight, padding, format;
    } cases[] = {
        {320, 240, 586, 497, 0, AV_PIX_FMT_YUV420P},   // a CIF-like file in a play window
        {352, 288, 704, 576, 32, AV_PIX_FMT_YUV420P},  // twice each way
        {640, 360, 1920, 1080, 0, AV_PIX_FMT_YUV420P}, // a small stream full screen
        {321, 241, 999, 333, 7, AV_PIX_FMT_YUV420P},   // odd sizes
        {640, 480, 641, 480, 0, AV_PIX_FMT_YUVJ420P},  // one column more, full range
        {176, 144, 176, 500, 3, AV_PIX_FMT_YUV420P},   // taller only
        {64, 36, 97, 61, 1, AV_PIX_FMT_YUVJ420P},      // a small picture
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        const Frame picture = Ramps(c.width, c.height, c.padding);
        picture->format = c.format;
        const QSize size(c.toWidth, c.toHeight);
        ASSERT_TRUE(Lumo::PictureScaler::Enlarged(picture.get(), size)) << name;
        // Within a few levels of it, the most at the last rows.
        ExpectScaledNear(picture.get(), size, Reference(picture.get(), size), 6, name);
    }
    // Quarters keep their colours and their places.
    const Frame quarters = Quarters(320, 240);
    Lumo::PictureScaler scaler;
    QImage image(586, 497, QImage::Format_RGB32);
    ASSERT_TRUE(scaler.scale(quarters.get(), image));
    ExpectQuartersInPlace(image, "320x240 to 586x497");
    // Not enlarged: libswscale or the block averaging converts.
    EXPECT_FALSE(Lumo::PictureScaler::Enlarged(quarters.get(), QSize(320, 240)));
    EXPECT_FALSE(Lumo::PictureScaler::Enlarged(quarters.get(), QSize(319, 480)));
}

// A picture's planes averaged over blocks of block pixels, as libswscale
// was handed them to convert a picture that Reduces.
Frame Averages(const AVFrame* f, const QSize& block)
{
    const int fx = block.width(), fy = block.height();
    Frame out(av_frame_alloc());
    out->width = (f->width + fx - 1) / fx;
    out->height = (f->height + fy - 1) / fy;
    out->format = f->format;
    EXPECT_EQ(av_frame_get_buffer(out.get(), 0), 0);
    std::vector<uint16_t> sums(2 * size_t(f->width + fx) + 64);
    for (int p = 0; p < 3; ++p)
        Lumo::ReducePlane(f->data[p], f->linesize[p], p ? (f->width + 1) / 2 : f->width,
                          p ? (f->height + 1) / 2 : f->height, out->data[p], out->linesize[p], fx, fy, sums.data());
    return out;
}

// Other 4:2:0 pictures into a tile smaller than 1280x720 are resampled in
// one pass, their blocks averaged on the way: the pixels libswscale's
// bilinear conversion gives of the averaged planes it was handed before, kept, enlarged one way and reduced the
// other, at odd sizes, padded rows and both ranges, with no byte written past
// a row and the same pixels from a scaler of more threads.
TEST(PictureScaler, OtherPicturesIntoATileResampledInOnePassMatchLibswscale)
{
    const struct {
        int width, height, toWidth, toHeight, padding, format;
    } cases[] = {
        {352, 288, 240, 135, 0, AV_PIX_FMT_YUV420P},    // a camera in a 64-tile grid
        {352, 288, 352, 288, 16, AV_PIX_FMT_YUV420P},   // one to one
        {586, 497, 586, 497, 3, AV_PIX_FMT_YUV420P},    // one to one, an odd height
        {704, 576, 300, 700, 0, AV_PIX_FMT_YUV420P},    // narrower, taller
        {1280, 720, 1000, 700, 8, AV_PIX_FMT_YUVJ420P}, // a little smaller, full range
        {1921, 1081, 640, 360, 5, AV_PIX_FMT_YUV420P},  // blocks of 3 x 3 over the edges
        {3840, 2160, 200, 120, 0, AV_PIX_FMT_YUV420P},  // the largest blocks, then reduced
        {176, 144, 97, 61, 1, AV_PIX_FMT_YUVJ420P},     // a small picture, a small tile
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        const Frame picture = Ramps(c.width, c.height, c.padding);
        picture->format = c.format;
        const QSize size(c.toWidth, c.toHeight);
        ASSERT_TRUE(Lumo::PictureScaler::Resampled(picture.get(), size)) << name;
        const QSize block = Lumo::PictureScaler::BlockOf(QSize(c.width, c.height), size);
        const QImage want =
            Reference(block == QSize(1, 1) ? picture.get() : Averages(picture.get(), block).get(), size);
        ExpectScaledNear(picture.get(), size, want, 6, name, 2.0);
    }
    // Quarters keep their colours and their places.
    const Frame quarters = Quarters(352, 288);
    Lumo::PictureScaler scaler;
    QImage image(240, 135, QImage::Format_RGB32);
    ASSERT_TRUE(scaler.scale(quarters.get(), image));
    ExpectQuartersInPlace(image, "352x288 to 240x135");
    // Large images, other forms and what the other passes take are not resampled.
    EXPECT_FALSE(Lumo::PictureScaler::Resampled(quarters.get(), QSize(1280, 720)));
    EXPECT_FALSE(Lumo::PictureScaler::Resampled(quarters.get(), QSize(704, 576)));
    EXPECT_FALSE(Lumo::PictureScaler::Resampled(quarters.get(), QSize(176, 144)));
    const Frame other = Quarters(352, 288);
    other->format = AV_PIX_FMT_YUV422P;
    EXPECT_FALSE(Lumo::PictureScaler::Resampled(other.get(), QSize(240, 135)));
}

// The RGB the BT.601 equations give for Y, U and V, limited or full range.
std::array<double, 3> Bt601(int y, int u, int v, bool full)
{
    const double l = full ? y : (y - 16) * 255.0 / 219.0;
    const double d = (u - 128) * (full ? 1.0 : 255.0 / 224.0), e = (v - 128) * (full ? 1.0 : 255.0 / 224.0);
    std::array<double, 3> rgb = {l + 1.402 * e, l - 0.344136 * d - 0.714136 * e, l + 1.772 * d};
    for (double& c : rgb)
        c = std::min(255.0, std::max(0.0, c));
    return rgb;
}

void ExpectRgb(QRgb got, const std::array<double, 3>& want, double tolerance, const std::string& name)
{
    const int channels[3] = {qRed(got), qGreen(got), qBlue(got)};
    for (int k = 0; k < 3; ++k)
        EXPECT_NEAR(channels[k], want[size_t(k)], tolerance) << name << " channel " << k;
}

// Flat pictures of known Y, U and V: the RGB the BT.601 equations give.
TEST(PictureScaler, FlatColoursConvertedInOnePassGiveTheirRgb)
{
    const struct {
        uint8_t y, u, v;
        bool full;
    } cases[] = {
        {16, 128, 128, false}, {235, 128, 128, false}, {81, 90, 240, false}, {145, 54, 34, false},
        {41, 240, 110, false}, {210, 16, 146, false},  {0, 0, 0, false},     {255, 255, 255, false},
        {0, 128, 128, true},   {255, 128, 128, true},  {76, 85, 255, true},  {150, 44, 21, true},
        {29, 255, 107, true},  {128, 200, 60, true},
    };
    Lumo::PictureScaler scaler;
    for (const auto& c : cases) {
        Frame f(av_frame_alloc());
        f->width = 64;
        f->height = 36;
        f->format = c.full ? AV_PIX_FMT_YUVJ420P : AV_PIX_FMT_YUV420P;
        ASSERT_EQ(av_frame_get_buffer(f.get(), 0), 0);
        memset(f->data[0], c.y, size_t(f->linesize[0]) * 36);
        memset(f->data[1], c.u, size_t(f->linesize[1]) * 18);
        memset(f->data[2], c.v, size_t(f->linesize[2]) * 18);
        QImage image(16, 9, QImage::Format_RGB32);
        ASSERT_TRUE(Lumo::PictureScaler::Averaged(f.get(), image.size()));
        ASSERT_TRUE(scaler.scale(f.get(), image));
        const std::string name = std::to_string(c.y) + "," + std::to_string(c.u) + "," + std::to_string(c.v) +
                                 (c.full ? " full" : " limited");
        for (const QPoint at : {QPoint(0, 0), QPoint(7, 4), QPoint(15, 8)})
            ExpectRgb(image.pixel(at), Bt601(c.y, c.u, c.v, c.full), 1.0, name);
    }
}

// A picture whose every block has a colour of its own: each window pixel is
// its block's colour, neither a neighbour's nor a mix (the colour planes'
// blocks cover the same pixels as the luma's).
TEST(PictureScaler, EachBlockConvertedInOnePassGivesItsOwnColour)
{
    const struct {
        int width, height, toWidth, toHeight;
    } cases[] = {{1920, 1080, 480, 270}, {1920, 1080, 960, 540}, {1924, 1084, 481, 271}, {600, 360, 150, 60}};
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        const int fx = c.width / c.toWidth, fy = c.height / c.toHeight;
        Frame f(av_frame_alloc());
        f->width = c.width;
        f->height = c.height;
        f->format = AV_PIX_FMT_YUV420P;
        ASSERT_EQ(av_frame_get_buffer(f.get(), 0), 0);
        ASSERT_TRUE(Lumo::PictureScaler::Averaged(f.get(), QSize(c.toWidth, c.toHeight))) << name;
        auto colour = [](int bx, int by, int k) { return uint8_t(40 + (bx * 37 + by * 101 + k * 53) % 170); };
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                f->data[0][y * f->linesize[0] + x] = colour(x / fx, y / fy, 0);
        for (int y = 0; y < c.height / 2; ++y)
            for (int x = 0; x < c.width / 2; ++x) {
                f->data[1][y * f->linesize[1] + x] = colour(2 * x / fx, 2 * y / fy, 1);
                f->data[2][y * f->linesize[2] + x] = colour(2 * x / fx, 2 * y / fy, 2);
            }
        Lumo::PictureScaler scaler;
        QImage image = Lumo::PicturePool::Take(QSize(c.toWidth, c.toHeight));
        ASSERT_TRUE(scaler.scale(f.get(), image)) << name;
        for (int y = 0; y < c.toHeight; y += 7)
            for (int x = 0; x < c.toWidth; x += 5) {
                ExpectRgb(image.pixel(x, y), Bt601(colour(x, y, 0), colour(x, y, 1), colour(x, y, 2), false), 1.0,
                          name + " at " + std::to_string(x) + "," + std::to_string(y));
                if (HasFailure())
                    return;
            }
    }
}

// Each window pixel of a noisy picture is its block's rounded average put
// through the BT.601 fixed-point equations: bit for bit, across each row
// (blocks 2 and 4 wide, rows of 8, 16 and more pixels and their last few), and
// with full-range colours and colour planes padded past the picture.
TEST(PictureScaler, NoiseConvertedInOnePassIsEachBlocksExactAverage)
{
    const struct {
        int width, height, toWidth, toHeight, padding, format;
    } cases[] = {
        {1920, 1080, 480, 270, 0, AV_PIX_FMT_YUV420P},  // 4 x 4
        {1932, 1080, 483, 270, 5, AV_PIX_FMT_YUV420P},  // 4 x 4, three past the last 8
        {1934, 1084, 967, 542, 3, AV_PIX_FMT_YUVJ420P}, // 2 x 2, seven past
        {1900, 1080, 475, 270, 2, AV_PIX_FMT_YUV420P},  // 4 x 4, 8 and three past the last 16
        {1978, 1084, 989, 542, 0, AV_PIX_FMT_YUVJ420P}, // 2 x 2, 8 and five past the last 16
        {1920, 1080, 960, 270, 0, AV_PIX_FMT_YUV420P},  // 2 x 4
        {1920, 1088, 480, 68, 11, AV_PIX_FMT_YUV420P},  // 4 x 16
        {24, 12, 6, 6, 1, AV_PIX_FMT_YUVJ420P},         // rows shorter than 8
    };
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height) + " to " +
                                 std::to_string(c.toWidth) + "x" + std::to_string(c.toHeight);
        Frame f = Ramps(c.width, c.height, c.padding);
        f->format = c.format;
        uint32_t seed = 12345;
        auto noise = [&seed] {
            seed = seed * 1103515245u + 12345u;
            return uint8_t(seed >> 23);
        };
        for (int p = 0; p < 3; ++p)
            for (int y = 0; y < (p ? c.height / 2 : c.height); ++y)
                for (int x = 0; x < (p ? c.width / 2 : c.width); ++x)
                    f->data[p][y * f->linesize[p] + x] = noise();
        const QSize size(c.toWidth, c.toHeight);
        ASSERT_TRUE(Lumo::PictureScaler::Averaged(f.get(), size)) << name;
        const int fx = c.width / c.toWidth, fy = c.height / c.toHeight;
        auto average = [&](int p, int bx, int by) {
            const int w = p ? fx / 2 : fx, h = p ? fy / 2 : fy;
            uint32_t total = 0;
            for (int y = by * h; y < (by + 1) * h; ++y)
                for (int x = bx * w; x < (bx + 1) * w; ++x)
                    total += f->data[p][y * f->linesize[p] + x];
            const uint32_t inv = (65536u + uint32_t(w * h) / 2) / uint32_t(w * h);
            return int((total * inv + 32768) >> 16);
        };
        const bool full = c.format == AV_PIX_FMT_YUVJ420P;
        const int ky = full ? 16384 : 19077, offset = full ? 0 : 16, rv = full ? 22970 : 26149, gu = full ? 5638 : 6419,
                  gv = full ? 11700 : 13320, bu = full ? 29032 : 33050;
        Lumo::PictureScaler scaler;
        // Into an image of its own and into a pool picture, whose rows are aligned for whole vectors.
        for (QImage image : {QImage(size, QImage::Format_RGB32), Lumo::PicturePool::Take(size)}) {
            ASSERT_TRUE(scaler.scale(f.get(), image)) << name;
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x) {
                    const int l = (average(0, x, y) - offset) * ky + 8192;
                    const int d = average(1, x, y) - 128, e = average(2, x, y) - 128;
                    auto clamp = [](int v) { return std::min(255, std::max(0, v >> 14)); };
                    const QRgb want = qRgb(clamp(l + rv * e), clamp(l - gu * d - gv * e), clamp(l + bu * d));
                    ASSERT_EQ(image.pixel(x, y), want) << name << " at " << x << "," << y;
                }
        }
    }
}

TEST(ScalerPool, WindowsOfOtherSizesSharingScalersDrawWhatTheirOwnWould)
{
    // Windows of two cameras and sizes, each converting on a thread of its
    // own: a scaler is lent to one window at a time, set up for its sizes.
    const struct {
        int width, height, toWidth, toHeight;
    } windows[] = {{352, 288, 240, 135}, {320, 240, 200, 150}, {352, 288, 240, 135}, {1920, 1080, 97, 61}};
    std::vector<Frame> pictures;
    std::vector<QImage> wanted;
    for (const auto& c : windows) {
        pictures.push_back(Quarters(c.width, c.height));
        wanted.push_back(Lumo::PicturePool::Take(QSize(c.toWidth, c.toHeight)));
        Lumo::PictureScaler own;
        ASSERT_TRUE(own.scale(pictures.back().get(), wanted.back()));
    }
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (size_t i = 0; i < pictures.size(); ++i)
        threads.emplace_back([&, i] {
            for (int round = 0; round < 30; ++round) {
                QImage shared = Lumo::PicturePool::Take(wanted[i].size());
                if (!Lumo::ScalerPool::Scale(pictures[i].get(), shared) || !(shared == wanted[i]))
                    ++wrong;
            }
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(wrong, 0);
    EXPECT_LE(Lumo::ScalerPool::Kept(), Lumo::ScalerPool::kKeep);
    Frame empty(av_frame_alloc());
    QImage image(32, 24, QImage::Format_RGB32);
    EXPECT_FALSE(Lumo::ScalerPool::Scale(nullptr, image));
    EXPECT_FALSE(Lumo::ScalerPool::Scale(empty.get(), image));
}

} // namespace
