// Time to the first picture of a live camera of tolva-sim (loopback, its
// GStreamer server with a key frame every second):
// BM_FirstFrame_Ours from the live-stream component's GetStream to the first
// picture drawn into an offscreen window by a render port, and
// BM_FirstFrame_Lavf from libavformat opening the same RTSP URL (over TCP, as
// ours) to libavcodec's first decoded picture. Both in milliseconds.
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

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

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

bool Ready(benchmark::State& state)
{
    if (g_console)
        return true;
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

// The camera's URL as the simulator hands it to the transit module, token included.
std::string CameraUrl()
{
    Wyn::Render render;
    Wyn::RealStream live;
    render.StartRender();
    live.Init(g_console->entity);
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(g_console->entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const int session = live.GetStream(kCamera, 1, render.GetDataCallback(), render.GetDataUser(), 0, 0);
    std::string url;
    for (const Clock::time_point until = Clock::now() + std::chrono::seconds(30);
         url.empty() && Clock::now() < until;) {
        qbx::DRef<Pavo::RealSession> s;
        if (transit)
            s = transit->FindRealSession(session);
        if (s.get() && !s->m_url.empty())
            url = s->m_url + "?token=" + std::to_string(s->m_token);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    live.CloseStream(session);
    live.DetachComponent();
    render.StopRender();
    return url;
}

void BM_FirstFrame_Lavf(benchmark::State& state)
{
    if (!Ready(state))
        return;
    const std::string url = CameraUrl();
    if (url.empty()) {
        state.SkipWithError("the simulator handed out no URL");
        return;
    }
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        AVFormatContext* format = nullptr;
        AVDictionary* options = nullptr;
        av_dict_set(&options, "rtsp_transport", "tcp", 0);
        bool decoded = false;
        if (avformat_open_input(&format, url.c_str(), nullptr, &options) == 0 &&
            avformat_find_stream_info(format, nullptr) >= 0) {
            const int video = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
            const AVCodec* codec =
                video >= 0 ? avcodec_find_decoder(format->streams[video]->codecpar->codec_id) : nullptr;
            AVCodecContext* context = codec ? avcodec_alloc_context3(codec) : nullptr;
            if (context && avcodec_parameters_to_context(context, format->streams[video]->codecpar) >= 0 &&
                avcodec_open2(context, codec, nullptr) == 0) {
                AVPacket* packet = av_packet_alloc();
                AVFrame* frame = av_frame_alloc();
                while (!decoded && av_read_frame(format, packet) >= 0) {
                    if (packet->stream_index == video && avcodec_send_packet(context, packet) >= 0)
                        decoded = avcodec_receive_frame(context, frame) == 0;
                    av_packet_unref(packet);
                }
                av_frame_free(&frame);
                av_packet_free(&packet);
            }
            avcodec_free_context(&context);
        }
        const Clock::time_point end = Clock::now();
        av_dict_free(&options);
        avformat_close_input(&format);
        if (!decoded) {
            state.SkipWithError("libavformat decoded no picture");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
}

} // namespace

BENCHMARK(BM_FirstFrame_Ours)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstFrame_Lavf)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
