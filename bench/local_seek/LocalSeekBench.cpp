// Seek latency on an ffmpeg-made 10 s MPEG-TS file: the local-file module's
// slider moved to a new place until the player drew a picture from there,
// against libavformat's byte seek and libavcodec's first decoded frame (with
// the player's decoding threads).
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <QApplication>
#include <QElapsedTimer>
#include <QSlider>
#include <QTimer>

#include "FileTransit.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "ui/playback/QLocalPlayBackCtrl.h"

namespace {

void EnsureApp()
{
    static int argc = 1;
    static char name[] = "local_seek";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance())
        new QApplication(argc, argv);
}

std::string File()
{
    static const std::string file = comptest::MakeTs("local_halves_10s", "red", "blue", 10.0);
    return file;
}

// Slider places far from each other, away from the file's end.
const int kTargets[] = {10, 60, 30, 80, 20, 70, 40, 85, 15, 50};

void Fill(char* field, size_t width, const std::string& text)
{
    snprintf(field, width, "%s", text.c_str());
}

} // namespace

static void BM_LocalSeek_Ours(benchmark::State& state)
{
    EnsureApp();
    const std::string path = File();
    if (path.empty()) {
        state.SkipWithError("ffmpeg could not make the file");
        return;
    }
    Wyn::Render render;
    render.StartRender();
    {
        Wyn::QLocalPlayBackCtrl module;
        module.SetComponents(&render, nullptr);
        module.InitCtrl();
        module.show();
        Wyn::LocalRecInfo rec;
        rec.nProvider = 0;
        const size_t slash = path.rfind('/');
        Fill(rec.szFilePath, sizeof rec.szFilePath, path.substr(0, slash + 1));
        Fill(rec.szFileName, sizeof rec.szFileName, path.substr(slash + 1));
        module.PlayRecord(&rec);
        module.OnPlayBtnClicked();
        // The play window's player, looked up each time: a window that stopped
        // its cell has freed it.
        auto playerOf = [&]() -> CLumoPlayer* {
            Wyn::LocalPlayWndInfo info;
            module.GetWndInfo(0, &info);
            Wyn::PlayerAX* port = render.GetPortPlayer(info.nPort);
            return port ? port->Player() : nullptr;
        };
        if (!playerOf()) {
            state.SkipWithError("the file did not open");
            render.StopRender();
            return;
        }
        // As the peer has its decoder open before timing, the file has shown
        // its first picture before the first seek.
        QElapsedTimer started;
        started.start();
        while (playerOf() && playerOf()->stats().paints == 0 && started.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QSlider* slider = module.Form().playSlider;
        // The wait below sleeps in the event loop until an event comes (the
        // player's repaint), or this tick at the latest: a loop spun without
        // sleeping would take a core from the player's own threads, which
        // the peer, without a loop, keeps.
        QTimer tick;
        tick.setTimerType(Qt::PreciseTimer);
        tick.start(1);
        size_t n = 0;
        int timeouts = 0;
        for (auto _ : state) {
            const int target = kTargets[n++ % 10];
            CLumoPlayer* player = playerOf();
            if (!player) {
                state.SkipWithError("the play window stopped the file");
                break;
            }
            const unsigned long long before = player->stats().framesDrawn;

            QElapsedTimer t;
            t.start();
            slider->setValue(target);
            // the next picture drawn from the new place
            while (!(player->stats().framesDrawn > before && std::abs(player->playPos() * 100 - target) < 5)) {
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                if (t.elapsed() > 5000) {
                    ++timeouts;
                    break;
                }
            }
            state.SetIterationTime(t.nsecsElapsed() / 1e9);
        }
        state.counters["timeouts"] = timeouts;
        module.StopAllPlay();
    }
    render.StopRender();
}
BENCHMARK(BM_LocalSeek_Ours)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

static void BM_LocalSeek_Lavf(benchmark::State& state)
{
    const std::string path = File();
    AVFormatContext* fmt = nullptr;
    if (path.empty() || avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0) {
        state.SkipWithError("cannot open the file");
        return;
    }
    avformat_find_stream_info(fmt, nullptr);
    const int stream = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    const AVCodec* codec = avcodec_find_decoder(fmt->streams[stream]->codecpar->codec_id);
    AVCodecContext* ctx = avcodec_alloc_context3(codec);
    avcodec_parameters_to_context(ctx, fmt->streams[stream]->codecpar);
    // Decoded as the player decodes: with its frame threads.
    ctx->thread_count = CLumoPlayer().decodeThreads();
    ctx->thread_type = FF_THREAD_FRAME;
    avcodec_open2(ctx, codec, nullptr);
    const int64_t size = avio_size(fmt->pb);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    size_t n = 0;
    for (auto _ : state) {
        const int target = kTargets[n++ % 10];
        QElapsedTimer t;
        t.start();
        av_seek_frame(fmt, stream, size * target / 100, AVSEEK_FLAG_BYTE);
        avcodec_flush_buffers(ctx);
        bool got = false, key = false;
        while (!got && av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == stream && (key || (pkt->flags & AV_PKT_FLAG_KEY))) {
                key = true;
                if (avcodec_send_packet(ctx, pkt) == 0)
                    got = avcodec_receive_frame(ctx, frame) == 0;
            }
            av_packet_unref(pkt);
        }
        state.SetIterationTime(t.nsecsElapsed() / 1e9);
        benchmark::DoNotOptimize(got);
    }
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&ctx);
    avformat_close_input(&fmt);
}
BENCHMARK(BM_LocalSeek_Lavf)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
