// N 1080p 25 fps H.264 streams (ffmpeg-made TS files) fed in real time
// through the render component into N offscreen windows, against the same
// files decoded by libavcodec alone with the same thread settings. Both
// report CPU seconds per decoded frame and the share of the machine used.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "bench/common/ServeEvents.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
const double kSeconds = 4.0; // played per iteration

std::string Hd()
{
    return media::Make(
        "tiles_1080p_4s.ts",
        {"-c:v", "libx264", "-preset", "veryfast", "-g", "25", "-bf", "0", "-pix_fmt", "yuv420p", "-f", "mpegts"},
        kSeconds, false, "1920x1080", 25);
}

double CpuSeconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

using benchsim::Serve;

void Report(benchmark::State& state, double cpu, double wall, double frames)
{
    const double cores = double(std::thread::hardware_concurrency());
    state.counters["cpu_s_per_frame"] = frames > 0 ? cpu / frames : 0;
    state.counters["machine_share"] = wall > 0 ? cpu / (wall * cores) : 0;
    state.counters["share_of_8_cores"] = wall > 0 ? cpu / (wall * 8) : 0;
    state.counters["frames"] = frames;
}

void BM_LiveTiles_Ours(benchmark::State& state)
{
    playertest::EnsureApp();
    const std::string file = Hd();
    const std::vector<unsigned char> bytes = media::ReadFile(file);
    const int n = int(state.range(0));
    for (auto _ : state) {
        Wyn::Render render;
        render.StartRender();
        std::vector<std::unique_ptr<QWidget>> windows;
        std::vector<int> ports;
        for (int i = 0; i < n; ++i) {
            windows.emplace_back(new QWidget);
            windows.back()->resize(480, 270);
            windows.back()->show();
            int port = 0;
            render.CreatePort(1, windows.back().get(), &port, 0);
            render.BindPortSession(port, 1000 + i);
            render.PlayPort(port);
            ports.push_back(port);
        }
        const double cpu0 = CpuSeconds();
        const auto start = Clock::now();
        std::atomic<int> running{n};
        std::vector<std::thread> feeders;
        for (int i = 0; i < n; ++i)
            feeders.emplace_back([&, i] {
                // Real time: the file's bytes spread over its play time.
                const size_t chunk = 188 * 7;
                const double perByte = kSeconds / double(bytes.size());
                for (size_t off = 0; off < bytes.size(); off += chunk) {
                    std::this_thread::sleep_until(start + std::chrono::duration<double>(double(off) * perByte));
                    render.GetDataCallback()(1000 + i, 1, "tile", 1, bytes.data() + off,
                                             int32_t(std::min(chunk, bytes.size() - off)), render.GetDataUser());
                }
                --running;
            });
        Serve([&] { return running == 0; });
        for (auto& t : feeders)
            t.join();
        // Let the queues play out.
        const auto end = Clock::now() + std::chrono::milliseconds(500);
        Serve([&] { return Clock::now() >= end; });
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        const double cpu = CpuSeconds() - cpu0;
        double frames = 0;
        for (int port : ports)
            frames += double(render.GetPortPlayer(port)->Player()->stats().framesDecoded);
        state.SetIterationTime(wall);
        Report(state, cpu, wall, frames);
        for (int port : ports)
            render.FreePort(port, nullptr);
        render.StopRender();
    }
}

struct Packets {
    std::vector<std::vector<uint8_t>> data;
    AVCodecParameters* par = nullptr;
    ~Packets() { avcodec_parameters_free(&par); }
};

std::shared_ptr<Packets> ReadPackets(const std::string& path)
{
    auto out = std::make_shared<Packets>();
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0)
        return out;
    avformat_find_stream_info(fmt, nullptr);
    const int video = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    out->par = avcodec_parameters_alloc();
    avcodec_parameters_copy(out->par, fmt->streams[video]->codecpar);
    AVPacket* pkt = av_packet_alloc();
    while (av_read_frame(fmt, pkt) >= 0) {
        if (pkt->stream_index == video)
            out->data.emplace_back(pkt->data, pkt->data + pkt->size);
        av_packet_unref(pkt);
    }
    av_packet_free(&pkt);
    avformat_close_input(&fmt);
    return out;
}

void BM_LiveTiles_DecodeOnly(benchmark::State& state)
{
    const std::shared_ptr<Packets> packets = ReadPackets(Hd());
    const int n = int(state.range(0));
    for (auto _ : state) {
        const double cpu0 = CpuSeconds();
        const auto start = Clock::now();
        std::atomic<long> frames{0};
        std::vector<std::thread> decoders;
        for (int i = 0; i < n; ++i)
            decoders.emplace_back([&] {
                const AVCodec* codec = avcodec_find_decoder(packets->par->codec_id);
                AVCodecContext* ctx = avcodec_alloc_context3(codec);
                avcodec_parameters_to_context(ctx, packets->par);
                ctx->thread_count = 0; // libavcodec's choice, as the player
                ctx->thread_type = FF_THREAD_FRAME;
                avcodec_open2(ctx, codec, nullptr);
                AVPacket* pkt = av_packet_alloc();
                AVFrame* frame = av_frame_alloc();
                const double perPacket = kSeconds / double(packets->data.size());
                for (size_t k = 0; k <= packets->data.size(); ++k) {
                    if (k < packets->data.size()) {
                        std::this_thread::sleep_until(start + std::chrono::duration<double>(double(k) * perPacket));
                        av_new_packet(pkt, int(packets->data[k].size()));
                        memcpy(pkt->data, packets->data[k].data(), packets->data[k].size());
                        avcodec_send_packet(ctx, pkt);
                        av_packet_unref(pkt);
                    } else {
                        avcodec_send_packet(ctx, nullptr);
                    }
                    while (avcodec_receive_frame(ctx, frame) == 0)
                        ++frames;
                }
                av_frame_free(&frame);
                av_packet_free(&pkt);
                avcodec_free_context(&ctx);
            });
        for (auto& t : decoders)
            t.join();
        const double wall = std::chrono::duration<double>(Clock::now() - start).count();
        state.SetIterationTime(wall);
        Report(state, CpuSeconds() - cpu0, wall, double(frames));
    }
}

} // namespace

BENCHMARK(BM_LiveTiles_Ours)
    ->Arg(1)
    ->Arg(4)
    ->Arg(9)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LiveTiles_DecodeOnly)
    ->Arg(1)
    ->Arg(4)
    ->Arg(9)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
