// Camera-like video (a moving scene with noise, 4 to 8 Mbit/s, made by ffmpeg
// into a temporary folder) in a grid of 1, 4, 9 or 16 tiles of a 1920x1080
// screen. BM_HdTiles plays each tile's file through a player into its own
// offscreen window and, in the same run, has libavcodec decode the same
// packets with the same frame threads and sws_scale every picture to the tile
// size; both count frames per CPU-second and ours_to_peer is their ratio
// (paints: the repaints of our windows, at most one a screen refresh; ours
// converts the pictures its windows paint, not those replaced before). Each
// case runs one untimed pair before the timed ones. Our windows are shown,
// and painted empty, before the timing starts, as the files are opened.
// Unpaced, the players run at their top speed; BM_HdTilesPaced plays 16 tiles
// of 1080p H.264 at 25 fps and counts the pictures not drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "bench/common/ServeEvents.h"
#include "player/CLumoPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
const double kSeconds = 3.0;

struct Clip {
    const char* name;
    const char* encoder;
    const char* size;
    const char* rate; // bit rate
};
const Clip kClips[] = {
    {"1080p_h264", "libx264", "1920x1080", "4M"},
    {"1080p_h265", "libx265", "1920x1080", "4M"},
    {"2160p_h264", "libx264", "3840x2160", "8M"},
    {"2160p_h265", "libx265", "3840x2160", "8M"},
};

// The temporary folder of this run, removed at exit.
struct TempDir {
    std::string path;
    TempDir()
    {
        char name[] = "/tmp/hd_tiles.XXXXXX";
        if (mkdtemp(name))
            path = name;
    }
    ~TempDir()
    {
        if (!path.empty())
            media::Run({"rm", "-rf", path});
    }
};

std::string MakeClip(int index)
{
    static TempDir dir;
    static std::map<int, std::string> made;
    auto it = made.find(index);
    if (it != made.end())
        return it->second;
    const Clip& c = kClips[index];
    const std::string path = dir.path + "/" + c.name + ".ts";
    const std::string source = std::string("testsrc2=size=") + c.size + ":rate=25:duration=" + std::to_string(kSeconds);
    std::vector<std::string> argv = {"ffmpeg", "-v",       "error",   "-y",        "-f",
                                     "lavfi",  "-i",       source,    "-vf",       "noise=alls=14:allf=t+u",
                                     "-c:v",   c.encoder,  "-preset", "ultrafast", "-b:v",
                                     c.rate,   "-maxrate", c.rate,    "-bufsize",  c.rate,
                                     "-g",     "25",       "-bf",     "0",         "-pix_fmt",
                                     "yuv420p"};
    if (std::string(c.encoder) == "libx265")
        argv.insert(argv.end(), {"-x265-params", "log-level=error"});
    argv.insert(argv.end(), {"-f", "mpegts", path});
    made[index] = dir.path.empty() || media::Run(argv) != 0 ? "" : path;
    return made[index];
}

double CpuSeconds()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

struct Run {
    double cpu = 0;
    double wall = 0;
    double frames = 0;
    double dropped = 0;
    double paints = 0;
    double PerCpuSecond() const { return cpu > 0 ? frames / cpu : 0; }
};

struct Tile {
    int width;
    int height;
};

Tile TileOf(int n)
{
    const int side = int(std::ceil(std::sqrt(double(n))));
    return {1920 / side, 1080 / side};
}

// n players of the file into n windows of the tile size, until all reached its end.
Run PlayOurs(const std::string& path, int n, bool paced)
{
    const Tile tile = TileOf(n);
    std::atomic<int> ended{0};
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<std::unique_ptr<CLumoPlayer>> players;
    for (int i = 0; i < n; ++i) {
        windows.emplace_back(new QWidget);
        windows.back()->resize(tile.width, tile.height);
        windows.back()->show();
        players.emplace_back(new CLumoPlayer);
        players.back()->setFileEndCallBack([](void* user) { ++*static_cast<std::atomic<int>*>(user); }, &ended);
        if (players.back()->openFile(path.c_str()) != LUMO_OK)
            return Run();
        if (!paced)
            players.back()->setSpeed(16);
    }
    QCoreApplication::processEvents(); // shows the windows
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    for (int i = 0; i < n; ++i)
        players[size_t(i)]->play(windows[size_t(i)].get());
    const auto limit = start + std::chrono::seconds(120);
    benchsim::Serve([&] { return ended == n || Clock::now() > limit; });
    Run r;
    r.wall = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpu = CpuSeconds() - cpu0;
    for (auto& p : players) {
        const CLumoPlayer::Stats s = p->stats();
        r.frames += double(s.framesDrawn);
        r.paints += double(s.paints);
        r.dropped += double(s.framesDropped) + std::max(0.0, kSeconds * 25 - double(s.framesDrawn));
        p->stop();
        p->close();
    }
    return r;
}

struct Packets {
    std::vector<std::vector<uint8_t>> data;
    AVCodecParameters* par = nullptr;
    ~Packets() { avcodec_parameters_free(&par); }
};

std::unique_ptr<Packets> ReadPackets(const std::string& path)
{
    std::unique_ptr<Packets> out(new Packets);
    AVFormatContext* fmt = nullptr;
    if (avformat_open_input(&fmt, path.c_str(), nullptr, nullptr) != 0)
        return out;
    avformat_find_stream_info(fmt, nullptr);
    const int video = av_find_best_stream(fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (video >= 0) {
        out->par = avcodec_parameters_alloc();
        avcodec_parameters_copy(out->par, fmt->streams[video]->codecpar);
        AVPacket* pkt = av_packet_alloc();
        while (av_read_frame(fmt, pkt) >= 0) {
            if (pkt->stream_index == video)
                out->data.emplace_back(pkt->data, pkt->data + pkt->size);
            av_packet_unref(pkt);
        }
        av_packet_free(&pkt);
    }
    avformat_close_input(&fmt);
    return out;
}

// n threads, each decoding all packets and scaling every picture to the tile.
Run DecodeAndScale(const Packets& packets, int n, int threads)
{
    const Tile tile = TileOf(n);
    std::atomic<long> frames{0};
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    std::vector<std::thread> workers;
    for (int i = 0; i < n; ++i)
        workers.emplace_back([&] {
            const AVCodec* codec = avcodec_find_decoder(packets.par->codec_id);
            AVCodecContext* ctx = avcodec_alloc_context3(codec);
            avcodec_parameters_to_context(ctx, packets.par);
            ctx->thread_count = threads;
            ctx->thread_type = FF_THREAD_FRAME;
            avcodec_open2(ctx, codec, nullptr);
            AVPacket* pkt = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            std::vector<uint8_t> out(size_t(tile.width) * size_t(tile.height) * 4);
            uint8_t* planes[1] = {out.data()};
            int strides[1] = {tile.width * 4};
            SwsContext* sws = nullptr;
            for (size_t k = 0; k <= packets.data.size(); ++k) {
                if (k < packets.data.size()) {
                    av_new_packet(pkt, int(packets.data[k].size()));
                    memcpy(pkt->data, packets.data[k].data(), packets.data[k].size());
                    avcodec_send_packet(ctx, pkt);
                    av_packet_unref(pkt);
                } else {
                    avcodec_send_packet(ctx, nullptr);
                }
                while (avcodec_receive_frame(ctx, frame) == 0) {
                    sws =
                        sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), tile.width,
                                             tile.height, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                    sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
                    ++frames;
                }
            }
            sws_freeContext(sws);
            av_frame_free(&frame);
            av_packet_free(&pkt);
            avcodec_free_context(&ctx);
        });
    for (auto& t : workers)
        t.join();
    Run r;
    r.wall = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpu = CpuSeconds() - cpu0;
    r.frames = double(frames);
    return r;
}

// range(0): clip, range(1): tiles.
void BM_HdTiles(benchmark::State& state)
{
    playertest::EnsureApp();
    const int clip = int(state.range(0));
    const int n = int(state.range(1));
    state.SetLabel(kClips[clip].name);
    const std::string path = MakeClip(clip);
    const std::unique_ptr<Packets> packets = ReadPackets(path);
    if (path.empty() || packets->data.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    const int threads = CLumoPlayer().decodeThreads();
    // One untimed pair first: the peer's side is already warm from reading
    // the packets, while the first players of the process would also pay
    // for binding symbols and first touching their pictures and windows.
    PlayOurs(path, n, false);
    DecodeAndScale(*packets, n, threads);
    for (auto _ : state) {
        const Run ours = PlayOurs(path, n, false);
        const Run peer = DecodeAndScale(*packets, n, threads);
        state.SetIterationTime(ours.wall);
        state.counters["frames_per_cpu_s"] = ours.PerCpuSecond();
        state.counters["peer_frames_per_cpu_s"] = peer.PerCpuSecond();
        state.counters["frames"] = ours.frames;
        state.counters["paints"] = ours.paints;
        state.counters["peer_frames"] = peer.frames;
        state.counters["ours_to_peer"] = peer.PerCpuSecond() > 0 ? ours.PerCpuSecond() / peer.PerCpuSecond() : 0;
    }
}

void BM_HdTilesPaced(benchmark::State& state)
{
    playertest::EnsureApp();
    const std::string path = MakeClip(0);
    if (path.empty()) {
        state.SkipWithError("ffmpeg could not make the clip");
        return;
    }
    for (auto _ : state) {
        const Run ours = PlayOurs(path, int(state.range(0)), true);
        state.SetIterationTime(ours.wall);
        state.counters["frames"] = ours.frames;
        state.counters["dropped"] = ours.dropped;
    }
}

void TileArgs(benchmark::internal::Benchmark* b)
{
    for (int clip = 0; clip < 4; ++clip)
        for (int n : {1, 4, 9, 16})
            b->Args({clip, n});
}

} // namespace

BENCHMARK(BM_HdTiles)->Apply(TileArgs)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HdTilesPaced)->Arg(16)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
