// What a player's surface leaves in its window's backing store: the picture
// byte for byte where the surface lies, the widgets over it and the parts not
// repainted untouched, and a picture of another size scaled to the surface;
// the shown picture written over in place only when no paint holds it, and a
// paint in the meantime waiting for the whole new picture.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QImage>
#include <QMutexLocker>
#include <QPainter>
#include <QScreen>
#include <QWidget>

#include <chrono>
#include <memory>
#include <thread>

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
    EXPECT_EQ(taken.constBits(), shown); // the same memory, not a copy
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
