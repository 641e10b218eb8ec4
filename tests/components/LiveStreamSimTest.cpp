// Live video end to end: logged in to tolva-sim, a camera is opened through
// the live-stream component with the real transit module into a render port
// bound to an offscreen window. The camera is the simulator's own (its RTSP
// front before GStreamer's server) or one it names on an outside GStreamer
// RTSP server with nothing of ours in between. The drawn picture shows the
// SMPTE bars, the first-data report arrives, and closing the stream and the
// port ends every thread the stream started. Snapshots of the playing port
// are JPEG and BMP files of the frame's size.
#include <stdlib.h>

#include <mutex>
#include <vector>

#include "../sdk_module/RtspTestPeers.h"
#include "../sdk_module_requests/SimLoginFixture.h"
#include "FileTransit.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;
using namespace playertest;

namespace {

class Reports : public Wyn::IRealStreamListener {
public:
    int OnStreamRunState(int result, int cmd, int session, int state, Wyn::IRealStreamListener* self) override
    {
        EXPECT_EQ(this, self);
        std::lock_guard<std::mutex> l(lock);
        seen.push_back({result, cmd, session, state});
        return 0;
    }
    bool Has(int cmd, int session, std::vector<int>* out = nullptr)
    {
        std::lock_guard<std::mutex> l(lock);
        for (const std::vector<int>& r : seen)
            if (r[1] == cmd && r[2] == session) {
                if (out)
                    *out = r;
                return true;
            }
        return false;
    }
    std::mutex lock;
    std::vector<std::vector<int>> seen; // result, command, session, state
};

// videotestsrc's SMPTE bars, left to right, in the upper two thirds.
const QColor kBars[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255), QColor(0, 255, 0),
                        QColor(255, 0, 255),   QColor(255, 0, 0),   QColor(0, 0, 255)};

bool ShowsBars(QWidget* window, std::string* seen)
{
    bool all = true;
    seen->clear();
    for (int i = 0; i < 7; ++i) {
        const QColor c = Sample(window, (i + 0.5) / 7, 0.38);
        *seen += c.name().toStdString() + " ";
        all = all && Near(c, kBars[i]);
    }
    return all;
}

class LiveSim : public SimOn<CmsFixture> {
protected:
    static void SetUpTestSuite()
    {
        EnsureApp();
        Pavo::RegisterFuncModules();
    }
    void RegisterMore() override { Pavo::RegisterTransitModule(); }
    void TearDown() override
    {
        unsetenv("TOLVA_SIM_OUTSIDE_RTSP");
        SimOn<CmsFixture>::TearDown();
    }

    // Opens camera into a port bound to a window, checks the drawn bars and
    // the first-data report, and closes it all.
    void PlayAndClose(const std::string& camera)
    {
        Wyn::Render render;
        Wyn::RealStream live;
        Reports reports;
        QWidget window;
        window.resize(352, 288);
        window.show();
        ASSERT_EQ(0, render.StartRender());
        ASSERT_EQ(0, live.Init(entity));
        ASSERT_EQ(0, live.AddListen(&reports, -1));
        const int threadsBefore = comptest::ThreadCount();

        int port = 0;
        ASSERT_EQ(0, render.CreatePort(1, &window, &port, 0));
        const int session = live.GetStream(camera.c_str(), 1, render.GetDataCallback(), render.GetDataUser(), 9, 0);
        ASSERT_GT(session, 0);
        ASSERT_EQ(0, render.BindPortSession(port, session));
        ASSERT_EQ(0, render.PlayPort(port));

        std::vector<int> opened, first;
        ASSERT_TRUE(WaitFor([&] { return reports.Has(Pavo::PAVO_CMD_OPEN_VIDEO_EX, session, &opened); }, 60000));
        EXPECT_EQ(0, opened[0]);
        ASSERT_TRUE(
            WaitFor([&] { return reports.Has(Pavo::PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, session, &first); }, 60000));
        EXPECT_EQ(82, first[1]);
        EXPECT_EQ(9, first[3]);

        std::string seen;
        EXPECT_TRUE(WaitFor([&] { return ShowsBars(&window, &seen); }, 60000)) << seen;
        SaveScreen(&window, "components", "live_sim_" + camera.substr(0, 7) + "_" + camera.substr(camera.size() - 1));
        int w = 0, h = 0;
        EXPECT_EQ(0, render.GetPicSize(port, &w, &h));
        EXPECT_EQ(352, w);
        EXPECT_EQ(288, h);
        // Snapshots of the playing port open in Qt at the frame's size with the bars in them.
        for (int type : {Wyn::RENDER_PIC_JPEG, Wyn::RENDER_PIC_BMP}) {
            const std::string shot =
                media::CacheDir() + "/live_sim_" + (type == Wyn::RENDER_PIC_JPEG ? "shot.jpg" : "shot.bmp");
            remove(shot.c_str());
            ASSERT_EQ(0, render.SnapPicture(port, shot.c_str(), type)) << shot;
            QImage image(QString::fromStdString(shot));
            ASSERT_FALSE(image.isNull()) << shot;
            EXPECT_EQ(QSize(352, 288), image.size()) << shot;
            for (int i = 1; i < 7; ++i)
                EXPECT_TRUE(Near(image.pixelColor(int((i + 0.5) * 352 / 7), 110), kBars[i])) << shot << " bar " << i;
        }

        ASSERT_EQ(0, live.CloseStream(session));
        ASSERT_EQ(0, render.FreePort(port, nullptr));
        EXPECT_EQ(5, render.GetPortBySession(session, &port));
        EXPECT_TRUE(WaitFor([&] { return comptest::ThreadCount() <= threadsBefore; }, 30000))
            << comptest::ThreadCount() << " threads, " << threadsBefore << " before the stream";
        // Nothing reports the closed stream lost.
        EXPECT_FALSE(reports.Has(Pavo::PAVO_CMD_VIDEO_RTSP_DISCONNECT, session));
        live.DeleteListen(&reports, -1);
        live.DetachComponent();
        render.StopRender();
    }
};

TEST_F(LiveSim, SimulatorCameraThroughItsFront)
{
    LogInToSim(false);
    LoadOrganisation();
    PlayAndClose("1000007$1$0$2");
}

TEST_F(LiveSim, CameraOnAnOutsideGStreamerServer)
{
    rtsptest::GstMediaServer gst({"outside:Outside camera"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/outside";
    setenv("TOLVA_SIM_OUTSIDE_RTSP", ("1000002$1=" + url).c_str(), 1);
    LogInToSim(false);
    LoadOrganisation();
    PlayAndClose("1000002$1$0$1");
}

} // namespace
