// What a player's surface leaves in its window's backing store: the picture
// byte for byte where the surface lies, the widgets over it and the parts not
// repainted untouched, and a picture of another size scaled to the surface;
// the shown picture written over in place only when no paint holds it, and a
// paint in the meantime waiting for the whole new picture; a decoded picture
// converted to the surface's size and drawn, and pictures coming faster than
// the screen converted about once a paint, the last one still shown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <atomic>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

extern "C" {
#include <libavutil/buffer.h>
#include <libavutil/frame.h>
}

#include "PlayerTestKit.h"
#include "player/PlayerSurface.h"

namespace {

using Lumo::PictureSlot;
using Lumo::PlayerSurface;

// A picture whose every pixel differs from its neighbours: a shifted or cut copy shows.
QImage Pattern(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xff, y & 0xff, (x * 7 + y * 13) & 0xff));
    return image;
}

QImage Filled(const QSize& size, QRgb colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

struct FrameFree {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Frame = std::unique_ptr<AVFrame, FrameFree>;

// Limited-range BT.601 Y, U, V and the RGB they stand for.
struct Colour {
    uint8_t y, u, v;
    QRgb rgb;
};
const Colour kRed = {81, 90, 240, qRgb(255, 0, 0)}, kGreen = {145, 54, 34, qRgb(0, 255, 0)},
             kBlue = {41, 240, 110, qRgb(0, 0, 255)}, kYellow = {210, 16, 146, qRgb(255, 255, 0)};

// A yuv420p picture in quarters (red, green above; blue, yellow below), or of
// one colour; rows padded by padding bytes of white, which no quarter holds.
Frame Decoded(int width, int height, int padding, const Colour* one = nullptr)
{
    Frame f(av_frame_alloc());
    f->width = width;
    f->height = height;
    f->format = AV_PIX_FMT_YUV420P;
    const int cw = (width + 1) / 2, ch = (height + 1) / 2;
    const int strides[3] = {width + padding, cw + padding, cw + padding};
    const int rows[3] = {height, ch, ch};
    for (int p = 0; p < 3; ++p) {
        f->buf[p] = av_buffer_alloc(size_t(strides[p]) * size_t(rows[p]));
        f->data[p] = f->buf[p]->data;
        f->linesize[p] = strides[p];
        memset(f->data[p], p == 0 ? 235 : 128, size_t(strides[p]) * size_t(rows[p]));
    }
    auto at = [&](int x, int y) -> const Colour& {
        if (one)
            return *one;
        return y < height / 2 ? (x < width / 2 ? kRed : kGreen) : (x < width / 2 ? kBlue : kYellow);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            f->data[0][y * f->linesize[0] + x] = at(x, y).y;
            f->data[1][(y / 2) * f->linesize[1] + x / 2] = at(x, y).u;
            f->data[2][(y / 2) * f->linesize[2] + x / 2] = at(x, y).v;
        }
    return f;
}

bool Near(QRgb got, QRgb want, int tolerance = 12)
{
    return std::abs(qRed(got) - qRed(want)) <= tolerance && std::abs(qGreen(got) - qGreen(want)) <= tolerance &&
           std::abs(qBlue(got) - qBlue(want)) <= tolerance;
}

QImage Shot(QWidget& top)
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    return top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

struct SurfaceFixture : ::testing::Test {
    void SetUp() override
    {
        playertest::EnsureApp();
        top.reset(new QWidget);
        top->resize(400, 300);
        top->setStyleSheet("background: rgb(10, 200, 30)");
        // The player's window lies at an odd place inside the top-level window.
        window = new QWidget(top.get());
        window->setGeometry(13, 21, 250, 181);
        surface = new PlayerSurface(window, slot);
        top->show();
        Shot(*top);
    }
    std::unique_ptr<QWidget> top;
    QWidget* window = nullptr;
    PlayerSurface* surface = nullptr;
    std::shared_ptr<PictureSlot> slot = std::make_shared<PictureSlot>();
};

TEST_F(SurfaceFixture, APictureOfTheSurfacesSizeLandsByteForByteWhereTheSurfaceLies)
{
    const QImage picture = Pattern(window->size());
    slot->setPicture(picture, true);
    const QImage shot = Shot(*top);
    ASSERT_EQ(shot.size(), top->size());
    EXPECT_EQ(shot.copy(window->geometry()), picture);
    // Around it the top-level window's own background is left.
    for (const QPoint p : {QPoint(12, 21), QPoint(13, 20), QPoint(263, 100), QPoint(100, 202), QPoint(399, 299)})
        EXPECT_EQ(shot.pixel(p), qRgb(10, 200, 30)) << p.x() << "," << p.y();
}

TEST_F(SurfaceFixture, AWidgetOverTheSurfaceStaysOverIt)
{
    QWidget* cover = new QWidget(top.get());
    cover->setStyleSheet("background: rgb(250, 5, 90)");
    cover->setAttribute(Qt::WA_StyledBackground);
    cover->setGeometry(200, 150, 120, 80);
    cover->show();
    const QImage picture = Pattern(window->size());
    slot->setPicture(picture, true);
    QImage shot = Shot(*top);
    EXPECT_EQ(shot.pixel(210, 160), qRgb(250, 5, 90));
    EXPECT_EQ(shot.pixel(262, 200), qRgb(250, 5, 90));
    EXPECT_EQ(shot.copy(QRect(13, 21, 187, 129)), picture.copy(QRect(0, 0, 187, 129)));

    // A repaint of the surface alone keeps the cover too.
    slot->setPicture(Pattern(window->size()).mirrored(true, false), true);
    shot = Shot(*top);
    EXPECT_EQ(shot.pixel(210, 160), qRgb(250, 5, 90));
    EXPECT_EQ(shot.copy(QRect(13, 21, 187, 129)),
              Pattern(window->size()).mirrored(true, false).copy(QRect(0, 0, 187, 129)));
}

TEST_F(SurfaceFixture, ARepaintOfPartOfTheSurfaceWritesThatPartOnly)
{
    const QImage before = Pattern(window->size());
    slot->setPicture(before, true);
    Shot(*top);
    const QImage after = before.mirrored(true, true);
    {
        QMutexLocker lock(&slot->mutex);
        slot->image = after;
    }
    const QRect part(30, 40, 50, 20);
    surface->update(part);
    const QImage shot = Shot(*top).copy(window->geometry());
    QImage expected = before;
    {
        QPainter p(&expected);
        p.drawImage(part.topLeft(), after.copy(part));
    }
    EXPECT_EQ(shot, expected);
}

TEST_F(SurfaceFixture, APictureOfAnotherSizeIsScaledToTheSurface)
{
    slot->setPicture(Filled(window->size() * 2, qRgb(40, 60, 220)), true);
    const QImage shot = Shot(*top);
    EXPECT_EQ(shot.copy(window->geometry()), Filled(window->size(), qRgb(40, 60, 220)));
}

TEST_F(SurfaceFixture, NoPictureShowsBlack)
{
    const QImage shot = Shot(*top);
    EXPECT_EQ(shot.copy(window->geometry()), Filled(window->size(), qRgb(0, 0, 0)));
}

TEST_F(SurfaceFixture, APaintWhileTheShownPictureIsWrittenOverWaitsForTheWholeNewOne)
{
    slot->setPicture(Pattern(window->size()), true);
    Shot(*top);
    const uchar* shown = slot->picture().constBits();
    QImage taken = slot->takeForWriting(window->size());
    ASSERT_FALSE(taken.isNull());
    EXPECT_EQ(taken.constBits(), shown);                        // the same memory, not a copy
    EXPECT_TRUE(slot->takeForWriting(window->size()).isNull()); // one writer at a time

    // Half the rows now, the rest after the paint has begun waiting.
    std::thread writer([this, picture = std::move(taken)]() mutable {
        const int half = picture.height() / 2;
        for (int y = 0; y < picture.height(); ++y) {
            if (y == half)
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
            auto* row = reinterpret_cast<QRgb*>(picture.scanLine(y));
            std::fill(row, row + picture.width(), qRgb(200, 0, 0));
        }
        slot->setPicture(picture);
    });
    surface->repaint();
    const QImage shot = Shot(*top);
    writer.join();
    EXPECT_EQ(shot.copy(window->geometry()), Filled(window->size(), qRgb(200, 0, 0)));
}

TEST_F(SurfaceFixture, APictureSomebodyHoldsOrOfAnotherSizeIsNotTakenAndOneGivenBackIsShownAsItWas)
{
    const QImage pattern = Pattern(window->size());
    slot->setPicture(pattern.copy(), true);
    {
        const QImage held = slot->picture(); // as a paint holds it
        EXPECT_TRUE(slot->takeForWriting(window->size()).isNull());
        EXPECT_EQ(held, pattern);
    }
    EXPECT_TRUE(slot->takeForWriting(window->size() + QSize(1, 0)).isNull());
    QImage taken = slot->takeForWriting(window->size());
    ASSERT_FALSE(taken.isNull());
    slot->giveBack(taken);
    taken = QImage();
    EXPECT_EQ(slot->picture(), pattern);
    surface->repaint();
    EXPECT_EQ(Shot(*top).copy(window->geometry()), pattern);
    // Given back, it can be taken again.
    EXPECT_FALSE(slot->takeForWriting(window->size()).isNull());
}

TEST_F(SurfaceFixture, ADecodedPictureIsConvertedToTheSurfacesSizeAndDrawn)
{
    const struct {
        int width, height, padding;
    } cases[] = {
        {1280, 720, 64},  // reduced by blocks of 5 x 3 first
        {1921, 1083, 5},  // odd sizes: blocks over the edges
        {250, 181, 3},    // the surface's own size
        {100, 60, 0},     // enlarged
        {3840, 2160, 32}, // 4K: blocks of 15 x 11
        {1000, 724, 9},   // whole blocks of 4 x 4: averaged and converted in one pass
        {500, 362, 0},    // whole blocks of 2 x 2
    };
    const QRect w = window->geometry();
    for (const auto& c : cases) {
        const std::string name = std::to_string(c.width) + "x" + std::to_string(c.height);
        const Frame picture = Decoded(c.width, c.height, c.padding);
        ASSERT_TRUE(slot->showFrame(picture.get(), true)) << name;
        const QImage shot = Shot(*top).copy(w);
        ASSERT_EQ(shot.size(), w.size());
        const struct {
            QPoint p;
            QRgb want;
        } checks[] = {
            {{w.width() / 4, w.height() / 4}, kRed.rgb},
            {{w.width() * 3 / 4, w.height() / 4}, kGreen.rgb},
            {{w.width() / 4, w.height() * 3 / 4}, kBlue.rgb},
            {{w.width() * 3 / 4, w.height() * 3 / 4}, kYellow.rgb},
            // The corners: no padding byte drawn, nothing left black.
            {{0, 0}, kRed.rgb},
            {{w.width() - 1, 0}, kGreen.rgb},
            {{0, w.height() - 1}, kBlue.rgb},
            {{w.width() - 1, w.height() - 1}, kYellow.rgb},
        };
        for (const auto& k : checks)
            EXPECT_TRUE(Near(shot.pixel(k.p), k.want))
                << name << " at " << k.p.x() << "," << k.p.y() << ": " << std::hex << shot.pixel(k.p);
    }
    playertest::SaveScreen(top.get(), "player", "decoded_picture_drawn");
}

TEST_F(SurfaceFixture, PicturesFasterThanTheScreenAreConvertedAboutOnceAPaintAndTheLastIsShown)
{
    slot->refreshUs = 50000; // a 20 Hz screen
    const Frame red = Decoded(640, 360, 0, &kRed), green = Decoded(640, 360, 0, &kGreen);
    const Frame last = Decoded(640, 360, 0, &kYellow);
    const int count = 150;
    std::atomic<bool> done{false};
    std::thread player([&] {
        for (int i = 0; i < count; ++i) {
            slot->showFrame(i == count - 1 ? last.get() : (i % 2 ? green.get() : red.get()), i == 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        done = true;
    });
    const bool finished = playertest::WaitFor([&] { return done.load(); }, 60000);
    player.join();
    ASSERT_TRUE(finished);
    // The last picture came while the one before waited for its paint: it is
    // converted once that paint is done and no newer one came.
    EXPECT_TRUE(
        playertest::WaitFor([&] { return Near(Shot(*top).pixel(window->geometry().center()), kYellow.rgb); }, 3000));
    EXPECT_LE(slot->conversions, slot->paints + 2);
    EXPECT_LT(slot->conversions, unsigned(count / 3));
}

// An image converted beforehand (here of another colour than its picture, to
// tell which is drawn) is shown only while it has the surface's size; kept
// for after a paint, it stays the picture's.
TEST_F(SurfaceFixture, AConvertedImageIsShownWhenItHasTheSurfacesSize)
{
    const struct {
        const char* name;
        QSize size;
        bool kept; // comes while the picture before waits for its paint
        QRgb want;
    } cases[] = {
        {"the surface's size", QSize(250, 181), false, kGreen.rgb},
        {"another size", QSize(250, 180), false, kBlue.rgb},
        {"kept, the surface's size", QSize(250, 181), true, kGreen.rgb},
        {"kept, another size", QSize(125, 90), true, kBlue.rgb},
    };
    const Frame red = Decoded(320, 180, 0, &kRed), blue = Decoded(320, 180, 0, &kBlue);
    for (const auto& c : cases) {
        const unsigned long long paints = slot->paints;
        ASSERT_TRUE(slot->showFrame(red.get(), true)) << c.name;
        // Once painted, the next picture is shown at once; else it is kept.
        if (!c.kept) {
            ASSERT_TRUE(playertest::WaitFor([&] { return slot->paints > paints; }, 3000)) << c.name;
        }
        const unsigned long long keeps = slot->keeps;
        ASSERT_TRUE(slot->showFrame(blue.get(), false, 1, Filled(c.size, kGreen.rgb))) << c.name;
        EXPECT_EQ(slot->keeps, keeps + (c.kept ? 1 : 0)) << c.name;
        const QImage shown = slot->picture();
        ASSERT_EQ(shown.size(), window->size()) << c.name;
        EXPECT_TRUE(Near(shown.pixel(10, 10), c.want)) << c.name << ": " << std::hex << shown.pixel(10, 10);
        EXPECT_TRUE(
            playertest::WaitFor([&] { return Near(Shot(*top).pixel(window->geometry().center()), c.want); }, 3000))
            << c.name;
    }
}

TEST_F(SurfaceFixture, APictureKeptForLaterIsTheOneThePictureGives)
{
    const Frame red = Decoded(320, 180, 8, &kRed), blue = Decoded(320, 180, 8, &kBlue);
    ASSERT_TRUE(slot->showFrame(red.get(), true));
    // No paint yet: the red one still waits, so the blue one is kept.
    ASSERT_TRUE(slot->showFrame(blue.get()));
    EXPECT_EQ(slot->conversions, 1u);
    const QImage shown = slot->picture();
    EXPECT_EQ(slot->conversions, 2u);
    ASSERT_EQ(shown.size(), window->size());
    EXPECT_TRUE(Near(shown.pixel(10, 10), kBlue.rgb)) << std::hex << shown.pixel(10, 10);
    EXPECT_TRUE(Near(Shot(*top).pixel(window->geometry().center()), kBlue.rgb));
}

// A picture shown from another thread is counted before the surface may
// paint it: the paint that shows it, even one already waiting for it, finds it
// counted. A picture kept for after a paint is counted as it is kept.
TEST_F(SurfaceFixture, APictureIsCountedBeforeAPaintCanShowIt)
{
    const Frame red = Decoded(320, 180, 8, &kRed), blue = Decoded(320, 180, 8, &kBlue);
    std::atomic<unsigned long long> shown{0};
    ASSERT_TRUE(slot->showFrame(red.get(), true, 1, QImage(), &shown));
    EXPECT_EQ(shown, 1u);
    Shot(*top);
    std::atomic<long long> countAtBlue{-1};
    slot->hook = [&](QPainter*, int, int) {
        QMutexLocker lock(&slot->mutex);
        if (countAtBlue < 0 && Near(slot->image.pixel(10, 10), kBlue.rgb))
            countAtBlue = (long long)shown.load();
    };
    // The red picture is out, being written over: a paint waits until the blue one is in.
    const QImage taken = slot->takeForWriting(window->size());
    ASSERT_FALSE(taken.isNull());
    std::thread source([&] { EXPECT_TRUE(slot->showFrame(blue.get(), true, 1, QImage(), &shown)); });
    surface->repaint();
    source.join();
    ASSERT_TRUE(playertest::WaitFor([&] { return countAtBlue >= 0; }, 3000));
    EXPECT_EQ(countAtBlue, 2);
    slot->hook = nullptr;
    // A picture after one not painted yet is kept, and counted.
    ASSERT_TRUE(slot->showFrame(red.get(), true, 1, QImage(), &shown));
    ASSERT_TRUE(slot->showFrame(blue.get(), false, 1, QImage(), &shown));
    EXPECT_EQ(slot->keeps, 1u);
    EXPECT_EQ(shown, 4u);
}

TEST(PictureSlotTest, SetPictureHandsBackThePictureItReplaces)
{
    playertest::EnsureApp();
    PictureSlot slot;
    EXPECT_TRUE(slot.setPicture(Filled(QSize(4, 4), qRgb(1, 2, 3))).isNull());
    const QImage replaced = slot.setPicture(Filled(QSize(4, 4), qRgb(4, 5, 6)));
    EXPECT_EQ(replaced, Filled(QSize(4, 4), qRgb(1, 2, 3)));
    EXPECT_EQ(slot.picture(), Filled(QSize(4, 4), qRgb(4, 5, 6)));
}

} // namespace
