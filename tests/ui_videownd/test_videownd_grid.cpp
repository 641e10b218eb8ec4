// The grid under mouse and keyboard: focus, enlarge, full screen, drops, range and mouse PTZ.
#include <QDeadlineTimer>
#include <QMimeData>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include "VideoTestEnv.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/common/QBtnMgr.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/QWndSplitTable.h"

using namespace Wyn;

namespace {

void Drop(QSmartWnd& grid, QMimeData* mime, const QPoint& pos)
{
    QDragEnterEvent enter(pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &enter);
    QDropEvent drop(pos, Qt::MoveAction | Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&grid, &drop);
}

void MoveHeld(QWidget* w, const QPoint& pos)
{
    QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

struct Grid : ::testing::Test {
    QSmartWnd grid;
    void SetUp() override
    {
        QWndSplitTable::ResetToBuiltIn();
        grid.resize(800, 600);
        grid.show();
    }
};

} // namespace

TEST_F(Grid, ClickFocusesTheWindowUnderThePointAndReportsGridCoordinates)
{
    struct Case {
        int split;
        QPoint at;
        int wnd;
    };
    const Case cases[] = {{4, {10, 10}, 0},    {4, {799, 599}, 3},  {6, {300, 100}, 0}, {6, {700, 300}, 2},
                          {13, {400, 300}, 5}, {16, {450, 160}, 6}, {64, {799, 0}, 7},  {100, {5, 595}, 90}};
    for (const Case& c : cases) {
        ASSERT_EQ(grid.SetSplitNum(c.split), 0);
        grid.SetFocusWnd(-1);
        QSignalSpy click(&grid, &QSmartWnd::sgnClick);
        QSignalSpy focus(&grid, &QSmartWnd::sgnFocusChanged);
        QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, c.at);
        EXPECT_EQ(grid.GetFocusWnd(), c.wnd) << c.split;
        ASSERT_EQ(click.count(), 1);
        EXPECT_EQ(click.at(0), (QList<QVariant>{c.wnd, c.at.x(), c.at.y()}));
        ASSERT_EQ(focus.count(), 1);
        EXPECT_EQ(focus.at(0).at(1).toInt(), c.wnd);
        EXPECT_TRUE(grid.Cell(c.wnd)->IsFocused());
        int index = -1;
        QWidget* handle = nullptr;
        EXPECT_EQ(grid.GetFocusWndHandle(&index, &handle), 0);
        EXPECT_EQ(index, c.wnd);
        EXPECT_EQ(handle, grid.GetWndHandle(c.wnd));
    }
    grid.SetFocusWnd(-1);
    EXPECT_EQ(grid.GetFocusWndHandle(nullptr, nullptr), -1);
}

TEST_F(Grid, ArrowKeysMoveTheFocusUpAndDownOnlyInSquareSplits)
{
    struct Case {
        int split, from;
        Qt::Key key;
        int to;
    };
    const Case cases[] = {{16, 5, Qt::Key_Right, 6}, {16, 5, Qt::Key_Left, 4},    {16, 5, Qt::Key_Up, 1},
                          {16, 5, Qt::Key_Down, 9},  {16, 0, Qt::Key_Up, 0},      {16, 15, Qt::Key_Down, 15},
                          {16, 0, Qt::Key_Left, 0},  {16, 15, Qt::Key_Right, 15}, {16, 3, Qt::Key_Right, 4},
                          {9, 4, Qt::Key_Up, 1},     {6, 3, Qt::Key_Up, 3},       {6, 3, Qt::Key_Down, 3},
                          {6, 3, Qt::Key_Right, 4},  {64, 9, Qt::Key_Down, 17}};
    for (const Case& c : cases) {
        ASSERT_EQ(grid.SetSplitNum(c.split), 0);
        grid.SetFocusWnd(c.from);
        QSignalSpy keys(&grid, &QSmartWnd::sgnKeyPressed);
        QTest::keyClick(&grid, c.key);
        EXPECT_EQ(grid.GetFocusWnd(), c.to) << c.split << " from " << c.from << " key " << c.key;
        EXPECT_EQ(keys.count(), 1);
    }
    // Tab-like stepping wraps at the end
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    EXPECT_EQ(grid.SelectNextWnd(3), 0);
    EXPECT_EQ(grid.SelectNextWnd(-1), 1);
}

TEST_F(Grid, DoubleClickEnlargesTheWindowAndRestoresTheSplit)
{
    ASSERT_EQ(grid.SetSplitNum(16), 0);
    const QRect before = grid.WndRect(5);
    QSignalSpy dbl(&grid, &QSmartWnd::sgnDBClick);
    QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, before.center());
    ASSERT_EQ(dbl.count(), 1);
    EXPECT_EQ(dbl.at(0), (QList<QVariant>{5, before.center().x(), before.center().y(), 0}));
    EXPECT_EQ(grid.GetShowMode(), 0);
    EXPECT_EQ(grid.WndRect(5), QRect(0, 0, 800, 600));
    EXPECT_TRUE(grid.WndRect(4).isEmpty());
    EXPECT_EQ(grid.WndAt(QPoint(10, 10)), 5);

    QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(dbl.at(1).at(3).toInt(), 1);
    EXPECT_EQ(grid.GetShowMode(), 1);
    EXPECT_EQ(grid.WndRect(5), before);
    EXPECT_EQ(grid.WndRect(0), QRect(0, 0, 200, 150));
    EXPECT_EQ(grid.GetFocusWnd(), 5);

    // Escape restores too; without the option bit a double click only reports
    grid.ToggleFocusWndShowMode();
    QTest::keyClick(&grid, Qt::Key_Escape);
    EXPECT_EQ(grid.GetShowMode(), 1);
    grid.SetMouseOptions(0);
    QTest::mouseDClick(&grid, Qt::LeftButton, Qt::NoModifier, before.center());
    EXPECT_EQ(grid.GetShowMode(), 1);
    EXPECT_EQ(dbl.last().at(3).toInt(), 1);
}

TEST(GridFullScreen, EntersAndLeavesBackIntoItsParent)
{
    QWidget host;
    host.resize(700, 500);
    auto* grid = new QSmartWnd(&host);
    grid->setGeometry(50, 40, 600, 400);
    host.show();
    ASSERT_EQ(grid->SetSplitNum(4), 0);
    QSignalSpy changed(grid, &QSmartWnd::sgnFullScreenChanged);

    grid->SetFullScreen(true);
    EXPECT_TRUE(grid->IsFullScreen());
    EXPECT_TRUE(grid->isWindow());
    EXPECT_EQ(grid->parentWidget(), nullptr);
    EXPECT_TRUE(grid->windowState() & Qt::WindowFullScreen);
    // the cells follow the screen's size
    const QSize screen = grid->screen()->geometry().size();
    QDeadlineTimer deadline(10000);
    while (grid->size() != screen && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_EQ(grid->size(), screen);
    EXPECT_EQ(grid->WndRect(3), QRect(screen.width() / 2, screen.height() / 2, screen.width() - screen.width() / 2,
                                      screen.height() - screen.height() / 2));

    QTest::keyClick(grid, Qt::Key_Escape);
    EXPECT_FALSE(grid->IsFullScreen());
    EXPECT_EQ(grid->parentWidget(), &host);
    EXPECT_FALSE(grid->isWindow());
    EXPECT_EQ(grid->geometry(), QRect(50, 40, 600, 400));
    EXPECT_EQ(grid->WndRect(3), QRect(300, 200, 300, 200));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_TRUE(changed.at(0).at(0).toBool());
    EXPECT_FALSE(changed.at(1).at(0).toBool());
}

TEST_F(Grid, DragFromOneWindowToAnotherSwapsWhatTheyShow)
{
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    grid.SetWndText(0, "camera A");
    grid.SetWndText(3, "camera B");
    QWidget* surfaceA = grid.GetWndHandle(0);
    QWidget* surfaceB = grid.GetWndHandle(3);
    QSignalSpy order(&grid, &QSmartWnd::sgnChangeWndOrder);

    std::unique_ptr<QMimeData> mime(grid.CellMimeData(0));
    Drop(grid, mime.get(), grid.WndRect(3).center());
    ASSERT_EQ(order.count(), 1);
    EXPECT_EQ(order.at(0), (QList<QVariant>{0, 3}));
    EXPECT_EQ(grid.Cell(0)->Text(), "camera B");
    EXPECT_EQ(grid.Cell(3)->Text(), "camera A");
    EXPECT_EQ(grid.GetWndHandle(0), surfaceB);
    EXPECT_EQ(grid.GetWndHandle(3), surfaceA);
    EXPECT_EQ(grid.Cell(3)->geometry(), QRect(400, 300, 400, 300));
    EXPECT_EQ(grid.GetFocusWnd(), 3);

    // refused drops leave the windows as they are
    QSmartWnd other;
    other.SetSplitNum(4);
    struct Refused {
        const char* what;
        QByteArray payload;
    };
    const Refused refused[] = {
        {"other grid", QString("%1,0").arg(quintptr(&other)).toLatin1()},
        {"window outside the split", QString("%1,4").arg(quintptr(&grid)).toLatin1()},
        {"not numbers", "grid,1"},
        {"three values", QString("%1,1,2").arg(quintptr(&grid)).toLatin1()},
    };
    for (const Refused& r : refused) {
        QMimeData bad;
        bad.setData(QSmartWnd::CellMimeType(), r.payload);
        vwtest::NewLogText();
        Drop(grid, &bad, grid.WndRect(1).center());
        EXPECT_EQ(order.count(), 1) << r.what;
        EXPECT_TRUE(vwtest::NewLogText().contains("window drop refused")) << r.what;
    }
    grid.SetChangeOrderEnable(false);
    std::unique_ptr<QMimeData> again(grid.CellMimeData(0));
    Drop(grid, again.get(), grid.WndRect(1).center());
    EXPECT_EQ(order.count(), 1);
    EXPECT_EQ(grid.Cell(0)->Text(), "camera B");
}

TEST_F(Grid, TreeDropFocusesTheWindowAndHandsOnTheTreeAndItem)
{
    ASSERT_EQ(grid.SetSplitNum(9), 0);
    grid.SetFocusWnd(0);
    QSignalSpy dropped(&grid, &QSmartWnd::sgnAcceptDropEvent);
    int focusAtSignal = -1;
    QObject::connect(&grid, &QSmartWnd::sgnAcceptDropEvent, &grid, [&] { focusAtSignal = grid.GetFocusWnd(); });
    QMimeData mime;
    mime.setData(QSmartWnd::TreeMimeType(), "140737488355328,94812345678");
    Drop(grid, &mime, grid.WndRect(7).center());
    ASSERT_EQ(dropped.count(), 1);
    EXPECT_EQ(dropped.at(0).at(0).value<void*>(), reinterpret_cast<void*>(quintptr(140737488355328ULL)));
    EXPECT_EQ(dropped.at(0).at(1).value<void*>(), reinterpret_cast<void*>(quintptr(94812345678ULL)));
    EXPECT_EQ(focusAtSignal, 7);

    const QByteArray bad[] = {"", "12", "12,ab", "1,2,3", "-1,5", "+1,5", "0,5", " 1,5"};
    for (const QByteArray& payload : bad) {
        QMimeData m;
        m.setData(QSmartWnd::TreeMimeType(), payload);
        vwtest::NewLogText();
        Drop(grid, &m, grid.WndRect(2).center());
        EXPECT_EQ(dropped.count(), 1) << payload.constData();
        EXPECT_TRUE(vwtest::NewLogText().contains("tree drop refused")) << payload.constData();
        EXPECT_EQ(grid.GetFocusWnd(), 7);
    }
    QMimeData text;
    text.setText("channel 1");
    vwtest::NewLogText();
    Drop(grid, &text, grid.WndRect(2).center());
    EXPECT_EQ(dropped.count(), 1);
}

TEST_F(Grid, RangeSelectionReportsTheRubberBandInWindowPixels)
{
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    ASSERT_EQ(grid.SetCellRangeSelect(3, true), 0);
    EXPECT_EQ(grid.SetCellRangeSelect(100, true), -1);
    const QPoint origin = grid.WndRect(3).topLeft(); // (400, 300)
    struct Case {
        QPoint from, to;
        QRect expected;
    };
    const Case cases[] = {
        {{10, 10}, {60, 40}, {QPoint(10, 10), QPoint(60, 40)}},
        {{100, 90}, {20, 30}, {QPoint(20, 30), QPoint(100, 90)}},       // dragged up and left
        {{350, 250}, {700, 700}, {QPoint(350, 250), QPoint(399, 299)}}, // held to the window
    };
    for (const Case& c : cases) {
        QSignalSpy range(&grid, &QSmartWnd::sgnRangeSelect);
        QSignalSpy click(&grid, &QSmartWnd::sgnClick);
        QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, origin + c.from);
        MoveHeld(&grid, origin + c.to);
        QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, origin + c.to);
        ASSERT_EQ(range.count(), 1);
        const QRect& e = c.expected;
        EXPECT_EQ(range.at(0), (QList<QVariant>{3, e.left(), e.top(), e.right(), e.bottom()}));
        EXPECT_EQ(click.count(), 0);
    }
    // a press without a drag is a click; switching the mode off ends it
    QSignalSpy range(&grid, &QSmartWnd::sgnRangeSelect);
    QSignalSpy click(&grid, &QSmartWnd::sgnClick);
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, origin + QPoint(5, 5));
    EXPECT_EQ(range.count(), 0);
    EXPECT_EQ(click.count(), 1);
    grid.SetCellRangeSelect(3, false);
    EXPECT_FALSE(grid.CellRangeSelect(3));
}

TEST(GridMousePtz, ZonesGiveTheirDirectionAndStep)
{
    struct Case {
        QPoint at;
        int direction, step;
    };
    const Case cases[] = {
        {{150, 150}, QSmartWnd::PtzNone, 0},      {{101, 150}, QSmartWnd::PtzNone, 0},
        {{150, 5}, QSmartWnd::PtzUp, 8},          {{150, 80}, QSmartWnd::PtzUp, 4},
        {{150, 295}, QSmartWnd::PtzDown, 8},      {{99, 150}, QSmartWnd::PtzLeft, 3},
        {{5, 150}, QSmartWnd::PtzLeft, 8},        {{220, 150}, QSmartWnd::PtzRight, 4},
        {{295, 150}, QSmartWnd::PtzRight, 8},     {{5, 5}, QSmartWnd::PtzUpLeft, 8},
        {{295, 5}, QSmartWnd::PtzUpRight, 8},     {{5, 295}, QSmartWnd::PtzDownLeft, 8},
        {{295, 295}, QSmartWnd::PtzDownRight, 8}, {{200, 200}, QSmartWnd::PtzDownRight, 3},
        {{-1, 5}, QSmartWnd::PtzNone, 0},         {{300, 5}, QSmartWnd::PtzNone, 0},
    };
    for (const Case& c : cases) {
        int direction = 99, step = 99;
        QSmartWnd::PtzZone(QSize(300, 300), c.at, &direction, &step);
        EXPECT_EQ(direction, c.direction) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(step, c.step) << c.at.x() << "," << c.at.y();
    }
}

TEST_F(Grid, MousePtzEmitsTheStepOfEachZoneWhileTheButtonIsHeld)
{
    ASSERT_EQ(grid.SetSplitNum(4), 0);
    ASSERT_EQ(grid.SetCellMousePtz(1, true), 0);
    const QPoint o = grid.WndRect(1).topLeft(); // 400 x 300 window at (400, 0)
    QSignalSpy step(&grid, &QSmartWnd::sgnPtzDirectStep);
    QSignalSpy direct(&grid, &QSmartWnd::sgnPtzMouseDirect);
    QSignalSpy stop(&grid, &QSmartWnd::sgnPtzMouseStop);
    QSignalSpy click(&grid, &QSmartWnd::sgnClick);

    QTest::mousePress(&grid, Qt::LeftButton, Qt::NoModifier, o + QPoint(200, 5)); // top edge: up, step 8
    ASSERT_EQ(step.count(), 1);
    EXPECT_EQ(step.at(0), (QList<QVariant>{1, 8}));
    EXPECT_EQ(direct.at(0), (QList<QVariant>{1, int(QSmartWnd::PtzUp), 8}));
    MoveHeld(&grid, o + QPoint(200, 80)); // nearer the centre: up, step 4
    ASSERT_EQ(step.count(), 2);
    EXPECT_EQ(step.at(1), (QList<QVariant>{1, 4}));
    MoveHeld(&grid, o + QPoint(380, 80)); // right upper corner, same step 8 -> new step
    EXPECT_EQ(direct.last(), (QList<QVariant>{1, int(QSmartWnd::PtzUpRight), 8}));
    MoveHeld(&grid, o + QPoint(381, 80)); // same zone and step: nothing new
    EXPECT_EQ(direct.count(), 3);
    QTest::mouseRelease(&grid, Qt::LeftButton, Qt::NoModifier, o + QPoint(381, 80));
    ASSERT_EQ(stop.count(), 1);
    EXPECT_EQ(stop.at(0).at(0).toInt(), 1);
    EXPECT_EQ(click.count(), 0);

    // a window without mouse PTZ only clicks
    QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, QPoint(200, 5));
    EXPECT_EQ(step.count(), 3);
    EXPECT_EQ(click.count(), 1);
}

TEST(GridCells, AspectModesGiveTheLargestCentredSurface)
{
    struct Case {
        int mode;
        QRect expected;
    };
    const QRect area(2, 2, 396, 296);
    const Case cases[] = {{0, area},
                          {1, {52, 2, 296, 296}},
                          {2, {3, 2, 394, 296}},
                          {6, {2, 39, 396, 222}},
                          {7, {117, 2, 166, 296}},
                          {8, {2, 122, 396, 55}},
                          {9, area}};
    for (const Case& c : cases)
        EXPECT_EQ(QSmartWndVideo::ScaledRect(area, c.mode), c.expected) << c.mode;
    QSmartWnd grid;
    grid.resize(800, 600);
    grid.show();
    grid.SetSplitNum(4);
    grid.SetAllCellsScale(6);
    EXPECT_EQ(grid.GetWndHandle(0)->geometry(), QSmartWndVideo::ScaledRect(QRect(2, 2, 396, 296), 6));
    EXPECT_EQ(grid.SetWndText(4, "x"), -1);
    EXPECT_EQ(grid.SetWndPixmap(-1, nullptr, 0, 0, 1, 1, 0), -1);
    EXPECT_EQ(grid.SetCellAlarmFrame(36, true), -1);
}

namespace {

// A title bar that shows which window it was last asked to show.
class StateBar : public QBtnMgr {
public:
    int CreateButtons() override { return 0; }
    int UpdateButtons() override { return 0; }
    int LoadButtonStyle() override { return 0; }
    int UpdateBtnState() override
    {
        shown << owner->GetMouseInWnd();
        return 0;
    }
    QBasePlayWnd* owner = nullptr;
    QList<int> shown;
};

} // namespace

TEST(GridBar, TheBarShownOverTheWindowUnderTheMouseShowsItsState)
{
    QWndSplitTable::ResetToBuiltIn();
    QRealMonitorWnd wnd;
    wnd.CreateWnds(4);
    wnd.SetSplitNum(4);
    auto* bar = new StateBar;
    bar->owner = &wnd;
    ASSERT_EQ(0, wnd.SetBtnMgr(bar));
    wnd.resize(800, 600);
    wnd.show();
    for (int window : {2, 1}) {
        QRect r;
        ASSERT_EQ(0, wnd.GetWndRect(window, &r, nullptr));
        QMouseEvent move(QEvent::MouseMove, r.center(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(wnd.SmartWnd(), &move);
        ASSERT_FALSE(bar->shown.isEmpty());
        EXPECT_EQ(window, bar->shown.last());
        EXPECT_TRUE(bar->isVisible());
        EXPECT_EQ(r.top() + 2, bar->geometry().top());
    }
}
