// The layout canvas, its screen widgets and open windows on a component
// without a platform: cells of the layouts, window geometry, stacking,
// maximising, full windows, and the channel lists of the windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QMimeData>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <climits>
#include <fstream>

#include "tests/fakes/DeviceInfoFake.h"
#include "ui/common/QMessageBoxEx.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/tvwall/DeviceAbility.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QCommonTitleDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"
#include "ui/tvwall/TVWallTreeBinding.h"
#include "ui/DeviceTree/TreeItem.h"
#include "components/DeviceInfo/DeviceInfoRecords.h"
#include <memory>

using namespace Wyn;

namespace {

void LoadAbilities()
{
    const QString path = QDir::currentPath() + QStringLiteral("/screens-Localcfg.ini");
    std::ofstream(path.toStdString()) << "[OpenWindows]\nDeviceConfig=201$0$16$1,4,9,16#201$1$16$1,4\n"
                                         "[SpiteWindows]\nDeviceConfig=202$0$1,4,9\n";
    DeviceAbility::LoadFrom(path);
}

TVWallScreenCfg Screen(int id, int type, float left, float top, float w, float h, int maxOpen, int maxSplit)
{
    TVWallScreenCfg c;
    c.screenId = id;
    c.name = "S" + std::to_string(id);
    c.decoderId = "DEC-" + std::to_string(type);
    c.deviceType = type;
    c.online = true;
    c.left = left;
    c.top = top;
    c.width = w;
    c.height = h;
    c.wndNum = maxOpen;
    c.maxWndNum = maxSplit;
    return c;
}

TEST(LayoutCell, TheFixedLayoutsAndGrids)
{
    const struct {
        int n, i, rows, cols;
        QRect area;
        float left, top, width, height;
    } cases[] = {
        {6, 0, 1, 1, QRect(0, 0, 300, 300), 0, 0, 200, 200},
        {6, 5, 1, 1, QRect(0, 0, 300, 300), 200, 200, 100, 100},
        {6, 2, 1, 1, QRect(0, 0, 300, 300), 200, 100, 100, 100},
        {8, 3, 1, 1, QRect(0, 0, 400, 400), 300, 200, 100, 100},
        {8, 0, 1, 1, QRect(0, 0, 400, 400), 0, 0, 300, 300},
        {8, 7, 1, 1, QRect(0, 0, 400, 400), 300, 300, 100, 100},
        {2, 1, 1, 1, QRect(0, 0, 200, 100), 100, 0, 100, 100},
        {4, 1, 2, 3, QRect(0, 0, 300, 200), 100, 0, 100, 100},
        {5, 4, 1, 1, QRect(0, 0, 300, 200), 100, 100, 100, 100},
        {10, 9, 1, 1, QRect(0, 0, 400, 300), 100, 200, 100, 100},
        {13, 12, 1, 1, QRect(0, 0, 400, 400), 0, 300, 100, 100},
        {4, 3, 1, 1, QRect(10, 20, 200, 100), 110, 70, 100, 50},
        {7, 6, 1, 1, QRect(0, 0, 300, 300), 0, 200, 100, 100},
    };
    for (const auto& c : cases) {
        QRect area = c.area;
        TVWallCell cell;
        QGraphicConfigWnd::CalcLayoutCell(c.n, c.i, c.rows, c.cols, area, &cell);
        EXPECT_FLOAT_EQ(c.left, cell.left) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(c.top, cell.top) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(c.width, cell.width) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(c.height, cell.height) << c.n << "/" << c.i;
    }
    QRect area(0, 0, 100, 100);
    TVWallCell untouched;
    QGraphicConfigWnd::CalcLayoutCell(4, -1, 1, 1, area, &untouched);
    EXPECT_TRUE(area.isNull());
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(200, 150)), QGraphicConfigWnd::PercentToRect(401, 301, 0, 0, 50, 50));
}

TEST(OpenWnd, ResizeRegions)
{
    const struct {
        int x, y, region;
    } cases[] = {{195, 95, 5}, {100, 3, 1}, {100, 96, 2}, {4, 50, 3},  {196, 50, 4}, {195, 2, 6},
                 {2, 95, 7},   {2, 2, 8},   {100, 50, 0}, {10, 10, 0}, {189, 89, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(c.region, QTVWallOpenWndDlg::ResizeRegion(c.x, c.y, 200, 100)) << c.x << "," << c.y;
}

class Screens : public ::testing::Test {
protected:
    void SetUp() override
    {
        LoadAbilities();
        task.screens[1] = Screen(1, 201, 0, 0, 50, 50, 4, 1);
        task.screens[2] = Screen(2, 202, 50, 0, 50, 50, 0, 9);
        canvas.SetComponents(&task, nullptr, nullptr);
        canvas.SetTVWallId(3);
        canvas.resize(802, 602);
        canvas.show();
        ASSERT_EQ(0, canvas.LoadTVWallScreens());
        open = canvas.FindScreenDlg(1);
        split = canvas.FindScreenDlg(2);
        ASSERT_TRUE(open && split);
        task.sent.clear();
    }
    // A mouse event straight to the window, in its own coordinates.
    static void Mouse(QWidget* w, QEvent::Type type, QPoint at, Qt::MouseButtons held)
    {
        QMouseEvent e(type, at, w->mapToGlobal(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held,
                      Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    int Kinds(int kind) const
    {
        int n = 0;
        for (const TVWallSendParam& p : task.sent)
            n += p.kind == kind;
        return n;
    }

    tvwalltest::TVMatrixTaskFake task;
    QGraphicConfigWnd canvas;
    QCommonScreenDlg* open = nullptr;
    QCommonScreenDlg* split = nullptr;
};

TEST_F(Screens, WindowsOpenAtTheirPlaceWithTheSmallestFreeId)
{
    EXPECT_EQ(QRect(QPoint(0, 0), QPoint(401, 301)), open->geometry());
    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(0, open->OpenChildWnd(false, &x, &y, &w, &h, false));
    QTVWallOpenWndDlg* first = open->ChildWnd(0);
    EXPECT_EQ(QRect(1, 21, 201, 151), first->geometry()) << "half the widget at the content origin";
    EXPECT_FLOAT_EQ(0, x);
    EXPECT_FLOAT_EQ(0, y);
    EXPECT_FLOAT_EQ(201.f * 100 / 400, w);
    EXPECT_FLOAT_EQ(151.f * 100 / 280, h);
    for (int i = 1; i < 4; ++i)
        ASSERT_EQ(i, open->OpenChildWnd(false, &x, &y, &w, &h, false));
    EXPECT_EQ(-1, open->OpenChildWnd(false, &x, &y, &w, &h, false)) << "every id taken";
    open->CloseChildWnd(2);
    QApplication::processEvents();
    EXPECT_EQ(1, open->GetFreeWndCount());
    EXPECT_EQ(2, open->OpenChildWnd(false, &x, &y, &w, &h, false));
    EXPECT_EQ(3, open->ChildWnd(2)->GetLayer()) << "on top of the three left";
    EXPECT_EQ(0, open->GetFreeWndCount());
    // Closing the window of layer 1 closes the gap.
    open->CloseChildWnd(1);
    QApplication::processEvents();
    std::vector<int> layers;
    for (int id : {0, 2, 3})
        layers.push_back(open->ChildWnd(id)->GetLayer());
    std::sort(layers.begin(), layers.end());
    EXPECT_EQ((std::vector<int>{0, 1, 2}), layers);

    // Raising the window raised last reports nothing.
    QSignalSpy raised(open, &QCommonScreenDlg::sgnWndZOrderChanged);
    open->OnWndZOrderChanged(1, 2);
    EXPECT_EQ(0, raised.count());
    open->OnWndZOrderChanged(1, 0);
    EXPECT_EQ(1, raised.count());
    EXPECT_EQ(2, open->ChildWnd(0)->GetLayer());
}

TEST_F(Screens, FourWindowsInACountLayoutAndTheFullAndLimitCases)
{
    canvas.SetOnlineMode(true);
    ASSERT_EQ(0, canvas.CreateNewWindow(4, 1, true));
    EXPECT_EQ(4, open->OpenWndCount());
    EXPECT_EQ(4, Kinds(4));
    EXPECT_EQ(4, canvas.CreateNewWindow(1, 1, true)) << "a full screen reports its limit";
    EXPECT_EQ(4, open->OpenWndCount());
    EXPECT_EQ(-1, canvas.CreateNewWindow(1, 2, true)) << "a split screen opens no windows";
    EXPECT_EQ(-2, canvas.CreateNewWindow(1, 9, true)) << "no such screen";
    // A custom 1 x 3 grid is used once.
    canvas.SetOpenGrid(1, 3);
    ASSERT_EQ(0, canvas.CreateNewWindow(3, 1, false));
    EXPECT_EQ(open->ChildWnd(0)->geometry().height(), open->ChildWnd(2)->geometry().height());
    EXPECT_EQ(open->ChildWnd(0)->geometry().top(), open->ChildWnd(2)->geometry().top());
    ASSERT_EQ(0, canvas.CreateNewWindow(4, 1, false));
    EXPECT_NE(open->ChildWnd(0)->geometry().top(), open->ChildWnd(2)->geometry().top()) << "2 x 2 again";
}

// One window split into four: refused with the limit message while the screen
// has room for fewer than three more; then the window takes the first quarter
// of its place and three new windows the others, each sent as opened; a
// closed and a raised window are sent too.
TEST_F(Screens, OneWindowSplitIntoFourAndItsWindowsClosedAndRaised)
{
    canvas.SetOnlineMode(true);
    ASSERT_EQ(0, canvas.CreateNewWindow(2, 1, true));
    ASSERT_EQ(2, open->OpenWndCount());
    task.sent.clear();
    QString shown;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget())) {
            shown = box->m_txtMsg->text();
            box->m_btnOk->click();
        }
    });
    canvas.OnChildWndOpen_4(1, 0, 4);
    EXPECT_EQ(QStringLiteral("the max open wnd of the screen is 4."), shown) << "room for 2, 3 needed";
    EXPECT_EQ(2, open->OpenWndCount());
    EXPECT_TRUE(task.sent.empty());

    open->CloseChildWnd(1);
    QApplication::processEvents();
    EXPECT_EQ(1, Kinds(5)) << "the closed window";
    task.sent.clear();
    const QRect place = open->ChildWnd(0)->geometry();
    canvas.OnChildWndOpen_4(1, 0, 4);
    ASSERT_EQ(4, open->OpenWndCount());
    EXPECT_EQ(3, Kinds(4)) << "the three new windows";
    const QRect first = open->ChildWnd(0)->geometry();
    EXPECT_EQ(place.topLeft(), first.topLeft());
    EXPECT_NEAR(place.width() / 2, first.width(), 2);
    EXPECT_NEAR(place.height() / 2, first.height(), 2);
    for (int id = 1; id < 4; ++id) {
        ASSERT_NE(nullptr, open->ChildWnd(id));
        EXPECT_TRUE(place.adjusted(-2, -2, 2, 2).contains(open->ChildWnd(id)->geometry())) << id;
    }

    task.sent.clear();
    open->OnWndZOrderChanged(1, 0);
    QApplication::processEvents();
    ASSERT_EQ(1, Kinds(7)) << "the raised window";
    for (const TVWallSendParam& p : task.sent)
        if (p.kind == 7) {
            EXPECT_EQ(1, p.screenId);
            EXPECT_EQ(0, p.value);
        }
}

TEST_F(Screens, MaximiseAndRestoreGiveBackThePercentages)
{
    float x = 0, y = 0, w = 0, h = 0;
    QRect cell(QPoint(1, 21), QPoint(400, 300));
    TVWallCell c;
    QGraphicConfigWnd::CalcLayoutCell(9, 4, 1, 1, cell, &c);
    x = c.left, y = c.top, w = c.width, h = c.height;
    ASSERT_EQ(0, open->OpenChildWnd(true, &x, &y, &w, &h, true));
    QTVWallOpenWndDlg* wnd = open->ChildWnd(0);
    float before[4];
    wnd->GetPercentRect(&before[0], &before[1], &before[2], &before[3]);
    wnd->OnOperateTitleWnd(ChildWnd_Max);
    EXPECT_TRUE(wnd->IsMaximised());
    EXPECT_EQ(QRect(QPoint(1, 21), QPoint(400, 300)), wnd->geometry());
    float full[4];
    wnd->GetPercentRect(&full[0], &full[1], &full[2], &full[3]);
    EXPECT_FLOAT_EQ(0, full[0]);
    EXPECT_FLOAT_EQ(0, full[1]);
    wnd->OnOperateTitleWnd(ChildWnd_Max);
    EXPECT_FALSE(wnd->IsMaximised());
    float after[4];
    wnd->GetPercentRect(&after[0], &after[1], &after[2], &after[3]);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(before[k], after[k]) << k;
    EXPECT_EQ(1 + int(before[0] * 400 / 100), wnd->geometry().left());

    // A resize of the screen keeps the percentages and moves the pixels.
    canvas.resize(1602, 1202);
    wnd->GetPercentRect(&after[0], &after[1], &after[2], &after[3]);
    for (int k = 0; k < 4; ++k)
        EXPECT_FLOAT_EQ(before[k], after[k]) << k;
    EXPECT_EQ(802, open->width());
    EXPECT_EQ(1 + int(before[0] * 800 / 100), wnd->geometry().left());
    EXPECT_EQ(int(800 * before[2] / 100 + wnd->geometry().left()) - wnd->geometry().left() + 1,
              wnd->geometry().width());
}

TEST_F(Screens, BorderResizeKeepsTheMinimumSize)
{
    float x = 101, y = 121, w = 100, h = 100;
    ASSERT_EQ(0, open->OpenChildWnd(true, &x, &y, &w, &h, true));
    QTVWallOpenWndDlg* wnd = open->ChildWnd(0);
    const QRect start = wnd->geometry();
    QSignalSpy sized(wnd, &QTVWallOpenWndDlg::sgnWndSizeChanged);
    // The left border: region 3.
    const struct {
        QPoint to;
        QRect want;
    } steps[] = {
        {QPoint(81, 171), QRect(QPoint(81, 121), start.bottomRight())},  // 20 wider
        {QPoint(185, 171), QRect(QPoint(81, 121), start.bottomRight())}, // 16 wide: ignored
        {QPoint(170, 171), QRect(QPoint(170, 121), start.bottomRight())},
    };
    Mouse(wnd, QEvent::MouseMove, QPoint(4, 50), Qt::NoButton);
    Mouse(wnd, QEvent::MouseButtonPress, QPoint(4, 50), Qt::LeftButton);
    for (const auto& s : steps) {
        const QPoint global = open->mapToGlobal(s.to);
        QMouseEvent e(QEvent::MouseMove, wnd->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(wnd, &e);
        EXPECT_EQ(s.want, wnd->geometry()) << s.to.x();
    }
    Mouse(wnd, QEvent::MouseButtonRelease, QPoint(4, 50), Qt::NoButton);
    EXPECT_EQ(1, sized.count()) << "the final rectangle is reported once";

    // A height below 40 is refused too: the bottom border.
    const QRect wide = wnd->geometry();
    Mouse(wnd, QEvent::MouseMove, QPoint(15, wide.height() - 3), Qt::NoButton);
    Mouse(wnd, QEvent::MouseButtonPress, QPoint(15, wide.height() - 3), Qt::LeftButton);
    const QPoint low = open->mapToGlobal(QPoint(180, wide.top() + 30));
    QMouseEvent e(QEvent::MouseMove, wnd->mapFromGlobal(low), low, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(wnd, &e);
    EXPECT_EQ(wide, wnd->geometry());
    Mouse(wnd, QEvent::MouseButtonRelease, QPoint(15, 10), Qt::NoButton);
}

// The border shows the resize cursor of its region, none while maximised; a
// drag by the title bar moves the window only while moving is enabled.
TEST_F(Screens, TheBorderCursorsAndADragThatNeedsMoveEnabled)
{
    float x = 101, y = 121, w = 100, h = 100;
    ASSERT_EQ(0, open->OpenChildWnd(true, &x, &y, &w, &h, false));
    QTVWallOpenWndDlg* wnd = open->ChildWnd(0);
    const int ww = wnd->width(), wh = wnd->height();
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } borders[] = {
        {QPoint(ww / 2, 3), Qt::SizeVerCursor},        {QPoint(ww / 2, wh - 3), Qt::SizeVerCursor},
        {QPoint(3, wh / 2), Qt::SizeHorCursor},        {QPoint(ww - 3, wh / 2), Qt::SizeHorCursor},
        {QPoint(ww - 3, 3), Qt::SizeBDiagCursor},      {QPoint(3, wh - 3), Qt::SizeBDiagCursor},
        {QPoint(ww - 3, wh - 3), Qt::SizeFDiagCursor}, {QPoint(3, 3), Qt::SizeFDiagCursor},
        {QPoint(ww / 2, wh / 2), Qt::ArrowCursor},
    };
    for (const auto& b : borders) {
        Mouse(wnd, QEvent::MouseMove, b.at, Qt::NoButton);
        EXPECT_EQ(b.shape, wnd->cursor().shape()) << b.at.x() << "," << b.at.y();
    }
    wnd->OnOperateTitleWnd(ChildWnd_Max);
    ASSERT_TRUE(wnd->IsMaximised());
    for (const auto& b : borders) {
        const QPoint at(b.at.x() * wnd->width() / ww, b.at.y() * wnd->height() / wh);
        Mouse(wnd, QEvent::MouseMove, at, Qt::NoButton);
        EXPECT_EQ(Qt::ArrowCursor, wnd->cursor().shape()) << "maximised " << at.x() << "," << at.y();
    }
    wnd->OnOperateTitleWnd(ChildWnd_Max);
    ASSERT_FALSE(wnd->IsMaximised());

    // The title bar below the top band, dragged 30 to the right and 20 down.
    const QPoint grip(ww / 2, 14);
    for (bool enabled : {false, true}) {
        wnd->SetMoveEnabled(enabled);
        const QRect before = wnd->geometry();
        Mouse(wnd, QEvent::MouseMove, grip, Qt::NoButton);
        Mouse(wnd, QEvent::MouseButtonPress, grip, Qt::LeftButton);
        const QPoint global = wnd->mapToGlobal(grip) + QPoint(30, 20);
        QMouseEvent e(QEvent::MouseMove, wnd->mapFromGlobal(global), global, Qt::NoButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(wnd, &e);
        Mouse(wnd, QEvent::MouseButtonRelease, wnd->mapFromGlobal(global), Qt::NoButton);
        EXPECT_EQ(enabled ? before.translated(30, 20) : before, wnd->geometry()) << "move enabled " << enabled;
        EXPECT_EQ(before.size(), wnd->size());
    }
}

TEST_F(Screens, PercentRectanglesAreClampedToTheArea)
{
    // W = 200 with a screen 202 wide: 50 pixels at pixel x 175 keep 25 (12.5 %).
    canvas.resize(402, 604);
    ASSERT_EQ(202, open->width());
    float x = 176, y = 21, w = 50, h = 50;
    ASSERT_EQ(0, open->OpenChildWnd(true, &x, &y, &w, &h, false));
    EXPECT_FLOAT_EQ(87.5f, x);
    EXPECT_FLOAT_EQ(12.5f, w);
    EXPECT_FLOAT_EQ(0, y) << "at the top of the area";
    open->ChildWnd(0)->SetPercentRect(-2.5f, 90, 50, 30);
    float px, py, pw, ph;
    open->ChildWnd(0)->GetPercentRect(&px, &py, &pw, &ph);
    EXPECT_FLOAT_EQ(0, px);
    EXPECT_FLOAT_EQ(10, ph);
    // The wall hears 0, never a negative left.
    canvas.SetOnlineMode(true);
    canvas.OnWndSizeChanged(1, 0);
    ASSERT_FALSE(task.sent.empty());
    EXPECT_EQ(6, task.sent.back().kind);
    EXPECT_FLOAT_EQ(0, task.sent.back().rect[0]);
}

TEST_F(Screens, FullWindowOverTheMembersOfACombinedScreen)
{
    QMap<int, TVWallPercentRectD> members;
    members[0] = {0, 0, 50, 100};
    members[1] = {50, 0, 50, 100};
    open->SetMemberRects(members);
    const struct {
        float x, y, w, h;
        QRect want;
    } cases[] = {
        {150, 60, 100, 100, QRect(QPoint(1, 21), QPoint(400, 300))},   // over the boundary: both monitors
        {30, 60, 100, 100, QRect(QPoint(1, 21), QPoint(200, 300))},    // inside the left monitor
        {260, 40, 100, 100, QRect(QPoint(201, 21), QPoint(400, 300))}, // inside the right one
    };
    for (const auto& c : cases) {
        float x = c.x, y = c.y, w = c.w, h = c.h;
        const int id = open->OpenChildWnd(true, &x, &y, &w, &h, false);
        ASSERT_GE(id, 0);
        open->OnChildWndFull(1, id);
        EXPECT_EQ(c.want, open->ChildWnd(id)->geometry()) << c.x;
        open->CloseChildWnd(id);
        QApplication::processEvents();
    }
}

TEST_F(Screens, SplitLayoutsAndCellTexts)
{
    canvas.SplitScreen(16, 2);
    EXPECT_EQ(9, split->GetSplitNum()) << "cut to the maximum split";
    split->SetWndBindInfo(3, 5);
    EXPECT_EQ(QStringLiteral("5 video binded"), split->CellText(3));
    EXPECT_EQ(QColor(115, 139, 187), split->CellColour(3));
    TVWallScreenWnds layout;
    split->GetScreenLayout(&layout);
    EXPECT_EQ(9, layout.wndNum);
    EXPECT_EQ(0, layout.mode);
    split->SetState(true, false, 4);
    split->GetScreenLayout(&layout);
    EXPECT_EQ(4, layout.wndNum) << "split 9 with a maximum of 4";
    split->SetWndBindInfo(3, 5);
    EXPECT_EQ(QStringLiteral("Device is offline"), split->CellText(3));
    split->ClearScreen(split->DecoderId());
    EXPECT_EQ(1, split->GetSplitNum());
    EXPECT_EQ(0, split->OpenWndCount());
}

TEST_F(Screens, ChannelListsOfTheWindows)
{
    canvas.OnSelectScreen(1, 0);
    ASSERT_EQ(QStringLiteral("1-0"), canvas.SelectedKey());
    for (const char* n : {"A", "B", "C", "D"}) {
        TVWallChannel_t c;
        c.name = n;
        canvas.AddChannelToCurWnd(c);
    }
    auto names = [&] {
        std::string s;
        for (const TVWallChannel_t& c : canvas.TaskWindows().at("1-0"))
            s += c.name;
        return s;
    };
    const struct {
        bool up;
        std::vector<int> rows;
        const char* from;
        const char* want;
    } moves[] = {
        {true, {1, 3}, "ABCD", "BDAC"}, {false, {0, 1}, "ABCD", "CABD"}, {true, {2}, "ABCD", "ACBD"},
        {false, {3}, "ABCD", "ABCD"},   {true, {5, 9}, "ABCD", "ABCD"},
    };
    for (const auto& m : moves) {
        std::vector<TVWallChannel_t> fresh;
        for (const char* p = m.from; *p; ++p) {
            TVWallChannel_t c;
            c.name = std::string(1, *p);
            fresh.push_back(c);
        }
        canvas.ClearWndChannels(1, 0);
        canvas.AppendWndChannels(1, 0, fresh);
        if (m.up)
            canvas.MoveChannelsUp(m.rows);
        else
            canvas.MoveChannelsDown(m.rows);
        EXPECT_EQ(m.want, names()) << m.from;
    }
    // Setters ignore an index past the list.
    canvas.SetChannelStayTime(4, 99);
    canvas.SetChannelStayTime(1, 30);
    TVWallChannel_t got;
    canvas.GetChannel(1, &got);
    EXPECT_EQ(30, got.timeSpan);
    EXPECT_FALSE(canvas.GetChannelOsdEnable(4));

    // Clearing every window of a screen reaches windows above 35 too.
    TVWallChannel_t c;
    canvas.AppendWndChannels(1, 40, {c});
    canvas.AppendWndChannels(2, 0, {c});
    QSignalSpy reload(&canvas, &QGraphicConfigWnd::SgnReloadCurWndConfig);
    canvas.ClearWndChannels(1, -1);
    EXPECT_EQ(0u, canvas.TaskWindows().count("1-40"));
    EXPECT_EQ(0u, canvas.TaskWindows().count("1-0"));
    EXPECT_EQ(1u, canvas.TaskWindows().count("2-0"));
    EXPECT_EQ(1, reload.count());
}

TEST_F(Screens, BulkStayTimeByCheckedScreensAndWindows)
{
    canvas.SetOnlineMode(true);
    ASSERT_EQ(0, canvas.CreateNewWindow(4, 1, false));
    canvas.SplitScreen(4, 2);
    TVWallChannel_t c;
    for (const char* key : {"1-0", "1-2", "2-1"}) {
        const std::string k(key);
        canvas.AppendWndChannels(k[0] - '0', k[2] - '0', {c});
    }
    task.sent.clear();
    bool touched = false;
    canvas.SetAllStayTime(40, &touched, false);
    EXPECT_TRUE(task.sent.empty()) << "nothing checked: nothing changes";
    EXPECT_EQ(10, canvas.TaskWindows().at("1-0")[0].timeSpan);

    open->ChildWnd(2)->SetSelectChecked(true);
    split->SetCheckBoxesVisible(true);
    split->SetAllChecked(true);
    canvas.OnSelectScreen(1, 2);
    canvas.SetAllStayTime(40, &touched, false);
    EXPECT_TRUE(touched);
    EXPECT_EQ(10, canvas.TaskWindows().at("1-0")[0].timeSpan);
    EXPECT_EQ(40, canvas.TaskWindows().at("1-2")[0].timeSpan);
    EXPECT_EQ(40, canvas.TaskWindows().at("2-1")[0].timeSpan);
    EXPECT_EQ(2, Kinds(1)) << "each changed window is sent";
    canvas.SetAllStayTime(40, &touched, true);
    EXPECT_EQ(40, canvas.TaskWindows().at("1-0")[0].timeSpan);
    EXPECT_EQ(3, Kinds(1)) << "windows already at 40 are not sent again";
}

TEST_F(Screens, BadInputMovesAndSendsNothing)
{
    canvas.SetOnlineMode(true);
    // A drop from another program is refused before the grid reads it.
    QMimeData mime;
    mime.setData(QSmartWnd::TreeMimeType(), "1234:5678");
    QSignalSpy dropped(&canvas, &QGraphicConfigWnd::SgnAcceptDropEvent);
    QDropEvent drop(split->Grid()->rect().center(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(split->Grid(), &drop);
    EXPECT_FALSE(drop.isAccepted());
    EXPECT_EQ(0, dropped.count());
    // A maximise report for another screen than the current one only logs.
    canvas.OnSelectScreen(1, 0);
    canvas.OnSplitScreenMaxChanged(2, 3, true);
    EXPECT_EQ(0, Kinds(14));
    // Unknown windows: nothing happens.
    canvas.OnWndSizeChanged(1, 12);
    canvas.OnChildWndOpen_4(9, 0, 4);
    EXPECT_EQ(0, Kinds(6));
    EXPECT_EQ(0, Kinds(4));
    EXPECT_EQ(-1, canvas.SelectWindowAtPoint(QPoint(-1, 5)));
    // A wall without decoder ids: nothing becomes current.
    task.screens[1].decoderId.clear();
    task.screens[2].decoderId.clear();
    canvas.ClearScreens();
    QSignalSpy clicked(&canvas, &QGraphicConfigWnd::SgnOnScreenClick);
    ASSERT_EQ(0, canvas.LoadTVWallScreens());
    EXPECT_EQ(0, canvas.CurScreen());
    EXPECT_TRUE(canvas.SelectedKey().isEmpty());
    EXPECT_EQ(0, clicked.count());
    EXPECT_EQ(QStringLiteral("No decoder binded"), canvas.FindScreenDlg(1)->CellText(0));
}

// Knows the channels of devices 1000001 and 1000002; 1000002's are renamed.
class Known : public DeviceInfoFake {
public:
    int GetChnlDeviceInfo(const char* id, DeviceInfo* out) override
    {
        const std::string dev = std::string(id).substr(0, 7);
        if (dev != "1000001" && dev != "1000002")
            return -1;
        out->strDeviceId = dev;
        return 0;
    }
    int GetChnlBaseInfo(const char* id, ChannelInfo* out) override
    {
        DeviceInfo dev;
        if (GetChnlDeviceInfo(id, &dev) != 0)
            return -1;
        out->strName = dev.strDeviceId == "1000002" ? "Renamed" : "Same";
        return 0;
    }
};

TVWallChannel_t Channel(const char* id)
{
    TVWallChannel_t c;
    c.channelId = id;
    c.deviceId = std::string(id).substr(0, 7);
    c.name = "Old";
    return c;
}

TEST_F(Screens, TasksLoadedAndChannelsFollowDeviceChanges)
{
    Known devices;
    canvas.SetComponents(&task, &devices, nullptr);
    canvas.SplitScreen(4, 2);
    task.wndChannels["2-0"] = {Channel("1000001$1$0$1"), Channel("1000009$1$0$1"), Channel("1000002$1$0$1")};
    task.wndChannels["2-3"] = {Channel("1000002$1$0$1")};
    TVWallScreenWnds layout;
    layout.wndNum = 4;
    task.wndScreens[2] = layout;
    ASSERT_EQ(0, canvas.LoadTask(11));
    EXPECT_EQ(2u, canvas.TaskWindows().at("2-0").size()) << "the unknown device's channel is dropped";
    EXPECT_EQ(QStringLiteral("2 video binded"), split->CellText(0));
    EXPECT_EQ(QStringLiteral("No video binded"), split->CellText(1));

    // A task the component cannot load keeps the content.
    task.loadResult = -1;
    task.wndChannels.clear();
    EXPECT_EQ(0, canvas.LoadTask(12));
    EXPECT_EQ(2u, canvas.TaskWindows().at("2-0").size());

    EXPECT_EQ(0, canvas.ChannelModify("1000002"));
    EXPECT_EQ("Renamed", canvas.TaskWindows().at("2-3")[0].name);
    EXPECT_EQ("Same", canvas.TaskWindows().at("2-0")[0].name) << "every bound channel is read again";
    EXPECT_EQ(-1, canvas.ChannelModify(nullptr));

    EXPECT_EQ(0, canvas.RemoveChnlFromTaskWnd("1000002"));
    EXPECT_TRUE(canvas.TaskWindows().at("2-3").empty());
    EXPECT_EQ(1u, canvas.TaskWindows().at("2-0").size());
    EXPECT_EQ(QStringLiteral("1 video binded"), split->CellText(0));
    EXPECT_EQ(QStringLiteral("No video binded"), split->CellText(3));
}

TEST_F(Screens, FramesChecksSoundAndTheClearButton)
{
    canvas.SplitScreen(4, 2);
    canvas.OnSelectScreen(2, 1);
    canvas.AddFrame(true);
    EXPECT_TRUE(canvas.GetWndFrameState(2, 1));
    EXPECT_TRUE(task.frames.empty()) << "offline: marked, not sent";
    canvas.SetOnlineMode(true);
    canvas.AddFrame(false);
    ASSERT_EQ(1u, task.frames.size());
    EXPECT_EQ("DEC-202", task.frames[0].decoderId);
    EXPECT_EQ(3, task.frames[0].wallId);
    EXPECT_EQ(2, task.frames[0].screenId);
    EXPECT_EQ(1, task.frames[0].wndIndex);
    EXPECT_EQ(0, task.frames[0].add);
    EXPECT_FALSE(canvas.GetWndFrameState(2, 1));

    ASSERT_EQ(0, canvas.CreateNewWindow(4, 1, false));
    open->SetCheckBoxesVisible(true);
    for (int i = 0; i < 3; ++i)
        open->ChildWnd(i)->SetSelectChecked(true);
    open->OnOpenTitleCheckState(true);
    EXPECT_FALSE(open->IsScreenChecked()) << "window 3 is not checked";
    open->ChildWnd(3)->SetSelectChecked(true);
    open->OnOpenTitleCheckState(true);
    EXPECT_TRUE(open->IsScreenChecked());

    open->ChildWnd(0)->SetSoundChecked(true);
    open->ChildWnd(1)->SetSoundChecked(true);
    task.sent.clear();
    open->OnChildWndSound(true, 2);
    EXPECT_FALSE(open->ChildWnd(0)->IsSoundChecked());
    EXPECT_FALSE(open->ChildWnd(1)->IsSoundChecked());
    ASSERT_EQ(1u, task.sent.size());
    EXPECT_EQ(18, task.sent[0].kind);
    EXPECT_EQ(2, task.sent[0].value);
    EXPECT_EQ(1, task.sent[0].extra[0]);

    // Starting the checked windows of an unchecked screen reports each window.
    QSignalSpy started(&canvas, &QGraphicConfigWnd::sgnOnTaskStartOrStop);
    open->Title()->SetSelectChecked(false);
    open->ChildWnd(3)->SetSelectChecked(false);
    canvas.StartOrStopAll(true, false);
    EXPECT_EQ(3, started.count());
    EXPECT_EQ(0, started.at(0).at(3).toInt());
    started.clear();
    canvas.StartOrStopAll(false, true);
    ASSERT_EQ(1, started.count());
    EXPECT_EQ(-1, started.at(0).at(2).toInt());
    EXPECT_FALSE(open->ChildWnd(0)->IsStartChecked());

    QSignalSpy cleared(open, &QCommonScreenDlg::sgnClearSingleScreen);
    QSignalSpy changed(open, &QCommonScreenDlg::sgnOpenWndChange);
    // The canvas asks before it clears; the operator cancels.
    QTimer::singleShot(50, [] {
        if (auto* box = qobject_cast<QMessageBoxEx*>(QApplication::activeModalWidget()))
            box->m_btnCancel->click();
    });
    open->OnClearSingleScreen();
    ASSERT_EQ(1, cleared.count());
    EXPECT_TRUE(cleared.at(0).at(1).toBool());
    EXPECT_EQ(1, changed.count());
    EXPECT_EQ(4, open->OpenWndCount()) << "the widget clears nothing itself";
}

TEST_F(Screens, AScreenClickNamesTheDecoderType)
{
    DeviceInfoFake unknown;
    canvas.SetComponents(&task, &unknown, nullptr);
    QSignalSpy clicked(&canvas, &QGraphicConfigWnd::SgnOnScreenClick);
    canvas.OnSelectScreen(2, 0);
    ASSERT_EQ(1, clicked.count());
    EXPECT_EQ(200, clicked.at(0).at(0).toInt()) << "a decoder the device information does not know";
    EXPECT_FALSE(clicked.at(0).at(1).toBool());
    canvas.OnSelectScreen(2, -1);
    EXPECT_TRUE(canvas.SelectedKey().isEmpty());
    EXPECT_EQ(-1, split->GetSelectedWnd());
}

// Binding a tree item to the layout's selected window: the item's device is
// found (a device by its own id, a channel through the device information),
// then the layout's check decides, and its refusal is the operator's text.
TEST_F(Screens, TreeItemsBindOnlyToAnOpenSelectedWindowOfTheirDecoder)
{
    struct Channels : DeviceInfoFake {
        int GetChnlDeviceInfo(const char* id, DeviceInfo* dev) override
        {
            if (std::string(id) != "CAM-1$1$0$0")
                return -1;
            dev->strDeviceId = "CAM-1";
            return 0;
        }
    } devices;
    auto item = [](const char* id, int kind, int deviceType) {
        auto* i = new TreeItem(nullptr, nullptr);
        i->SetId(QString::fromLatin1(id));
        i->SetTypeMask(NodeTypeMask::Bits({kind}));
        i->SetDeviceType(deviceType);
        return std::unique_ptr<TreeItem>(i);
    };
    const auto device = item("CAM-1", KIND_DEVICE, 1);
    const auto channel = item("CAM-1$1$0$0", KIND_CHANNEL, 1);
    const auto stranger = item("CAM-9$1$0$0", KIND_CHANNEL, 1);
    const auto otherDecoder = item("DEC-77", KIND_DEVICE, 101);
    const auto ownDecoder = item("DEC-201", KIND_DEVICE, 101);
    const char* refusal = nullptr;
    auto check = [&](TreeItem* i, bool showNoWnd) {
        refusal = "unset";
        return TVWallTreeBinding::Check(i, showNoWnd, &devices, &canvas, &refusal);
    };

    // The open screen is current, but has no window yet.
    canvas.OnSelectScreen(1, 0);
    EXPECT_EQ(-1, check(device.get(), false));
    EXPECT_STREQ("Open window first to bind videos to Big Screen", refusal);

    float x = 0, y = 0, w = 0, h = 0;
    ASSERT_EQ(0, open->OpenChildWnd(false, &x, &y, &w, &h, false));
    canvas.OnSelectScreen(1, 0);
    ASSERT_EQ(0, open->GetSelectedWnd());
    EXPECT_EQ(0, check(device.get(), false));
    EXPECT_EQ(nullptr, refusal);
    EXPECT_EQ(0, check(channel.get(), false)) << "a channel binds through its device";
    EXPECT_EQ(0, check(ownDecoder.get(), false)) << "the screen's own decoder";
    EXPECT_EQ(-1, check(otherDecoder.get(), true));
    EXPECT_STREQ("please bind to k35 decode channel", refusal);
    EXPECT_EQ(-1, check(stranger.get(), true)) << "no device for the channel";
    EXPECT_EQ(nullptr, refusal) << "nothing is said";
    EXPECT_EQ(-1, TVWallTreeBinding::Check(channel.get(), true, nullptr, &canvas, &refusal))
        << "a channel without the device information";
    EXPECT_EQ(nullptr, refusal);

    // No window selected: told on a double click only.
    canvas.OnSelectScreen(1, -1);
    ASSERT_EQ(-1, open->GetSelectedWnd());
    EXPECT_EQ(-1, check(device.get(), true));
    EXPECT_STREQ("please selsct a Screen", refusal);
    EXPECT_EQ(-1, check(device.get(), false));
    EXPECT_EQ(nullptr, refusal);
}

} // namespace

// A window's name goes into the task cut to 127 bytes on a character boundary:
// the task the wall gets holds valid UTF-8, never half a Chinese character.
TEST_F(Screens, WindowNamesAreCutOnCharacterBoundaries)
{
    const QString han(QChar(0x4E1C)); // three bytes in UTF-8
    const struct {
        QString title;
        std::string want;
    } cases[] = {
        {han.repeated(42), std::string(han.repeated(42).toStdString())},                  // 126 bytes: whole
        {QStringLiteral("a") + han.repeated(42), "a" + han.repeated(42).toStdString()},   // 127 bytes: whole
        {han.repeated(43), han.repeated(42).toStdString()},                               // 129 bytes
        {QStringLiteral("ab") + han.repeated(42), "ab" + han.repeated(41).toStdString()}, // 128 bytes
        {han.repeated(85), han.repeated(42).toStdString()},                               // 255 bytes
        {QString(), std::string()},
    };
    float x = 0, y = 0, w = 0, h = 0;
    const int id = open->OpenChildWnd(false, &x, &y, &w, &h, false);
    ASSERT_GE(id, 0);
    for (const auto& c : cases) {
        open->ChildWnd(id)->SetTitleText(c.title);
        ASSERT_EQ(0, canvas.SaveTaskToComponent());
        const auto& windows = task.wndScreens[1].windows;
        ASSERT_EQ(1u, windows.count(id));
        const std::string& name = windows.at(id).name;
        EXPECT_EQ(c.want, name) << c.title.size();
        EXPECT_LE(name.size(), 127u);
        EXPECT_EQ(QString::fromStdString(name).toStdString(), name) << "valid UTF-8";
    }
}

// The switch dialog on walls from the platform's extremes: a screen with the
// largest id and a 255-byte Chinese name is switched like any other, and a wall
// without screens sends nothing.
TEST(ScreenSwitch, ExtremeWallsSwitchWhatTheyHold)
{
    tvwalltest::TVMatrixTaskFake task;
    TVWallScreenCfg big = Screen(INT_MAX, 301, 0, 0, 100, 100, 4, 1);
    big.isCombined = true;
    big.name = QString(85, QChar(0x4E1C)).toStdString();
    ASSERT_EQ(255u, big.name.size());
    task.screens[INT_MAX] = big;
    QTVWallScreenSwitchDlg dialog;
    dialog.InitScreenSwitch(&task, nullptr, nullptr);
    dialog.SetTVWallId(INT_MAX);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    ASSERT_EQ(0, dialog.ReloadSwitchWall());
    QCommonScreenDlg* s = dialog.Canvas()->FindScreenDlg(INT_MAX);
    ASSERT_NE(nullptr, s);
    EXPECT_EQ(1, s->SwitchState());
    dialog.CloseAllButton()->click();
    ASSERT_EQ(1u, task.power.size());
    EXPECT_EQ(INT_MAX, task.power[0].screenId);
    EXPECT_EQ(INT_MAX, task.power[0].wallId);
    EXPECT_EQ("DEC-301", task.power[0].decoderId);
    EXPECT_EQ(0, task.power[0].on);
    EXPECT_EQ(QStringLiteral("Off"), s->CellText(0));

    task.screens.clear();
    task.power.clear();
    ASSERT_EQ(0, dialog.ReloadSwitchWall());
    for (QPushButton* b : {dialog.OpenAllButton(), dialog.CloseAllButton()})
        b->click();
    EXPECT_TRUE(task.power.empty());
    dialog.UnInitScreenSwitch();
}
