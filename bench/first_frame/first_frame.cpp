// Time to the first picture of a live camera of tolva-sim (loopback, its
// GStreamer server with a key frame every second), each side from its own
// request for the camera to its first picture, in milliseconds.
// BM_FirstFrame_Ours runs from the live-stream component's GetStream (which
// asks the platform for the camera's URL and plays it through the transit
// module) to the first picture drawn into an offscreen window by a render
// port. BM_FirstFrame_LavfNoProbe is a caller that plays the stream itself:
// it runs from the platform's stream-URL request (the live video module's
// GetStreamUrl, answered through its callback with the URL and token; no
// RTSP session of ours is opened) through libavformat opening that URL (over
// TCP, as ours) to libavcodec's first decoded picture, without probing the
// stream first (as a player does: the decoder opens on the first video
// packet); the URL is released with CloseStreamUrl afterwards, uncounted.
// Each benchmark starts after one untimed run of the peer (the first one
// starts the simulator's media for the camera).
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
#include "sdk/Src/IPavoReal.h"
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

// The platform's stream URL for a caller that plays the stream itself: the
// live video module's answer to GetStreamUrl, taken from its callback.
class StreamUrl {
public:
    StreamUrl() : m_real(dynamic_cast<Pavo::IPavoReal*>(g_console->entity->GetFuncMdl(Pavo::PAVO_FUNC_REAL)))
    {
        if (m_real)
            m_real->AddCallbackInfo(&StreamUrl::On, this);
    }
    ~StreamUrl()
    {
        if (m_real)
            m_real->DelCallbackInfo(&StreamUrl::On, this);
    }
    StreamUrl(const StreamUrl&) = delete;
    StreamUrl& operator=(const StreamUrl&) = delete;

    // The camera's URL (token included), asked as the live-stream component
    // asks for its streams (main stream, its default media and transport);
    // empty when the request was refused or not answered within 30 s.
    // session is what CloseStreamUrl releases.
    std::string Request(int* session)
    {
        *session = m_real ? m_real->GetStreamUrl(kCamera, 1, 0, 1) : -1;
        if (*session < 0)
            return {};
        std::unique_lock<std::mutex> lock(m_lock);
        const int sequence = *session;
        m_answers.wait_for(lock, std::chrono::seconds(30), [&] { return m_sequence == sequence; });
        return m_sequence == sequence && m_result == 0 ? m_url : std::string();
    }
    void Release(int session)
    {
        if (m_real && session >= 0)
            m_real->CloseStreamUrl(session);
    }

private:
    static int On(int, Pavo::PavoCBMessage* msg, void* user)
    {
        auto* url = dynamic_cast<Pavo::GetStreamUrlMsg*>(msg);
        if (!url || url->nKind != Pavo::PAVO_KIND_RESPONSE)
            return 0;
        auto* self = static_cast<StreamUrl*>(user);
        std::lock_guard<std::mutex> lock(self->m_lock);
        self->m_sequence = url->nSequence;
        self->m_result = url->nResult;
        self->m_url = url->szUrl;
        self->m_answers.notify_all();
        return 0;
    }

    Pavo::IPavoReal* m_real;
    std::mutex m_lock;
    std::condition_variable m_answers;
    int m_sequence = -1;
    int m_result = 0;
    std::string m_url;
};

// One run of the peer: from its URL request to libavformat's first decoded
// picture (took), then the URL's release. Null, or why there was no picture.
const char* PeerFirstPicture(StreamUrl& urls, Clock::duration* took = nullptr)
{
    const Clock::time_point start = Clock::now();
    int session = -1;
    const std::string url = urls.Request(&session);
    Clock::time_point decodedAt;
    const bool decoded = !url.empty() && benchlavf::FirstPicture(url, nullptr, benchlavf::Open::NoProbe, &decodedAt);
    urls.Release(session);
    if (took)
        *took = decodedAt - start;
    return url.empty() ? "the simulator handed out no URL" : decoded ? nullptr : "libavformat decoded no picture";
}

// Waits until the transit module holds no RTSP dialogue with the media
// server: the previous benchmark's streams are let go on our side.
void WaitStreamsLetGo()
{
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(g_console->entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
    while (transit && transit->RtspModuleCount() > 0 && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Before each benchmark, one untimed libavformat run: the first one starts
// the simulator's media for the camera; after the previous benchmark it
// takes the media that benchmark's last stream left playing on the server
// (a run joining it waits for the next key frame), so that every timed run
// starts after a run of the peer that was let go.
bool Ready(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("tolva-sim did not start or the login failed");
        return false;
    }
    WaitStreamsLetGo();
    StreamUrl urls;
    PeerFirstPicture(urls);
    return true;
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
    StreamUrl urls;
    for (auto _ : state) {
        Clock::duration took{};
        if (const char* error = PeerFirstPicture(urls, &took)) {
            state.SkipWithError(error);
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(took).count());
    }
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
