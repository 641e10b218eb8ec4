// The layout canvas of the demo wall under Xvfb, on the TV-wall task
// component logged in to tolva-sim: screens at their places, windows opened,
// dragged and split, and what the decoders receive.
#include "tests/ui_tvwall/TvWallSimFixture.h"

#include <QDir>
#include <QPushButton>
#include <QImage>
#include <QTest>
#include <cmath>
#include <cstdlib>

#include "tests/fakes/XvfbEnvironment.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/tvwall/QCommonScreenDlg.h"
#include "ui/tvwall/QGraphicConfigWnd.h"
#include "ui/tvwall/QTVWallOpenWndDlg.h"
#include "ui/tvwall/QTVWallScreenSwitchDlg.h"

using namespace Wyn;
using tvwalltest::Field;
using tvwalltest::WaitFor;

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_tvwall_canvas", "1280x1024x24"));

bool Near(QRgb got, int r, int g, int b)
{
    return std::abs(qRed(got) - r) <= 2 && std::abs(qGreen(got) - g) <= 2 && std::abs(qBlue(got) - b) <= 2;
}

std::string Rgb(QRgb c)
{
    return std::to_string(qRed(c)) + "," + std::to_string(qGreen(c)) + "," + std::to_string(qBlue(c));
}

void Xdo(const QString& args)
{
    ASSERT_EQ(0, std::system(("xdotool " + args).toUtf8().constData())) << args.toStdString();
}

// A left-button drag of real X events from a to b (global), in small steps.
void Drag(const QPoint& a, const QPoint& b)
{
    Xdo(QStringLiteral("mousemove %1 %2").arg(a.x()).arg(a.y()));
    WaitFor([] { return false; }, 150);
    Xdo(QStringLiteral("mousedown 1"));
    WaitFor([] { return false; }, 150);
    for (int i = 1; i <= 8; ++i) {
        const QPoint p = a + (b - a) * i / 8;
        Xdo(QStringLiteral("mousemove %1 %2").arg(p.x()).arg(p.y()));
        WaitFor([] { return false; }, 40);
    }
    Xdo(QStringLiteral("mouseup 1"));
    WaitFor([] { return false; }, 300);
}

std::vector<float> Values(const std::string& record)
{
    std::vector<float> out;
    std::stringstream ss(Field(record, "values"));
    std::string v;
    while (std::getline(ss, v, ','))
        out.push_back(std::stof(v));
    return out;
}

class CanvasSim : public tvwalltest::TvWallSim {
protected:
    void SetUp() override
    {
        TvWallSim::SetUp();
        if (HasFatalFailure())
            return;
        canvas.SetComponents(&task, device, nullptr);
        canvas.SetTVWallId(1);
        canvas.resize(800, 600);
        canvas.move(20, 20);
        canvas.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&canvas));
        ASSERT_EQ(0, canvas.LoadTVWallScreens());
        ASSERT_EQ(4u, canvas.Screens().size());
    }
    void TearDown() override
    {
        canvas.ClearComponents();
        TvWallSim::TearDown();
    }
    QPoint Global(QWidget* w, const QPoint& p) { return w->mapToGlobal(p); }

    QGraphicConfigWnd canvas;
};

TEST_F(CanvasSim, ScreensOfTheDemoWallSitAtTheirPercentRectangles)
{
    // Canvas sizes, and the rectangle of screen 1 at (2, 2, 48, 48) percent.
    const struct {
        int w, h;
        QRect first;
    } cases[] = {
        {800, 600, QRect(QPoint(16, 12), QPoint(400, 300))},
        {401, 301, QRect(QPoint(8, 6), QPoint(200, 150))},
        {1000, 500, QRect(QPoint(20, 10), QPoint(500, 250))},
    };
    for (const auto& c : cases) {
        canvas.resize(c.w, c.h);
        WaitFor([&] { return canvas.width() == c.w; }, 5000);
        for (const auto& e : canvas.Screens()) {
            QCommonScreenDlg* s = canvas.FindScreenDlg(e.first);
            ASSERT_NE(nullptr, s);
            EXPECT_EQ(QGraphicConfigWnd::PercentToRect(c.w, c.h, e.second.left, e.second.top, e.second.width,
                                                       e.second.height),
                      s->geometry())
                << c.w << "x" << c.h << " screen " << e.first;
        }
        EXPECT_EQ(c.first, canvas.FindScreenDlg(1)->geometry()) << c.w << "x" << c.h;
    }
    canvas.resize(800, 600);
    WaitFor([&] { return canvas.FindScreenDlg(1)->width() == 385; }, 5000);
    EXPECT_EQ(1, canvas.CurScreen()) << "the first screen with a decoder is current";
    EXPECT_EQ(QStringLiteral("1-0"), canvas.SelectedKey());

    // One window at its default place leaves the rest of screen 1's content bare.
    ASSERT_EQ(0, canvas.CreateNewWindow(1, 1, false));
    QCommonScreenDlg* first = canvas.FindScreenDlg(1);
    ASSERT_EQ(1, first->OpenWndCount());
    EXPECT_EQ(QRect(1, 21, 192, 144), first->ChildWnd(0)->geometry());
    WaitFor([] { return false; }, 300);
    const QImage image = canvas.grab().toImage();
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    EXPECT_TRUE(image.save(QStringLiteral(TOLVA_SCREENS_DIR "/canvas.png")));
    EXPECT_TRUE(Near(image.pixel(4, 300), 22, 27, 34)) << Rgb(image.pixel(4, 300)) << " around the screens";
    EXPECT_TRUE(Near(image.pixel(790, 300), 22, 27, 34)) << Rgb(image.pixel(790, 300));
    EXPECT_TRUE(Near(image.pixel(350, 250), 53, 59, 72)) << Rgb(image.pixel(350, 250)) << " screen 1 content";
    EXPECT_TRUE(Near(image.pixel(16, 150), 53, 59, 72)) << Rgb(image.pixel(16, 150)) << " screen 1 left margin";
}

TEST_F(CanvasSim, FourWindowsLandInTheirCellsAndADragIsSentWithTheLockOn)
{
    canvas.SetOnlineMode(true);
    ASSERT_EQ(0, canvas.CreateNewWindow(4, 1, true));
    QCommonScreenDlg* s = canvas.FindScreenDlg(1);
    ASSERT_EQ(4, s->OpenWndCount());
    QRect area(QPoint(1, 21), QPoint(s->width() - 2, s->height() - 2));
    for (int i = 0; i < 4; ++i) {
        TVWallCell c;
        QGraphicConfigWnd::CalcLayoutCell(4, i, 1, 1, area, &c);
        EXPECT_EQ(QRect(int(c.left), int(c.top), int(c.width), int(c.height)), s->ChildWnd(i)->geometry()) << i;
    }
    const std::vector<std::string> opened = tvwalltest::TvWallSim::Records(4, 4);
    ASSERT_EQ(4u, opened.size());
    const float want[4][4] = {{0, 0, 50, 50}, {50, 0, 50, 50}, {0, 50, 50, 50}, {50, 50, 50, 50}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(std::to_string(i), Field(opened[size_t(i)], "window")) << opened[size_t(i)];
        EXPECT_EQ("1000003", Field(opened[size_t(i)], "decoder"));
        const std::vector<float> v = Values(opened[size_t(i)]);
        ASSERT_EQ(4u, v.size());
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(want[i][k], v[size_t(k)], 0.5) << opened[size_t(i)];
    }

    // A real drag on window 3's title bar moves it up and left, and is sent as kind 6.
    QTVWallOpenWndDlg* w = s->ChildWnd(3);
    const QRect before = w->geometry();
    sim.command("tvwall clear-records");
    Drag(Global(w, QPoint(40, 10)), Global(w, QPoint(-20, -30)));
    EXPECT_EQ(before.topLeft() + QPoint(-60, -40), w->geometry().topLeft());
    const std::vector<std::string> moved = Records(6, 1);
    ASSERT_FALSE(moved.empty());
    const std::string last = moved.back();
    EXPECT_EQ("3", Field(last, "window")) << last;
    float x, y, pw, ph;
    ASSERT_EQ(0, s->GetChildPercentRect(3, &x, &y, &pw, &ph));
    const std::vector<float> v = Values(last);
    EXPECT_NEAR(x, v[0], 0.01);
    EXPECT_NEAR(y, v[1], 0.01);
    EXPECT_NEAR(pw, v[2], 0.01);
    EXPECT_NEAR(ph, v[3], 0.01);
    EXPECT_LT(v[0], 50.f);

    // With the lock off the window stays.
    canvas.OnCheckDialogLockClick(false);
    const QRect still = w->geometry();
    Drag(Global(w, QPoint(40, 10)), Global(w, QPoint(100, 60)));
    EXPECT_EQ(still, w->geometry());
}

TEST_F(CanvasSim, NineCellsOfASplitScreenAndTheirMaximiseAndRestore)
{
    canvas.SetOnlineMode(true);
    EXPECT_TRUE(canvas.IsSplitScreen(3));
    EXPECT_EQ(-1, canvas.CreateNewWindow(1, 3, false)) << "a split screen opens no windows";
    canvas.SplitScreen(9, 3);
    QCommonScreenDlg* s = canvas.FindScreenDlg(3);
    ASSERT_EQ(9, s->GetSplitNum());
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(QStringLiteral("No video binded"), s->CellText(i)) << i;
        EXPECT_EQ(QColor(92, 101, 118), s->CellColour(i)) << i;
    }
    WaitFor([] { return false; }, 300);
    const QRect cell = s->Grid()->WndRect(4);
    const QPoint at = s->Grid()->mapToGlobal(cell.center());
    Xdo(QStringLiteral("mousemove %1 %2 click --repeat 2 --delay 80 1").arg(at.x()).arg(at.y()));
    const std::vector<std::string> maxed = Records(14, 1);
    ASSERT_EQ(1u, maxed.size());
    EXPECT_EQ("4", Field(maxed[0], "window")) << maxed[0];
    EXPECT_EQ("1", Field(maxed[0], "split"));
    EXPECT_EQ("1000030", Field(maxed[0], "decoder"));
    WaitFor([] { return false; }, 400);
    Xdo(QStringLiteral("click --repeat 2 --delay 80 1"));
    const std::vector<std::string> restored = Records(3, 1);
    ASSERT_EQ(1u, restored.size());
    EXPECT_EQ("0", Field(restored[0], "window")) << restored[0];
    EXPECT_EQ("9", Field(restored[0], "split"));
}

TEST_F(CanvasSim, NothingIsSentOfflineAndAWallWithoutScreensShowsNone)
{
    ASSERT_EQ(0, canvas.CreateNewWindow(4, 2, true));
    EXPECT_EQ(4, canvas.FindScreenDlg(2)->OpenWndCount());
    canvas.OnWndSizeChanged(2, 0);
    WaitFor([] { return false; }, 500);
    EXPECT_EQ("0", Field(sim.command("tvwall records"), "count")) << "offline: nothing reaches the wall";

    // A configuration without screens: nothing is placed or current.
    TVWallScreenMap none;
    ASSERT_EQ(0, task.SetScreenInfo(&none));
    canvas.ClearScreens();
    canvas.SetMode(1); // keeps the component's screens as they are
    ASSERT_EQ(0, canvas.LoadTVWallScreens());
    EXPECT_EQ(0, canvas.SlotsInUse());
    EXPECT_EQ(0, canvas.CurScreen());
    const QImage image = canvas.grab().toImage();
    EXPECT_TRUE(Near(image.pixel(400, 300), 22, 27, 34)) << Rgb(image.pixel(400, 300));
    EXPECT_EQ(-1, canvas.SelectWindowAtPoint(QPoint(100, 100)));
}

} // namespace

namespace {

// Screens on the switch canvas: two combined screens (decoder types 301 and
// 101), online, and one of an offline 301 decoder, which can be switched; a
// single screen of a 201 decoder, a screen without a decoder and a single
// screen of an offline decoder, which cannot.
class SwitchSim : public tvwalltest::TvWallSim {
protected:
    void SetUp() override
    {
        TvWallSim::SetUp();
        if (HasFatalFailure())
            return;
        TVWallScreenMap screens;
        const struct {
            int id;
            const char* decoder;
            int type;
            bool combined;
            bool online;
        } rows[] = {{1, "1000003", 301, true, true},
                    {2, "1000030", 101, true, true},
                    {3, "1000003", 201, false, true},
                    {4, "", 0, false, true},
                    {5, "1000031", 201, false, false},
                    {6, "1000031", 301, true, false}};
        for (const auto& r : rows) {
            TVWallScreenCfg& c = screens[r.id];
            c.screenId = r.id;
            c.name = "Switch " + std::to_string(r.id);
            c.decoderId = r.decoder;
            c.deviceType = r.type;
            c.isCombined = r.combined;
            c.online = r.online;
            c.left = 1 + (r.id - 1) * 16;
            c.top = 10;
            c.width = 15;
            c.height = 80;
            c.tvIdx = r.combined ? -1 : r.id + 10;
        }
        ASSERT_EQ(0, task.SetScreenInfo(&screens));
        dialog.InitScreenSwitch(&task, device, nullptr);
        dialog.SetTVWallId(1);
        dialog.move(10, 10);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_EQ(0, dialog.ReloadSwitchWall());
        ASSERT_EQ(6, dialog.Canvas()->SlotsInUse());
        WaitFor([] { return false; }, 300);
    }
    void TearDown() override
    {
        dialog.UnInitScreenSwitch();
        TvWallSim::TearDown();
    }
    void ClickScreen(int id)
    {
        QCommonScreenDlg* s = dialog.Canvas()->FindScreenDlg(id);
        const QPoint at = s->Grid()->mapToGlobal(s->Grid()->rect().center());
        Xdo(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
        WaitFor([] { return false; }, 300);
    }
    // Switch state, cell text and cell colour of each screen, in screen order.
    void ExpectLooks(const std::vector<int>& states, const char* when)
    {
        for (int id = 1; id <= 6; ++id) {
            QCommonScreenDlg* s = dialog.Canvas()->FindScreenDlg(id);
            const int want = states[size_t(id - 1)];
            EXPECT_EQ(want, s->SwitchState()) << when << " screen " << id;
            EXPECT_EQ(want == 1   ? QStringLiteral("On")
                      : want == 2 ? QStringLiteral("Off")
                                  : QString(),
                      s->CellText(0))
                << when << " screen " << id;
            EXPECT_EQ(want == 1   ? QColor(114, 139, 187)
                      : want == 2 ? QColor(92, 101, 118)
                                  : QColor(169, 169, 169),
                      s->CellColour(0))
                << when << " screen " << id;
        }
    }
    // Decoder, output and on flag of each power record.
    static std::vector<std::string> Powers(const std::vector<std::string>& records)
    {
        std::vector<std::string> out;
        for (const std::string& r : records)
            out.push_back(Field(r, "decoder") + "/" + Field(r, "tv") + "/" + Field(r, "tvtype"));
        return out;
    }

    QTVWallScreenSwitchDlg dialog;
};

TEST_F(SwitchSim, AClickTogglesAScreenAndCloseAllSwitchesEverySwitchableOne)
{
    QGraphicConfigWnd* canvas = dialog.Canvas();
    ExpectLooks({1, 1, 0, 0, 0, 1}, "shown");

    ClickScreen(1);
    std::vector<std::string> power = Records(8, 1);
    ASSERT_EQ(1u, power.size());
    EXPECT_EQ("1000003", Field(power[0], "decoder")) << power[0];
    EXPECT_EQ("0", Field(power[0], "tvtype")) << "switched off";
    EXPECT_EQ(2, canvas->FindScreenDlg(1)->SwitchState());
    EXPECT_EQ(QColor(92, 101, 118), canvas->FindScreenDlg(1)->CellColour(0));
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/switch.png")));

    for (int id : {3, 4, 5})
        ClickScreen(id);
    WaitFor([] { return false; }, 500);
    EXPECT_EQ(1u, Records(8, 1).size()) << "a screen of state 0 sends nothing";

    // A click on the title of a screen switches it once, not off and on again.
    sim.command("tvwall clear-records");
    QCommonScreenDlg* second = canvas->FindScreenDlg(2);
    const QPoint title = second->mapToGlobal(QPoint(second->width() / 2, 8));
    Xdo(QStringLiteral("mousemove %1 %2 click 1").arg(title.x()).arg(title.y()));
    power = Records(8, 1);
    WaitFor([] { return false; }, 500);
    power = Records(8, 1);
    ASSERT_EQ(1u, power.size());
    EXPECT_EQ("1000030", Field(power[0], "decoder"));
    EXPECT_EQ(2, second->SwitchState());

    // The two buttons, clicked as the operator clicks them: one power command
    // per switchable screen, to its decoder and output, and the screens show it.
    const struct {
        QPushButton* button;
        const char* flag;
        int state;
        const char* name;
    } buttons[] = {{dialog.CloseAllButton(), "0", 2, "Close All"},
                   {dialog.OpenAllButton(), "1", 1, "Open All"},
                   {dialog.CloseAllButton(), "0", 2, "Close All again"}};
    for (const auto& b : buttons) {
        sim.command("tvwall clear-records");
        const QPoint at = b.button->mapToGlobal(b.button->rect().center());
        Xdo(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
        power = Records(8, 3);
        // A combined screen is named by its screen id.
        EXPECT_EQ((std::vector<std::string>{std::string("1000003/1/") + b.flag, std::string("1000030/2/") + b.flag,
                                            std::string("1000031/6/") + b.flag}),
                  Powers(power))
            << b.name;
        WaitFor([] { return false; }, 500);
        EXPECT_EQ(3u, Records(8, 3).size()) << b.name;
        ExpectLooks({b.state, b.state, 0, 0, 0, b.state}, b.name);
        if (b.state == 2) {
            EXPECT_TRUE(dialog.grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/switch_all_off.png")));
        }
    }

    // The offline decoder comes online and goes again: its combined screen
    // follows it, its single screen stays unswitchable.
    dialog.UpdateScreenState("1000031", 1, 1, 201);
    EXPECT_EQ(1, canvas->FindScreenDlg(6)->SwitchState());
    EXPECT_EQ(QStringLiteral("On"), canvas->FindScreenDlg(6)->CellText(0));
    EXPECT_EQ(0, canvas->FindScreenDlg(5)->SwitchState());
    EXPECT_TRUE(canvas->FindScreenDlg(5)->CellText(0).isEmpty());
    dialog.UpdateScreenState("1000031", 1, 0, 201);
    EXPECT_EQ(0, canvas->FindScreenDlg(6)->SwitchState());
    EXPECT_TRUE(canvas->FindScreenDlg(6)->CellText(0).isEmpty());
    EXPECT_FALSE(canvas->FindScreenDlg(6)->Grid()->isEnabled());
    EXPECT_EQ(0, canvas->FindScreenDlg(5)->SwitchState());
}

// The demo site's north wall on the switch canvas: its combined "Yard screen"
// of the splice controller (device type 301) switches and follows the
// controller's state; the single screens of the demo decoder do not switch.
class NorthWallSwitchSim : public tvwalltest::TvWallSim {
protected:
    void SetUp() override
    {
        TvWallSim::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, task.SelectTVWall(2));
        ASSERT_TRUE(notices.Wait("603 0 2"));
        ASSERT_EQ(0, task.BuildScreenInfo());
        dialog.InitScreenSwitch(&task, device, nullptr);
        dialog.SetTVWallId(2);
        dialog.move(10, 10);
        dialog.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        ASSERT_EQ(0, dialog.ReloadSwitchWall());
        ASSERT_EQ(3, dialog.Canvas()->SlotsInUse());
        sim.command("tvwall clear-records");
    }
    void TearDown() override
    {
        dialog.UnInitScreenSwitch();
        TvWallSim::TearDown();
    }
    void Click(QWidget* w)
    {
        const QPoint at = w->mapToGlobal(w->rect().center());
        Xdo(QStringLiteral("mousemove %1 %2 click 1").arg(at.x()).arg(at.y()));
    }

    QTVWallScreenSwitchDlg dialog;
};

TEST_F(NorthWallSwitchSim, OnlyTheCombinedScreenOfTheSpliceControllerSwitches)
{
    QGraphicConfigWnd* canvas = dialog.Canvas();
    QCommonScreenDlg* yard = canvas->FindScreenDlg(3);
    ASSERT_NE(nullptr, yard);
    EXPECT_EQ(QStringLiteral("Yard screen"), yard->GetScreenName());
    EXPECT_EQ(1, yard->SwitchState());
    EXPECT_EQ(QStringLiteral("On"), yard->CellText(0));
    EXPECT_TRUE(yard->Grid()->isEnabled());
    for (int id : {1, 2}) {
        QCommonScreenDlg* single = canvas->FindScreenDlg(id);
        ASSERT_NE(nullptr, single) << id;
        EXPECT_EQ(0, single->SwitchState()) << id;
        EXPECT_FALSE(single->Grid()->isEnabled()) << id;
        EXPECT_EQ(QColor(169, 169, 169), single->CellColour(0)) << id;
    }
    QDir().mkpath(QStringLiteral(TOLVA_SCREENS_DIR));
    EXPECT_TRUE(dialog.grab().save(QStringLiteral(TOLVA_SCREENS_DIR "/switch_north_wall.png")));

    // A click switches the yard screen off at the splice controller, named by its screen id.
    Click(yard->Grid());
    std::vector<std::string> power = Records(8, 1);
    ASSERT_FALSE(power.empty());
    EXPECT_EQ("1000045", Field(power[0], "decoder")) << power[0];
    EXPECT_EQ("3", Field(power[0], "tv")) << power[0];
    EXPECT_EQ("0", Field(power[0], "tvtype")) << power[0];
    EXPECT_TRUE(WaitFor([&] { return yard->SwitchState() == 2; }, 5000));
    EXPECT_EQ(QColor(92, 101, 118), yard->CellColour(0));

    // Open All: the one switchable screen is switched on, the first record is its.
    sim.command("tvwall clear-records");
    Click(dialog.OpenAllButton());
    power = Records(8, 1);
    ASSERT_FALSE(power.empty());
    EXPECT_EQ("1000045", Field(power[0], "decoder")) << power[0];
    EXPECT_EQ("1", Field(power[0], "tvtype")) << power[0];
    EXPECT_TRUE(WaitFor([&] { return yard->SwitchState() == 1; }, 5000));
    for (int id : {1, 2})
        EXPECT_EQ(0, canvas->FindScreenDlg(id)->SwitchState()) << id;

    // The controller goes offline and comes back: the yard screen follows it.
    dialog.UpdateScreenState("1000045", 1, 0, 301);
    EXPECT_EQ(0, yard->SwitchState());
    EXPECT_FALSE(yard->Grid()->isEnabled());
    dialog.UpdateScreenState("1000045", 1, 1, 301);
    EXPECT_EQ(1, yard->SwitchState());
    EXPECT_EQ(QStringLiteral("On"), yard->CellText(0));
}

} // namespace
