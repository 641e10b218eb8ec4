// The overlay's ports and the platform, through a real SDK entity logged in
// to tolva-sim: a port's rule query drawn by the overlay, a clicked tracked
// object sent as the camera's target, and the show switches.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "../sdk_module/CmsFixture.h"
#include "../sdk_module/ManualTimers.h"
#include "../sdk_module/SimProcess.h"
#include "../sdk_module/WaitUntil.h"
#include "components/IvsDraw/CIvsDraw.h"
#include "components/IvsDraw/CIvsPortLink.h"
#include "components/Render/PlayerAX.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoFuncModules.h"

// Qt after the fixture, whose names Qt's keywords would take.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>

using namespace cmstest;

namespace {

const char* kCam = "1000001$1$0$2";
const int kPort = 121;

void Put32(std::vector<char>& b, size_t at, int32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = char(uint32_t(v) >> (8 * i));
}
void Put16(std::vector<char>& b, size_t at, int16_t v)
{
    b[at] = char(uint16_t(v) & 0xFF);
    b[at + 1] = char(uint16_t(v) >> 8);
}

class IvsPortLinkSim : public CmsFixture {
protected:
    static void SetUpTestSuite()
    {
        Pavo::RegisterFuncModules();
        static int argc = 1;
        static char name[] = "test_ivs_port_link";
        static char* argv[] = {name, nullptr};
        if (!QApplication::instance())
            new QApplication(argc, argv);
    }
    void RegisterMore() override { Pavo::RegisterServerMgrModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        ASSERT_NO_FATAL_FAILURE(StartSimWithDms(sim, timers));
        window.resize(800, 800);
        ASSERT_EQ(0, ivs.AddPort(kPort, &window, &player, 401));
        ASSERT_EQ(0, link.SetEntity(entity));
        ASSERT_EQ("ok ptz cleared", sim.Command("ptz clear"));
    }
    void TearDown() override
    {
        link.SetEntity(nullptr);
        CmsFixture::TearDown();
        sim.Kill();
    }
    // What the drawing library paints for the port.
    QImage Overlay(int frame = 1, int port = kPort, QWidget* on = nullptr)
    {
        QImage img(800, 800, QImage::Format_RGB32);
        img.fill(Qt::black);
        QPainter p(&img);
        DRAW_Draw(port, &p, on ? on : &window, frame);
        return img;
    }
    std::string Last()
    {
        const std::string line = sim.Command("ptz");
        const size_t at = line.find(" last=");
        return at == std::string::npos ? std::string() : line.substr(at + 6);
    }

    ManualTimers timers;
    SimProcess sim;
    QWidget window;
    Wyn::PlayerAX player;
    QWidget markerWindow; // a second port's, for marker queries
    Wyn::PlayerAX markerPlayer;
    Wyn::CIvsDraw ivs;
    Wyn::CIvsPortLink link{&ivs};
};

} // namespace

TEST_F(IvsPortLinkSim, TheRulesOfAPortsCameraAreAskedForAndDrawn)
{
    EXPECT_EQ(QColor(Qt::black), Overlay().pixelColor(400, 400));
    ASSERT_GE(link.QueryRules(kPort, kCam), 0);
    EXPECT_TRUE(WaitUntil([&] { return link.Pending() == 0; }));
    EXPECT_EQ("cuGetIVSRule camera=1000001$2", Last());
    // The server's red line runs across the middle, its green region at the top left.
    ASSERT_TRUE(WaitUntil([&] { return Overlay().pixelColor(400, 400) == QColor(Qt::red); }));
    EXPECT_EQ(QColor(Qt::green), Overlay().pixelColor(300, 200));

    // Rules hidden by the show switch, shown again.
    ASSERT_EQ(0, link.SetShowSwitches(kPort, false, true, true));
    EXPECT_EQ(QColor(Qt::black), Overlay().pixelColor(400, 400));
    ASSERT_EQ(0, link.SetShowSwitches(kPort, true, true, true));
    EXPECT_EQ(QColor(Qt::red), Overlay().pixelColor(400, 400));

    // Unbound ports and missing cameras send nothing.
    EXPECT_EQ(-1, link.QueryRules(kPort + 1, kCam));
    EXPECT_EQ(-1, link.QueryRules(kPort, nullptr));
    EXPECT_EQ(-1, link.SetShowSwitches(kPort + 1, true, true, true));
}

TEST_F(IvsPortLinkSim, AnAnswerForAForgottenPortIsDropped)
{
    ASSERT_GE(link.QueryRules(kPort, kCam), 0);
    link.ForgetPort(kPort);
    EXPECT_EQ(0, link.Pending());
    ASSERT_TRUE(WaitUntil([&] { return Last() == "cuGetIVSRule camera=1000001$2"; }));
    // A query of a second port after it is the marker: once its answer is drawn, the first answer came
    // before and found nothing pending, so nothing was drawn.
    const int marker = kPort + 2;
    markerWindow.resize(800, 800);
    ASSERT_EQ(0, ivs.AddPort(marker, &markerWindow, &markerPlayer, 402));
    ASSERT_GE(link.QueryRules(marker, kCam), 0);
    ASSERT_TRUE(WaitUntil([&] { return Overlay(1, marker, &markerWindow).pixelColor(400, 400) == QColor(Qt::red); }));
    EXPECT_EQ(QColor(Qt::black), Overlay().pixelColor(400, 400));
}

TEST_F(IvsPortLinkSim, AClickedObjectBecomesTheCamerasTarget)
{
    // One tracked object, id 77, over the window's middle (box 3000..5000).
    std::vector<char> track(4 + 20, 0);
    Put32(track, 0, 1);
    Put32(track, 4, 77);
    Put16(track, 8, 3000);
    Put16(track, 10, 3000);
    Put16(track, 12, 5000);
    Put16(track, 14, 5000);
    ASSERT_EQ(0, DRAW_InputTrackData(kPort, 0, track.data(), int(track.size()), 1));
    Overlay(); // the window's last picture places the object
    EXPECT_EQ(77, link.TrackObjectAt(kPort, kCam, 400, 400));
    ASSERT_TRUE(WaitUntil([&] { return Last().compare(0, 9, "cuTracker") == 0; })) << Last();
    EXPECT_EQ("cuTracker camera=1000001$2 object=77 left=0 top=0 right=0 bottom=0", Last());
    // Nothing under the point: nothing is sent.
    sim.Command("ptz clear");
    EXPECT_EQ(-1, link.TrackObjectAt(kPort, kCam, 20, 780));
    // The object's own target after it is the marker: it arrives alone.
    EXPECT_EQ(77, link.TrackObjectAt(kPort, kCam, 400, 400));
    ASSERT_TRUE(WaitUntil([&] { return Last().compare(0, 9, "cuTracker") == 0; })) << Last();
    EXPECT_EQ(0u, sim.Command("ptz").find("ok ptz count=1 ")) << sim.Command("ptz");
}
