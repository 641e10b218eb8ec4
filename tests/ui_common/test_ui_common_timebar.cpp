// Playback time bar: scale, zoom, ranges, locks and the mouse, driven by
// QTest input over a table of widths, zoom levels and visible spans.
#include <gtest/gtest.h>

#include <memory>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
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
    bar->SetBarGeometry(g.width, 13, g.leftWidth, g.filter, mode, 0);
    bar->resize(g.width + g.leftWidth + 26, 33);
    bar->SetCentreTime(Noon());
    const float centre = (g.width + 2.0f * bar->LeftMargin()) / 2.0f;
    bar->Zoom(g.level - 1, centre);
    bar->RedrawBar();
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
    EXPECT_FLOAT_EQ(bar->GetScale(), 86400.0f / g.span);
    EXPECT_EQ(bar->CentreTime(), Noon());
    EXPECT_EQ(bar->TimeAt(g.left + g.width / 2.0f), Noon());
    EXPECT_EQ(bar->TimeAtLeftEdge(), Noon().addSecs(-g.span / 2));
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
    bar->AddRecordType(1, red);
    const uint noon = Noon().toTime_t();
    // The middle half of the window, and one range that starts before the window.
    ASSERT_EQ(bar->AddRecordRange(1, noon - g.span / 4, noon + g.span / 4), 0);
    ASSERT_EQ(bar->AddRecordRange(1, noon - g.span, noon - g.span / 2 + g.span / 8), 0);
    EXPECT_EQ(bar->AddRecordRange(2, noon, noon + 10), -1);
    bar->RedrawBar();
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

    bar->Zoom(-1, 655.0f);
    EXPECT_EQ(bar->ZoomLevel(), 1);
    EXPECT_FLOAT_EQ(bar->GetScale(), 1.0f);
    bar->Zoom(1, 655.0f);
    EXPECT_EQ(bar->CentreTime(), Noon());
    EXPECT_FLOAT_EQ(bar->GetScale(), 96.0f / 95.0f);
    bar->Zoom(200, 655.0f);
    EXPECT_EQ(bar->ZoomLevel(), 96);
    bar->Zoom(1, 655.0f);
    EXPECT_FLOAT_EQ(bar->GetScale(), 96.0f);
}

TEST(TimeBarZoom, AnchorKeepsItsColumnAndBoundsArePinned)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    // Zooming in keeps the time under the pointer where it is.
    const QNoDstDateTime under = bar->TimeAt(200.0f);
    bar->Zoom(40, 200.0f);
    EXPECT_LE(qAbs(bar->TimeAt(200.0f).secsTo(under)), 2);

    // In at the right end, then out: the upper bound stays pinned to the right end.
    auto edge = MakeBar({800, 0, false, 1, 86400, 0});
    edge->Zoom(60, 800.0f);
    EXPECT_LE(qAbs(edge->TimeAt(800.0f).secsTo(Noon().addSecs(43200))), 2);
    edge->Zoom(-10, 400.0f);
    EXPECT_LE(qAbs(edge->TimeAt(800.0f).secsTo(Noon().addSecs(43200))), 2);
    edge->Zoom(-200, 400.0f);
    EXPECT_EQ(edge->ZoomLevel(), 1);
    EXPECT_EQ(edge->CentreTime(), Noon());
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
    EXPECT_FALSE(bar->SetMarks(Noon(), Noon()));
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
    plain->AddRecordType(1, QPixmap());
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
    bar->AddRecordType(3, QPixmap());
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
    EXPECT_EQ(bar->LockInfo(), QStringLiteral("Operator:bob\r\nOperator IP:10.0.0.2\r\nReason:short\r\n\r\n"
                                              "Operator:alice\r\nOperator IP:10.0.0.1\r\nReason:%1\r\nb\r\n\r\n")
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
    bar->SetBarGeometry(960, 13, 0, false, 1, 0);
    bar->resize(986, 33);
    bar->SetCentreTime(QNoDstDateTime(QDate(2024, 1, 15), QTime(0, 30, 0)));
    bar->RedrawBar();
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
    bar.RedrawBar(); // no canvas yet: nothing happens
    bar.SetBarGeometry(-50, 13, 0, false, 1, 0);
    ASSERT_NE(bar.Canvas(), nullptr);
    EXPECT_EQ(bar.Canvas()->width(), 1 + 26);
    bar.SetCentreTime(Noon());
    bar.RedrawBar();
    bar.SetBarGeometry(100000000, 100000000, 5000000, true, 1, 0);
    ASSERT_NE(bar.Canvas(), nullptr);
    EXPECT_LE(bar.Canvas()->width(), 8192);
    EXPECT_LE(bar.Canvas()->height(), 512);
    bar.RedrawBar();
    bar.SetBarGeometry(800, 13, 0, false, 7, 9); // no such style or mode: no canvas
    EXPECT_EQ(bar.Canvas(), nullptr);
    bar.RedrawBar();
    bar.update();
}

TEST(TimeBarGeometry, ButtonsAndCanvasFollowStyleAndMode)
{
    struct Case {
        int leftWidth;
        bool filter;
        int mode, style;
        QRect info, filterRect;
        QSize canvas; // empty: no canvas
    } cases[] = {
        {130, true, 1, 0, {0, 19, 130, 13}, {131, 16, 23, 22}, {1000 + 130 + 26, 33}},
        {130, true, 1, 2, {0, 0, 130, 13}, {131, -3, 23, 22}, {1000 + 130 + 26, 13}},
        {60, false, 0, 0, {0, 19, 60, 13}, {}, {1000 + 60 + 26, 23}},
        {0, true, 0, 1, {}, {1, -3, 23, 22}, {1000 + 26, 23}},
        {0, false, 1, 1, {}, {}, {1000 + 26, 33}},
        {0, false, 2, 0, {}, {}, {}},
    };
    for (const Case& c : cases) {
        QPlaybackProgressBar bar;
        QAbstractButton* info = bar.InfoButton();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->objectName(), QStringLiteral("m_pChannelInfoBtn"));
        EXPECT_EQ(info->text(), QStringLiteral("test"));
        auto* filter = bar.findChild<QPushButton*>(QStringLiteral("m_pVideoTypeBtn"));
        ASSERT_NE(filter, nullptr);
        bar.SetBarGeometry(1000, 13, c.leftWidth, c.filter, c.mode, c.style);
        if (!c.info.isNull()) {
            EXPECT_EQ(info->geometry(), c.info) << c.leftWidth << " style " << c.style;
        }
        if (!c.filterRect.isNull()) {
            EXPECT_EQ(filter->geometry(), c.filterRect) << c.leftWidth << " style " << c.style;
        }
        if (c.canvas.isEmpty()) {
            EXPECT_EQ(bar.Canvas(), nullptr);
            continue;
        }
        ASSERT_NE(bar.Canvas(), nullptr);
        EXPECT_EQ(bar.Canvas()->size(), c.canvas) << "mode " << c.mode << " style " << c.style;
        bar.SetCentreTime(Noon());
        bar.show();
        bar.RedrawBar();
        EXPECT_EQ(info->isVisible(), c.leftWidth > 0);
        EXPECT_EQ(filter->isVisible(), c.filter);
        bar.SetButtonsEnabled(false);
        EXPECT_FALSE(info->isEnabled());
        EXPECT_FALSE(filter->isEnabled());
    }
}

TEST(TimeBarWindow, ShiftMovesTheWindowAndResetClearsCentreAndMarks)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    ASSERT_TRUE(bar->SetPlayTime(Noon().addSecs(60)));
    bar->ShiftTime(-900);
    EXPECT_EQ(bar->CentreTime(), Noon().addSecs(-900));
    EXPECT_EQ(bar->PlayTime(), Noon().addSecs(-840));
    EXPECT_EQ(bar->TimeAtLeftEdge(), Noon().addSecs(-900 - 43200));
    // The bounds moved with it: zooming back out to level 1 centres on the shifted lower bound + 12 hours.
    bar->Zoom(30, 100.0f);
    bar->Zoom(-30, 700.0f);
    EXPECT_EQ(bar->CentreTime(), Noon().addSecs(-900));

    const QNoDstDateTime epoch = QNoDstDateTime::fromTime_t(0);
    ASSERT_TRUE(bar->SetMarks(Noon().addSecs(-60), Noon().addSecs(60)));
    EXPECT_EQ(bar->MarkBegin(), Noon().addSecs(-60));
    EXPECT_EQ(bar->MarkEnd(), Noon().addSecs(60));
    bar->ResetMarks();
    EXPECT_EQ(bar->CentreTime(), epoch);
    EXPECT_EQ(bar->MarkBegin(), epoch);
    EXPECT_EQ(bar->MarkEnd(), epoch);
    EXPECT_EQ(bar->PlayTime(), Noon().addSecs(-840)) << "the play mark stays";
}

TEST(TimeBarMarks, MarksArePaintedInTheirColours)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    ASSERT_TRUE(bar->SetPlayTime(Noon()));
    ASSERT_TRUE(bar->SetMarks(Noon().addSecs(-21600), Noon().addSecs(21600)));
    bar->RedrawBar();
    const QImage img = bar->Canvas()->toImage();
    const int T = bar->ScaleTop();
    // Each mark is a 2-pixel outline from x - 1 to x at its time's column.
    EXPECT_EQ(img.pixelColor(399, T), QColor(Qt::darkRed));
    EXPECT_EQ(img.pixelColor(399, T + 6), QColor(Qt::darkRed));
    EXPECT_EQ(img.pixelColor(199, T + 6), QColor(Qt::darkBlue));
    EXPECT_EQ(img.pixelColor(599, T + 6), QColor(Qt::darkBlue));
    EXPECT_EQ(img.pixelColor(310, T + 6), QColor(71, 79, 119));
}

TEST(TimeBarRecordTypes, ARegisteredTypeOnlyGetsTheNewPicture)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    QPixmap red(4, 4), green(4, 4);
    red.fill(Qt::red);
    green.fill(Qt::green);
    bar->AddRecordType(5, red);
    const uint noon = Noon().toTime_t();
    ASSERT_EQ(bar->AddRecordRange(5, noon - 3600, noon + 3600), 0);
    bar->AddRecordType(5, green);
    bar->RedrawBar();
    const QImage img = bar->Canvas()->toImage();
    EXPECT_EQ(img.pixelColor(405, bar->ScaleTop() + 6), QColor(Qt::green)) << "the range stays, in the new picture";
    // Begin and end are cut to their low 32 bits.
    ASSERT_EQ(bar->AddRecordRange(5, (qint64(1) << 32) + noon + 7200, (qint64(1) << 32) + noon + 9000), 0);
    bar->ClearRecordRanges();
    bar->RedrawBar();
    EXPECT_EQ(bar->Canvas()->toImage().pixelColor(405, bar->ScaleTop() + 6), QColor(71, 79, 119));
}

TEST(TimeBarTags, MarksByIdAreAddedMovedAndDeleted)
{
    auto bar = MakeBar({800, 0, false, 1, 86400, 0});
    const qint64 noon = Noon().toTime_t();
    bar->AddTagMark(1, noon);
    bar->AddTagMark(2, (qint64(1) << 32) + noon + 3600); // low 32 bits kept
    bar->AddTagMark(1, noon - 3600);                     // same id: replaced
    EXPECT_EQ(bar->TagMarks(), (QMap<int, uint>{{1, uint(noon - 3600)}, {2, uint(noon + 3600)}}));

    bar->ChangeTagMarkId(1, 2); // onto an existing id: that entry is replaced
    EXPECT_EQ(bar->TagMarks(), (QMap<int, uint>{{2, uint(noon - 3600)}}));
    bar->ChangeTagMarkId(9, 3); // no such id: nothing
    bar->DeleteTagMark(7);
    EXPECT_EQ(bar->TagMarks(), (QMap<int, uint>{{2, uint(noon - 3600)}}));

    // The tag picture stands with its left edge on the tag's column and its bottom on the scale's bottom.
    QImage pic(5, 4, QImage::Format_RGB32);
    pic.fill(Qt::yellow);
    ASSERT_TRUE(pic.save(kittest::WorkDir() + QStringLiteral("/tag_test.png")));
    bar->SetTagPicture(kittest::WorkDir() + QStringLiteral("/tag_test.png"));
    bar->RedrawBar();
    QImage img = bar->Canvas()->toImage();
    const int T = bar->ScaleTop();
    const int x = bar->XOfTime(QNoDstDateTime::fromTime_t(uint(noon - 3600)));
    EXPECT_EQ(img.pixelColor(x + 2, T + 12), QColor(Qt::yellow));
    EXPECT_EQ(img.pixelColor(x + 2, T + 13 - 4), QColor(Qt::yellow));
    EXPECT_NE(img.pixelColor(x + 2, T + 13 - 6), QColor(Qt::yellow));
    EXPECT_NE(img.pixelColor(x - 1, T + 12), QColor(Qt::yellow));

    bar->DeleteTagMark(2);
    EXPECT_TRUE(bar->TagMarks().isEmpty());
    bar->RedrawBar();
    img = bar->Canvas()->toImage();
    EXPECT_NE(img.pixelColor(x + 2, T + 12), QColor(Qt::yellow));
    bar->SetTagPicture(QStringLiteral("/no/such/tag.png")); // drawn empty, no crash
    bar->AddTagMark(4, noon);
    bar->RedrawBar();
}

namespace {

// The rows of the playback's time area inside the module's sheet: each row's filter button draws its
// frame and picture inside its 13-pixel row, in the first row (style 0, below the ruler) and the others
// (style 2).
TEST(TimeBarFilter, ThePictureStaysInsideItsRow)
{
    QFile moduleSheet(QStringLiteral("skin/theme/QPlayBackCtrl/QPlayProgressModule.qss"));
    ASSERT_TRUE(moduleSheet.open(QIODevice::ReadOnly));
    QWidget module;
    module.setObjectName(QStringLiteral("QPlayProgressModule"));
    module.setStyleSheet(QString::fromUtf8(moduleSheet.readAll()));
    module.resize(900, 120);
    struct Row {
        int style;
        int y;      // the bar's place in the module
        int rowTop; // the row's top in the bar
    } rows[] = {{0, 0, 19}, {2, 40, 0}, {2, 60, 0}};
    std::vector<QPlaybackProgressBar*> bars;
    for (const Row& r : rows) {
        auto* bar = new QPlaybackProgressBar(&module);
        bar->SetBarGeometry(600, 13, 130, true, 1, r.style);
        bar->setGeometry(0, r.y, 600 + 130 + 26, r.style == 0 ? 33 : 13);
        bars.push_back(bar);
    }
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    for (size_t i = 0; i < bars.size(); ++i) {
        auto* filter = bars[i]->findChild<QPushButton*>(QStringLiteral("m_pVideoTypeBtn"));
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->size(), QSize(23, 22));
        const QImage shot = filter->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shot.save(QDir::temp().filePath(QStringLiteral("timebar-filter-%1.png").arg(i)));
        // The row's band in the button's own y.
        const int top = rows[i].rowTop - filter->y(), bottom = top + 13;
        int light = 0, outside = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb c = shot.pixel(x, y);
                const bool picture = qGray(c) > 150;
                const bool drawn = c != shot.pixel(0, 0) || picture;
                light += picture && y >= top && y < bottom;
                outside += drawn && (y < top || y >= bottom);
            }
        EXPECT_GT(light, 12) << "row " << i << ": the filter picture shows";
        EXPECT_EQ(outside, 0) << "row " << i << ": drawn over the next rows";
    }
}

} // namespace
