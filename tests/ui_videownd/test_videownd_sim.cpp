// Live windows on the simulator's cameras in a real window under Xvfb: logged
// in to tolva-sim, a 4-split and a 16-split grid open demo cameras through
// the live-stream component and the real transit module; each window shows
// its camera's own test picture (the media side picks the pattern from the
// device number and channel), and a screenshot of each grid is saved.
// The connect type reaches the real stream: UDP and TCP both play.
// The simulator fixture first: its headers use names that Qt's keywords take.
#include "../sdk_module_requests/SimLoginFixture.h"
#include "sdk/Module/TransitModule.h"

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QImage>
#include <QSignalSpy>

#include <string>
#include <vector>

#include "PlayerTestKit.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "sdk/Src/IPavoReal.h"
#include "sdk/Src/PavoFuncModules.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "tests/fakes/XvfbEnvironment.h"
#include "ui/VideoWnd/RealWndInfo.h"

using namespace cmstest;
using playertest::Near;
using playertest::WaitFor;

namespace {

const ::testing::Environment* const g_env =
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("ui_videownd_sim", "1600x1200x24"));

// The media side's patterns, by (device number + channel - 1) modulo 8.
enum Pattern { Smpte, Ball, Smpte75, Checkers, Circular, Pinwheel, Spokes, Gradient };

int PatternOf(const std::string& camera)
{
    const long device = std::stol(camera.substr(0, camera.find('$')));
    const long channel = std::stol(camera.substr(camera.rfind('$') + 1));
    return int((device + channel - 1) % 8);
}

// Share of sampled points of the picture's lower half (under the camera's name) that pass.
template <typename Pred>
double Share(const QImage& shot, Pred pred)
{
    int hits = 0, total = 0;
    for (int y = shot.height() / 2; y < shot.height() - 4; y += 7)
        for (int x = 4; x < shot.width() - 4; x += 9) {
            ++total;
            hits += pred(shot.pixelColor(x, y)) ? 1 : 0;
        }
    return total ? double(hits) / total : 0.0;
}

bool Achromatic(const QColor& c)
{
    return std::abs(c.red() - c.green()) < 30 && std::abs(c.green() - c.blue()) < 30;
}

// The seven bars of the upper two thirds, at full or three-quarter level.
bool ShowsBars(const QImage& shot, int level)
{
    const int rgb[7][3] = {{1, 1, 1}, {1, 1, 0}, {0, 1, 1}, {0, 1, 0}, {1, 0, 1}, {1, 0, 0}, {0, 0, 1}};
    int matched = 0;
    for (int i = 0; i < 7; ++i) {
        const QColor want(rgb[i][0] * level, rgb[i][1] * level, rgb[i][2] * level);
        matched += Near(shot.pixelColor(int((i + 0.5) * shot.width() / 7), shot.height() * 38 / 100), want) ? 1 : 0;
    }
    return matched >= 6;
}

bool ShowsPattern(const QImage& shot, int pattern)
{
    auto dark = [](const QColor& c) { return c.red() < 50 && c.green() < 50 && c.blue() < 50; };
    auto blackOrWhite = [](const QColor& c) { return Achromatic(c) && (c.green() < 70 || c.green() > 185); };
    switch (pattern) {
    case Smpte: return ShowsBars(shot, 255);
    case Smpte75: return ShowsBars(shot, 191);
    case Ball: return Share(shot, dark) > 0.6;
    case Checkers: // small red and green squares, their edges blended by the scaling
        return Share(shot, [](const QColor& c) { return c.blue() < 90; }) > 0.9 &&
               Share(shot, [](const QColor& c) { return c.red() > c.green() + 80; }) > 0.15 &&
               Share(shot, [](const QColor& c) { return c.green() > c.red() + 80; }) > 0.15;
    case Spokes: // thin white lines on black
        return Share(shot, Achromatic) > 0.9 && Share(shot, dark) > 0.5 &&
               Share(shot, [](const QColor& c) { return c.green() > 150; }) > 0.02;
    case Pinwheel:
        return Share(shot, blackOrWhite) > 0.7 && Share(shot, dark) > 0.15 &&
               Share(shot, [](const QColor& c) { return c.green() > 185; }) > 0.15;
    default: // circular rings and the gradient: greys of many levels
        return Share(shot, Achromatic) > 0.9 && Share(shot, dark) < 0.9 &&
               Share(shot, [](const QColor& c) { return c.green() > 120; }) > 0.1;
    }
}

class LiveGridSim : public SimOn<CmsFixture> {
protected:
    static void SetUpTestSuite() { Pavo::RegisterFuncModules(); }
    void RegisterMore() override { Pavo::RegisterTransitModule(); }
    void SetUp() override
    {
        SimOn<CmsFixture>::SetUp();
        if (HasFatalFailure())
            return;
        LogInToSim(false);
        if (HasFatalFailure())
            return;
        LoadOrganisation();
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
    }
    void TearDown() override
    {
        delete wnd;
        wnd = nullptr;
        live.DetachComponent();
        render.StopRender();
        SimOn<CmsFixture>::TearDown();
    }
    // A shown grid of split windows, each the size of the cameras' pictures.
    void MakeGrid(int split, int columns)
    {
        wnd = new Wyn::QRealMonitorWnd;
        wnd->resize(352 * columns, 288 * columns);
        wnd->show();
        ASSERT_EQ(0, wnd->CreateWnds(64));
        ASSERT_EQ(0, wnd->SetStreamComponents(&live, &render));
        ASSERT_EQ(0, wnd->SetSplitNum(split));
        QApplication::processEvents();
    }
    QImage Picture(int w) { return wnd->SmartWnd()->GetWndHandle(w)->grab().toImage(); }
    // Opens the cameras in windows 0.. and waits until each shows its own pattern.
    void PlayAndCheck(const std::vector<std::string>& cameras, const std::string& screen)
    {
        for (size_t i = 0; i < cameras.size(); ++i)
            ASSERT_EQ(0, wnd->OpenVideo(QString::fromStdString(cameras[i]), 1, 1, int(i), 0)) << cameras[i];
        for (size_t i = 0; i < cameras.size(); ++i) {
            const int pattern = PatternOf(cameras[i]);
            EXPECT_TRUE(WaitFor([&] { return ShowsPattern(Picture(int(i)), pattern); }, 60000))
                << cameras[i] << " (pattern " << pattern << ") in window " << i;
            // the first-data report reaches the window's record too
            EXPECT_TRUE(WaitFor(
                [&] {
                    Wyn::RealWndInfo info;
                    wnd->GetWndInfo(int(i), &info);
                    return info.nVideoState == Wyn::RealWndInfo::VideoShown;
                },
                30000))
                << cameras[i];
        }
        playertest::SaveScreen(wnd, "ui_videownd", screen);
    }

    Wyn::Render render;
    Wyn::RealStream live;
    Wyn::QRealMonitorWnd* wnd = nullptr;
};

} // namespace

TEST_F(LiveGridSim, FourSplitShowsEachCamerasOwnPicture)
{
    MakeGrid(4, 2);
    // bars, a ball on black, three-quarter bars, checkers
    PlayAndCheck({"1000007$1$0$2", "1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$3"}, "live_sim_4");
    // the bars camera is not the ball camera's picture
    EXPECT_FALSE(ShowsPattern(Picture(1), Smpte));
    EXPECT_FALSE(ShowsPattern(Picture(0), Ball));
}

TEST_F(LiveGridSim, SixteenSplitShowsEveryCamera)
{
    MakeGrid(16, 4);
    PlayAndCheck({"1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$3", "1000001$1$0$4", "1000002$1$0$1", "1000004$1$0$1",
                  "1000007$1$0$1", "1000007$1$0$2", "1000007$1$0$3", "1000007$1$0$4", "1000007$1$0$5", "1000007$1$0$6",
                  "1000007$1$0$7", "1000007$1$0$8", "1000009$1$0$1", "1000010$1$0$1"},
                 "live_sim_16");
}

TEST_F(LiveGridSim, UdpAndTcpConnectTypesBothPlay)
{
    MakeGrid(4, 2);
    ASSERT_EQ(0, wnd->SetConnectType(0));
    ASSERT_EQ(0, wnd->OpenVideo("1000007$1$0$2", 1, 1, 0, 0));
    ASSERT_EQ(0, wnd->SetConnectType(1));
    ASSERT_EQ(0, wnd->OpenVideo("1000001$1$0$2", 1, 1, 1, 0));
    EXPECT_TRUE(WaitFor([&] { return ShowsPattern(Picture(0), Smpte); }, 60000)) << "over UDP";
    EXPECT_TRUE(WaitFor([&] { return ShowsPattern(Picture(1), Smpte75); }, 60000)) << "over TCP";
}

// The server's lock notice reaches the grid through the SDK and the live-stream
// component: a camera a window shows is told once, another camera not at all.
TEST_F(LiveGridSim, ALockNoticeOfAShownCameraIsTold)
{
    MakeGrid(4, 2);
    QSignalSpy locked(wnd, &Wyn::QRealMonitorWnd::sgnLockVideoNotify);
    QSignalSpy failed(wnd, &Wyn::QRealMonitorWnd::sgnLockVideoFailed);
    ASSERT_EQ(0, wnd->OpenVideo("1000001$1$0$1", 1, 1, 0, 0));
    EXPECT_EQ(0u, sim.Command("notify video-lock 1000002$1").rfind("ok video-lock sent=", 0));
    EXPECT_EQ(0u, sim.Command("notify video-lock 1000001$1 1").rfind("ok video-lock sent=", 0));
    ASSERT_TRUE(WaitFor([&] { return locked.count() > 0; }, 20000));
    // The notices come in the order sent: the other camera's was passed over before.
    EXPECT_EQ(1, locked.count());
    EXPECT_EQ(QStringLiteral("1000001$1$0$1"), locked.at(0).at(0).toString());
    EXPECT_EQ(0, failed.count());

    // A window keeps a camera whose video was refused; a lock of it fails and is told.
    ASSERT_EQ(0, wnd->OpenVideo("1999999$1$0$1", 1, 1, 1, 0));
    ASSERT_TRUE(WaitFor(
        [&] {
            Wyn::RealWndInfo info;
            wnd->GetWndInfo(1, &info);
            return info.nVideoState == Wyn::RealWndInfo::VideoFailed;
        },
        20000));
    auto* real = dynamic_cast<Pavo::IPavoReal*>(entity->GetFuncMdl(Pavo::PAVO_FUNC_REAL));
    ASSERT_NE(nullptr, real);
    real->LockVideo("1999999$1$0$1", 1);
    ASSERT_TRUE(WaitFor([&] { return failed.count() > 0; }, 20000));
    EXPECT_EQ(QStringLiteral("1999999$1$0$1"), failed.at(0).at(0).toString());
    EXPECT_EQ(1, locked.count());
}
