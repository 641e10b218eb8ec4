// Playback time bar: scale, zoom, ranges, locks and the mouse, driven by
// QTest input over a table of widths, zoom levels and visible spans.
#include <gtest/gtest.h>

#include <memory>

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QTest>
#include <QWheelEvent>

#include "KitTestEnv.h"
#include "ui/common/QPlaybackProgressBar.h"

using Wyn::QPlaybackProgressBar;

namespace {
// 2024-01-15 12:00:00, a winter day: no daylight saving in play.
QNoDstDateTime Noon()
{
    return QNoDstDateTime(QDate(2024, 1, 15), QTime(12, 0, 0));
}

template <typename Pred>
bool WaitFor(Pred pred, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QTest::qWait(10);
    }
    return true;
}

void MoveTo(QWidget* w, int x, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPoint(x, y)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void DragMoveTo(QWidget* w, int x, int y)
{
    QMouseEvent move(QEvent::MouseMove, QPointF(x, y), w->mapToGlobal(QPoint(x, y)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

void Wheel(QWidget* w, int x, int delta)
{
    QWheelEvent ev(QPointF(x, 20), w->mapToGlobal(QPoint(x, 20)), QPoint(), QPoint(0, delta), Qt::NoButton,
                   Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &ev);
}

QNoDstDateTime TimeArg(const QSignalSpy& spy, int i)
{
    return spy.at(i).at(1).value<QNoDstDateTime>();
}

struct Geometry {
    int width;
    int leftWidth;
    bool filter;
    int level;
    int span; // visible seconds, (97 - level) quarter hours
    int left; // L
};

std::unique_ptr<QPlaybackProgressBar> MakeBar(const Geometry& g, int mode = 1)
{
    auto bar = std::make_unique<QPlaybackProgressBar>();
    bar->DrawTimeBar(g.width, 13, g.leftWidth, g.filter, mode, 0);
    bar->resize(g.width + g.leftWidth + 26, 33);
    bar->SetCenterTime(Noon());
    const float centre = (g.width + 2.0f * bar->LeftMargin()) / 2.0f;
    bar->ZoomAt(g.level - 1, centre);
    bar->Redraw();
    bar->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(bar.get()));
    return bar;
}

class TimeBarTable : public ::testing::TestWithParam<Geometry> {};

const Geometry kGeometries[] = {
    {1000, 130, true, 1, 86400, 155}, {800, 0, false, 1, 86400, 0}, {800, 0, false, 49, 43200, 0},
    {600, 130, false, 93, 3600, 131}, {900, 0, true, 96, 900, 24},  {300, 60, true, 2, 85500, 85},
};
} // namespace

TEST_P(TimeBarTable, ScaleEndsAndCentreFollowTheZoomLevel)
{
    const Geometry g = GetParam();
    auto bar = MakeBar(g);
    ASSERT_EQ(bar->LeftMargin(), g.left);
    EXPECT_EQ(bar->ZoomLevel(), g.level);
    EXPECT_FLOAT_EQ(bar->GetZoomFactor(), 86400.0f / g.span);
    EXPECT_EQ(bar->GetCenterTime(), Noon());
    EXPECT_EQ(bar->TimeAt(g.left + g.width / 2.0f), Noon());
    EXPECT_EQ(bar->GetLeftTime(), Noon().addSecs(-g.span / 2));
    EXPECT_EQ(bar->TimeAt(float(g.left + g.width)), Noon().addSecs(g.span / 2));
    EXPECT_NEAR(bar->DurationToPixels(g.span), g.width, 1);
    // Every column maps to a time that maps back to the same column (one column of slack).
    for (int x = g.left; x <= g.left + g.width; x += 7)
        EXPECT_NEAR(bar->XOfTime(bar->TimeAt(float(x))), x, 1) << x;
}

TEST_P(TimeBarTable, ClicksAtTheScaleEndsReportTheEndTimes)
{
    const Geometry g = GetParam();
    auto bar = MakeBar(g);
    QSignalSpy right(bar.get(), &QPlaybackProgressBar::sgnRightClickSignal);
    QSignalSpy dbl(bar.get(), &QPlaybackProgressBar::doubleclickSignal);

    QTest::mousePress(bar.get(), Qt::RightButton, Qt::NoModifier, QPoint(g.left - 1, 25));
    if (g.left > 0) {
        EXPECT_EQ(right.count(), 0);
    }
    right.clear();
    QTest::mousePress(bar.get(), Qt::RightButton, Qt::NoModifier, QPoint(g.left, 25));
    ASSERT_EQ(right.count(), 1);
    EXPECT_EQ(right.at(0).at(0).value<QPlaybackProgressBar*>(), bar.get());
    EXPECT_EQ(TimeArg(right, 0), Noon().addSecs(-g.span / 2));

    QTest::mouseDClick(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(g.left + g.width, 25));
    QTest::mouseDClick(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(g.left + g.width + 1, 25));
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(TimeArg(dbl, 0), Noon().addSecs(g.span / 2));
}

TEST_P(TimeBarTable, RangesArePaintedOverTheirColumns)
{
    const Geometry g = GetParam();
    auto bar = MakeBar(g);
    QPixmap red(4, 4);
    red.fill(Qt::red);
    bar->SetRecordTypePixmap(1, red);
    const uint noon = Noon().toTime_t();
    // The middle half of the window, and one range that starts before the window.
    ASSERT_EQ(bar->AddRecordRange(1, noon - g.span / 4, noon + g.span / 4), 0);
    ASSERT_EQ(bar->AddRecordRange(1, noon - g.span, noon - g.span / 2 + g.span / 8), 0);
    EXPECT_EQ(bar->AddRecordRange(2, noon, noon + 10), -1);
    bar->Redraw();
    const QImage img = bar->Canvas()->toImage();
    const int y = bar->ScaleTop() + 6;
    const int L = g.left;
    const int W = g.width;
    EXPECT_EQ(img.pixelColor(L + W / 2, y), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(L + W / 4 + 3, y), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(L + 3 * W / 4 - 3, y), QColor(Qt::red));
    // Outside the ranges: the scale (or an hour line of the ruler), never red.
    EXPECT_NE(img.pixelColor(L + 3 * W / 16, y), QColor(Qt::red));
    EXPECT_NE(img.pixelColor(L + 7 * W / 8, y), QColor(Qt::red));
    // The early range: from the scale's left end to its own end.
    EXPECT_EQ(img.pixelColor(L, y), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(L + W / 8 - 3, y), QColor(Qt::red));

    bar->ClearRecordRanges();
    EXPECT_EQ(bar->AddRecordRange(1, noon, noon + 10), 0) << "types stay registered";
}

TEST_P(TimeBarTable, HoverLabelStandsBesideThePointer)
{
    const Geometry g = GetParam();
    auto bar = MakeBar(g);
    QPushButton* label = bar->TimeLabel();
    const int near = g.left + g.width - 100;
    MoveTo(bar.get(), near, 25);
    ASSERT_TRUE(WaitFor([&] { return label->isVisible(); }));
    EXPECT_EQ(label->geometry(), QRect(near + 10, bar->ScaleTop(), 70, 15));
    EXPECT_EQ(label->text(), bar->TimeAt(float(near)).toString(QStringLiteral("hh:mm:ss")));
    MoveTo(bar.get(), near + 1, 25);
    ASSERT_TRUE(WaitFor([&] { return label->x() == near + 1 - 80; }));
    // Outside the scale the label goes away at once.
    MoveTo(bar.get(), g.left + g.width + 2, 25);
    EXPECT_FALSE(label->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Widths, TimeBarTable, ::testing::ValuesIn(kGeometries));

TEST(TimeBarZoom, HandValuesAtWidth1000)
{
    auto bar = MakeBar({1000, 130, true, 1, 86400, 155});
    EXPECT_EQ(bar->TimeAt(655.0f), Noon());
    EXPECT_EQ(bar->TimeAt(656.0f), Noon().addSecs(86));
    EXPECT_EQ(bar->XOfTime(Noon().addSecs(3600)), 696);

    bar->ZoomAt(-1, 655.0f);
    EXPECT_EQ(bar->ZoomLevel(), 1);
    EXPECT_FLOAT_EQ(bar->GetZoomFactor(), 1.0f);
    bar->ZoomAt(1, 655.0f);
    EXPECT_EQ(bar->GetCenterTime(), Noon());
    EXPECT_FLOAT_EQ(bar->GetZoomFactor(), 96.0f / 95.0f);
    bar->ZoomAt(200, 655.0f);
    EXPECT_EQ(bar->ZoomLevel(), 96);
    bar->ZoomAt(1, 655.0f);
    EXPECT_FLOAT_EQ(bar->GetZoomFactor(), 96.0f);
}

TEST(TimeBarZoom, AnchorKeepsItsColumnAndBoundsArePinned)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    // Zooming in keeps the time under the pointer where it is.
    const QNoDstDateTime under = bar->TimeAt(200.0f);
    bar->ZoomAt(40, 200.0f);
    EXPECT_LE(qAbs(bar->TimeAt(200.0f).secsTo(under)), 2);

    // In at the right end, then out: the upper bound stays pinned to the right end.
    auto edge = MakeBar({800, 0, false, 1, 86400, 0});
    edge->ZoomAt(60, 800.0f);
    EXPECT_LE(qAbs(edge->TimeAt(800.0f).secsTo(Noon().addSecs(43200))), 2);
    edge->ZoomAt(-10, 400.0f);
    EXPECT_LE(qAbs(edge->TimeAt(800.0f).secsTo(Noon().addSecs(43200))), 2);
    edge->ZoomAt(-200, 400.0f);
    EXPECT_EQ(edge->ZoomLevel(), 1);
    EXPECT_EQ(edge->GetCenterTime(), Noon());
}

TEST(TimeBarMouse, DragStartsOnlyWithinOnePixelOfThePlayMark)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    QSignalSpy dbl(bar.get(), &QPlaybackProgressBar::doubleclickSignal);
    ASSERT_TRUE(bar->SetPlayTime(Noon()));
    const int px = bar->XOfTime(Noon());
    ASSERT_EQ(px, 400);

    QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(px + 2, 25));
    DragMoveTo(bar.get(), 500, 25);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 25));
    EXPECT_EQ(dbl.count(), 0);
    EXPECT_EQ(bar->PlayTime(), Noon());

    QTest::mousePress(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(px + 1, 25));
    DragMoveTo(bar.get(), 600, 25);
    EXPECT_FALSE(bar->SetPlayTime(Noon())) << "the owner's updates wait for the drag";
    EXPECT_FALSE(bar->SetCutRange(Noon(), Noon()));
    // A right release keeps the drag; the left release ends it with the dragged time.
    QTest::mouseRelease(bar.get(), Qt::RightButton, Qt::NoModifier, QPoint(600, 25));
    EXPECT_EQ(dbl.count(), 0);
    QTest::mouseRelease(bar.get(), Qt::LeftButton, Qt::NoModifier, QPoint(600, 25));
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(TimeArg(dbl, 0), bar->TimeAt(600.0f));
    EXPECT_EQ(bar->PlayTime(), bar->TimeAt(600.0f));
    EXPECT_TRUE(bar->SetPlayTime(Noon()));
}

TEST(TimeBarMouse, WheelReportsNotchesOnlyInInteractiveMode)
{
    auto bar = MakeBar({1000, 130, true, 1, 86400, 155});
    QSignalSpy wheel(bar.get(), &QPlaybackProgressBar::wheelSignal);
    Wheel(bar.get(), 300, -240);
    Wheel(bar.get(), 154, 120);
    Wheel(bar.get(), 155, 120);
    ASSERT_EQ(wheel.count(), 2);
    EXPECT_EQ(wheel.at(0).at(1).toInt(), -2);
    EXPECT_EQ(wheel.at(0).at(2).toInt(), 300);
    EXPECT_EQ(wheel.at(1).at(1).toInt(), 1);

    auto plain = MakeBar({800, 0, false, 1, 86400, 0}, 0);
    QSignalSpy none(plain.get(), &QPlaybackProgressBar::wheelSignal);
    QSignalSpy stay(plain.get(), &QPlaybackProgressBar::MouseStayTimeUp);
    QSignalSpy dbl(plain.get(), &QPlaybackProgressBar::doubleclickSignal);
    plain->SetRecordTypePixmap(1, QPixmap());
    plain->AddRecordRange(1, Noon().toTime_t() - 3600, Noon().toTime_t() + 3600);
    Wheel(plain.get(), 300, 120);
    MoveTo(plain.get(), 400, 15);
    QTest::mouseDClick(plain.get(), Qt::LeftButton, Qt::NoModifier, QPoint(400, 15));
    EXPECT_EQ(dbl.count(), 1) << "clicks still work in plain mode";
    // Nothing may come: no label, no preview. Nothing is on its way either: the posted events are
    // handled and none of the bar's timers runs.
    QCoreApplication::sendPostedEvents();
    for (const QTimer* t : plain->findChildren<QTimer*>())
        EXPECT_FALSE(t->isActive()) << "a timer of " << t->interval() << " ms runs";
    EXPECT_EQ(none.count(), 0);
    EXPECT_EQ(stay.count(), 0);
    EXPECT_FALSE(plain->TimeLabel()->isVisible());
}

TEST(TimeBarMouse, RestingOverARecordedTimeReportsIt)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    QSignalSpy stay(bar.get(), &QPlaybackProgressBar::MouseStayTimeUp);
    QSignalSpy leave(bar.get(), &QPlaybackProgressBar::MouseLeave);
    bar->SetRecordTypePixmap(3, QPixmap());
    const uint at = bar->TimeAt(500.0f).toTime_t();
    // The hovered time is exactly the range's begin: it counts.
    bar->AddRecordRange(3, at, at + 600);
    MoveTo(bar.get(), 500, 25);
    ASSERT_TRUE(stay.wait(5000));
    ASSERT_EQ(stay.count(), 1);
    EXPECT_EQ(stay.at(0).at(0).toUInt(), at);
    EXPECT_EQ(stay.at(0).at(1).toInt(), bar->mapToGlobal(QPoint(500, 0)).x());
    EXPECT_EQ(stay.at(0).at(2).toInt(), 18 - 10);

    QEvent ev(QEvent::Leave);
    QApplication::sendEvent(bar.get(), &ev);
    EXPECT_EQ(leave.count(), 1);
    EXPECT_FALSE(bar->TimeLabel()->isVisible());
}

TEST(TimeBarLocks, NewRangesAreTrimmedAgainstTheSameChannel)
{
    const uint h = 3600;
    const uint base = Noon().toTime_t() - 12 * h; // midnight
    struct Case {
        uint storedBegin, storedEnd;
        const char* storedChannel;
        bool added;
        uint begin, end;
    } cases[] = {
        {11 * h, 11 * h + 1800, "ch1", true, 11 * h + 1800, 12 * h},
        {11 * h, 12 * h, "CH1", true, 10 * h, 11 * h},
        {9 * h, 13 * h, "ch1", false, 0, 0},
        {9 * h, 13 * h, "ch2", true, 10 * h, 12 * h},
        {9 * h, 11 * h, "ch1", true, 11 * h, 12 * h},
        {11 * h, 13 * h, "ch1", true, 10 * h, 11 * h},
        {12 * h, 13 * h, "ch1", true, 10 * h, 12 * h},
    };
    for (const Case& c : cases) {
        QPlaybackProgressBar bar;
        bar.AddLockRange({base + c.storedBegin, base + c.storedEnd, "op", "1.2.3.4", "r", c.storedChannel});
        bar.AddLockRange({base + 10 * h, base + 12 * h, "op", "1.2.3.4", "r", "ch1"});
        ASSERT_EQ(bar.LockRanges().size(), c.added ? 2 : 1) << c.storedBegin;
        if (c.added) {
            EXPECT_EQ(bar.LockRanges().at(1).begin, base + c.begin);
            EXPECT_EQ(bar.LockRanges().at(1).end, base + c.end);
        }
    }
    QPlaybackProgressBar bar;
    uint b = 1, e = 2;
    EXPECT_FALSE(bar.ShouldAddLockTimeRange({}, nullptr, &e));
    EXPECT_TRUE(bar.ShouldAddLockTimeRange({}, &b, &e));
}

TEST(TimeBarLocks, ToolTipListsLocksNewestFirstAndWrapsLongReasons)
{
    kittest::UseLanguage(QStringLiteral("en"));
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    const uint t = bar->TimeAt(300.0f).toTime_t();
    const QString reason41 = QString(40, QLatin1Char('a')) + QLatin1Char('b');
    bar->AddLockRange({t - 100, t + 100, "alice", "10.0.0.1", reason41, "ch1"});
    bar->AddLockRange({t - 100, t + 100, "bob", "10.0.0.2", "short", "ch2"});
    MoveTo(bar.get(), 300, 25);
    ASSERT_TRUE(WaitFor([&] { return !bar->LockInfo().isEmpty(); }));
    EXPECT_EQ(bar->LockInfo(), QStringLiteral("Operator:bob\r\noperatorIP:10.0.0.2\r\nreason:short\r\n\r\n"
                                              "Operator:alice\r\noperatorIP:10.0.0.1\r\nreason:%1\r\nb\r\n\r\n")
                                   .arg(QString(40, QLatin1Char('a'))));

    // Exactly on a lock's begin: no lock is named.
    auto edge = MakeBar({800, 0, false, 1, 86400, 0});
    const uint at = edge->TimeAt(300.0f).toTime_t();
    edge->AddLockRange({at, at + 100, "alice", "10.0.0.1", "r", "ch1"});
    MoveTo(edge.get(), 300, 25);
    ASSERT_TRUE(WaitFor([&] { return edge->TimeLabel()->isVisible(); }));
    EXPECT_TRUE(edge->LockInfo().isEmpty());
}

TEST(TimeBarRuler, FullRulerLabelsRunFromTheCentre)
{
    // Centre 00:30: the first hour left of the centre is 0, then 23, 22, ...
    auto bar = std::make_unique<QPlaybackProgressBar>();
    bar->DrawTimeBar(960, 13, 0, false, 1, 0);
    bar->resize(986, 33);
    bar->SetCenterTime(QNoDstDateTime(QDate(2024, 1, 15), QTime(0, 30, 0)));
    bar->Redraw();
    const QImage img = bar->Canvas()->toImage();
    // Hour lines cross the scale in light grey: one every 40 columns, 20 left of the centre.
    const int T = bar->ScaleTop();
    EXPECT_EQ(img.pixelColor(480 - 20, T + 6), QColor(216, 216, 216));
    EXPECT_EQ(img.pixelColor(480 - 60, T + 6), QColor(216, 216, 216));
    EXPECT_EQ(img.pixelColor(480 + 20, T + 6), QColor(216, 216, 216));
    EXPECT_EQ(img.pixelColor(480, T + 6), QColor(71, 79, 119));
    // The hour tick above the scale is black, the half-hour one shorter.
    EXPECT_EQ(img.pixelColor(460, T - 4), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(480, T - 3), QColor(Qt::black));
    EXPECT_NE(img.pixelColor(480, T - 4), QColor(Qt::black));
}

TEST(TimeBarGeometry, AbsurdSizesAreClamped)
{
    QPlaybackProgressBar bar;
    bar.Redraw(); // no canvas yet: nothing happens
    bar.DrawTimeBar(-50, 13, 0, false, 1, 0);
    ASSERT_NE(bar.Canvas(), nullptr);
    EXPECT_EQ(bar.Canvas()->width(), 1 + 26);
    bar.SetCenterTime(Noon());
    bar.Redraw();
    bar.DrawTimeBar(100000000, 100000000, 5000000, true, 1, 0);
    ASSERT_NE(bar.Canvas(), nullptr);
    EXPECT_LE(bar.Canvas()->width(), 8192);
    EXPECT_LE(bar.Canvas()->height(), 512);
    bar.Redraw();
    bar.DrawTimeBar(800, 13, 0, false, 7, 9); // no such style or mode: no canvas
    EXPECT_EQ(bar.Canvas(), nullptr);
    bar.Redraw();
    bar.update();
}
