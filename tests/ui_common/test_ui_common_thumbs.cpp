// Thumbnail strip: layout in rows and grids, the fixed first tile, drops that swap.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include "KitTestEnv.h"
#include "ui/common/QThumbContainer.h"
#include "ui/common/QThumbWidget.h"

using Wyn::QThumbContainer;
using Wyn::QThumbWidget;

namespace {
QWidget* Thumb(QThumbContainer& c, const char* name, int w = 90, int h = 60)
{
    auto* t = new QWidget(c.GetThumbWidget());
    t->setObjectName(QLatin1String(name));
    t->resize(w, h);
    return t;
}

QStringList Names(QThumbContainer& c)
{
    QStringList names;
    for (int i = 0; i < c.GetThumbCount(); ++i)
        names << c.GetThumb(i)->objectName();
    return names;
}

void Drop(QThumbWidget* strip, const QPoint& at, const QByteArray* index, const char* format = "QThumbWidget-Mime")
{
    QMimeData mime;
    if (index)
        mime.setData(QLatin1String(format), *index);
    QDropEvent ev(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    // Straight to the widget: the application drops drop events that no running drag started.
    static_cast<QObject*>(strip)->event(&ev);
}

struct StripFixture : ::testing::Test {
    void Make(int orientation, bool firstFixed)
    {
        c = std::make_unique<QThumbContainer>(nullptr, orientation);
        c->SetFirstFixed(firstFixed);
        c->resize(415, 315); // a scroll area of 400 x 300
        c->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(c.get()));
        ASSERT_EQ(c->ScrollArea()->size(), QSize(400, 300));
    }
    std::unique_ptr<QThumbContainer> c;
};
} // namespace

TEST_F(StripFixture, GridWrapsToTheWidth)
{
    Make(2, false);
    EXPECT_EQ(c->GetThumbWidget()->size(), QSize(400, 300)) << "an empty strip fills the area";
    for (const char* n : {"a", "b", "c", "d", "e"})
        c->AddThumb(Thumb(*c, n));
    // Four of 90 fit in 400 with 10 between; the gap is (400 - 360 - 15) / 3 = 8.
    const int xs[5] = {0, 98, 196, 294, 0};
    const int ys[5] = {0, 0, 0, 0, 70};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(c->GetThumb(i)->pos(), QPoint(xs[i], ys[i])) << i;
    EXPECT_EQ(c->GetThumbWidget()->size(), QSize(385, 130));
    EXPECT_EQ(c->ScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(StripFixture, RowCentresVertically)
{
    Make(1, false);
    for (const char* n : {"a", "b", "c"})
        c->AddThumb(Thumb(*c, n));
    EXPECT_EQ(c->GetThumb(0)->pos(), QPoint(0, 120));
    EXPECT_EQ(c->GetThumb(2)->pos(), QPoint(196, 120));
    EXPECT_EQ(c->GetThumbWidget()->size(), QSize(294, 285));
    c->SetOrientation(0);
    c->SetOrientation(3);
    EXPECT_EQ(c->Orientation(), 1);
}

TEST_F(StripFixture, OnlyOneFitsAndNothingMoves)
{
    Make(2, false);
    QWidget* wide = Thumb(*c, "wide", 250, 60);
    wide->move(33, 44);
    c->AddThumb(wide);
    EXPECT_EQ(wide->pos(), QPoint(33, 44));
}

TEST_F(StripFixture, FixedFirstTileStaysFirst)
{
    Make(2, true);
    QWidget* stray = Thumb(*c, "stray");
    c->GetThumbWidget()->AddThumb(nullptr);
    EXPECT_EQ(c->GetThumbCount(), 0);
    c->AddThumb(Thumb(*c, "fixed"));
    c->AddThumb(Thumb(*c, "second"));
    c->AddThumb(Thumb(*c, "third"));
    EXPECT_EQ(Names(*c), (QStringList{"fixed", "third", "second"}));
    EXPECT_EQ(c->GetThumbIndex(stray), -1);
    EXPECT_EQ(c->GetThumb(3), nullptr);
    EXPECT_EQ(c->GetThumb(-1), nullptr);

    QSignalSpy swapped(c.get(), &QThumbContainer::sgnDragFinish);
    const QByteArray zero("0"), one("1"), two("2");
    Drop(c->GetThumbWidget(), c->GetThumb(1)->geometry().center(), &zero);
    Drop(c->GetThumbWidget(), c->GetThumb(0)->geometry().center(), &one);
    EXPECT_EQ(swapped.count(), 0) << "the fixed tile is neither source nor target";
    const QRect before1 = c->GetThumb(1)->geometry();
    const QRect before2 = c->GetThumb(2)->geometry();
    Drop(c->GetThumbWidget(), before1.center(), &two);
    ASSERT_EQ(swapped.count(), 1);
    EXPECT_EQ(swapped.at(0).at(0).toInt(), 2);
    EXPECT_EQ(swapped.at(0).at(1).toInt(), 1);
    EXPECT_EQ(Names(*c), (QStringList{"fixed", "second", "third"}));
    EXPECT_EQ(c->GetThumb(1)->geometry(), before1);
    EXPECT_EQ(c->GetThumb(2)->geometry(), before2);

    c->ClearThumbs(true);
    EXPECT_EQ(Names(*c), QStringList{"fixed"});
}

TEST_F(StripFixture, DropsWithoutAFixedTile)
{
    Make(2, false);
    for (const char* n : {"a", "b", "c"})
        c->AddThumb(Thumb(*c, n));
    QSignalSpy swapped(c.get(), &QThumbContainer::sgnDragFinish);
    const QByteArray one("1"), nine("9");
    Drop(c->GetThumbWidget(), QPoint(390, 290), &one);                     // empty space
    Drop(c->GetThumbWidget(), c->GetThumb(1)->geometry().center(), &one);  // onto itself
    Drop(c->GetThumbWidget(), c->GetThumb(1)->geometry().center(), &nine); // no such source
    EXPECT_EQ(swapped.count(), 0);
    // Foreign data counts as index 0.
    const QByteArray foreign("hello");
    Drop(c->GetThumbWidget(), c->GetThumb(2)->geometry().center(), &foreign, "text/plain");
    ASSERT_EQ(swapped.count(), 1);
    EXPECT_EQ(Names(*c), (QStringList{"c", "b", "a"}));
    c->RemoveThumb(c->GetThumb(1));
    EXPECT_EQ(Names(*c), (QStringList{"c", "a"}));
}

TEST_F(StripFixture, EdgeScrollingWaitsForAFinishedDrag)
{
    Make(2, false);
    for (int i = 0; i < 24; ++i) // six rows: taller than the area
        c->AddThumb(Thumb(*c, "t"));
    QSignalSpy roll(c->GetThumbWidget(), &QThumbWidget::sgnRollVertical);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 5), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(c->GetThumbWidget(), &move);
    EXPECT_EQ(roll.count(), 0) << "not armed before a drag of the strip's own";
    c->onRollVertical(30);
    EXPECT_EQ(c->ScrollArea()->verticalScrollBar()->sliderPosition(), 30);
}
