// Time to the first picture of a live camera of tolva-sim (loopback, its
// GStreamer server with a key frame every second):
// both from the live-stream component's GetStream, which asks the platform
// for the camera's URL. BM_FirstFrame_Ours runs to the first picture drawn
// into an offscreen window by a render port; BM_FirstFrame_LavfNoProbe takes the
// URL the platform handed out and runs from libavformat opening it (over
// TCP, as ours) to libavcodec's first decoded picture, without probing the
// stream first (as a player does: the decoder opens on the first video
// packet); the wait for the platform's own stream to be let go in between
// is not counted. Both in milliseconds, after one untimed run has started
// the simulator's media for the camera.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "bench/common/LavfFirstPicture.h"
#include "bench/common/SimConsole.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoEntityImpl.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kCamera = "1000001$1$0$1";

// The drawing hook runs on every paint of the port's window; the first
// paint after the player put a picture there ends the wait.
struct FirstDraw {
    QEventLoop* loop = nullptr;
    Wyn::Render* render = nullptr;
    bool drawn = false;
    Clock::time_point at;
    static void On(long port, QPainter*, void* user)
    {
        auto* self = static_cast<FirstDraw*>(user);
        Wyn::PlayerAX* player = self->render->GetPortPlayer(int(port));
        if (self->drawn || !player || player->Player()->stats().framesDrawn == 0)
            return;
        self->drawn = true;
        self->at = Clock::now();
        self->loop->quit();
    }
};

benchsim::LoggedIn* g_console = nullptr;

// Asks the platform for the camera's stream through the live-stream
// component and gives the URL (token included) the simulator handed to the
// transit module, with the moment it was there. The stream itself is closed
// again and its RTSP dialogue let go, so that it does not compete with the
// one libavformat starts.
std::string RequestUrl(Wyn::RealStream& live, Wyn::Render& render, Clock::time_point* found = nullptr)
{
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(g_console->entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const int session = live.GetStream(kCamera, 1, render.GetDataCallback(), render.GetDataUser(), 0, 0);
    std::string url;
    const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    while (transit && url.empty() && Clock::now() < until) {
        qbx::DRef<Pavo::RealSession> s = transit->FindRealSession(session);
        if (s.get() && !s->m_url.empty())
            url = s->m_url + "?token=" + std::to_string(s->m_token);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (found)
        *found = Clock::now();
    live.CloseStream(session);
    while (transit && (transit->RealSessionCount() > 0 || transit->RtspModuleCount() > 0) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return url;
}

// The simulator starts a camera's media the first time it is asked for; one
// untimed libavformat run beforehand keeps that start out of either side.
void WarmUpSimulator()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    Wyn::Render render;
    Wyn::RealStream live;
    render.StartRender();
    live.Init(g_console->entity);
    const std::string url = RequestUrl(live, render);
    if (!url.empty())
        benchlavf::FirstPicture(url);
    live.DetachComponent();
    render.StopRender();
}

bool Ready(benchmark::State& state)
{
    if (g_console) {
        WarmUpSimulator();
        return true;
    }
    state.SkipWithError("tolva-sim did not start or the login failed");
    return false;
}

void BM_FirstFrame_Ours(benchmark::State& state)
{
    if (!Ready(state))
        return;
    Wyn::Render render;
    Wyn::RealStream live;
    render.StartRender();
    live.Init(g_console->entity);
    QWidget window;
    window.resize(352, 288);
    window.show();
    for (auto _ : state) {
        int port = 0;
        render.CreatePort(1, &window, &port, 0);
        QEventLoop loop;
        FirstDraw first;
        first.loop = &loop;
        first.render = &render;
        render.SetPortDrawCallback(port, &FirstDraw::On, &first);
        QTimer::singleShot(30000, &loop, &QEventLoop::quit);
        const Clock::time_point start = Clock::now();
        const int session = live.GetStream(kCamera, 1, render.GetDataCallback(), render.GetDataUser(), 0, 0);
        render.BindPortSession(port, session);
        render.PlayPort(port);
        loop.exec();
        live.CloseStream(session);
        render.FreePort(port, nullptr);
        if (!first.drawn) {
            state.SkipWithError("no picture drawn within 30 s");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(first.at - start).count());
    }
    live.DetachComponent();
    render.StopRender();
}

void BM_FirstFrame_LavfNoProbe(benchmark::State& state)
{
    if (!Ready(state))
        return;
    Wyn::Render render;
    Wyn::RealStream live;
    render.StartRender();
    live.Init(g_console->entity);
    for (auto _ : state) {
        // The platform's part up to the URL, then libavformat's own.
        const Clock::time_point start = Clock::now();
        Clock::time_point found;
        const std::string url = RequestUrl(live, render, &found);
        if (url.empty()) {
            state.SkipWithError("the simulator handed out no URL");
            break;
        }
        const Clock::time_point open = Clock::now();
        const bool decoded = benchlavf::FirstPicture(url);
        const Clock::time_point end = Clock::now();
        if (!decoded) {
            state.SkipWithError("libavformat decoded no picture");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>((found - start) + (end - open)).count());
    }
    live.DetachComponent();
    render.StopRender();
}

} // namespace

BENCHMARK(BM_FirstFrame_Ours)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame_LavfNoProbe)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
