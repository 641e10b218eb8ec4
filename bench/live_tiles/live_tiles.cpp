// N 1920x1080 25 fps H.264 streams (ffmpeg-made TS files) fed in real time
// through the render component into N offscreen windows, against two peers
// with the same decoder threads: the file's packets decoded by libavcodec
// alone (DecodeOnly), and a plain player (PeerPlayer) that demuxes the same
// bytes at the same pace with libavformat, decodes, sws_scales to the window
// and draws into windows of the same size. Each reports decoded frames per
// CPU-second and the share of the machine used; BM_LiveTiles1080p runs all
// three in one benchmark and gives our ratio to each.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include "bench/common/ServeEvents.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
const double kSeconds = 4.0;  // played per iteration
const int kDecodeThreads = 2; // frame threads of every decoder, on both sides
const int kTileWidth = 480, kTileHeight = 270;
const size_t kChunk = 188 * 7; // bytes handed over at a time, at the file's pace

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

struct Run {
    double cpu = 0;
    double wall = 0;
    double frames = 0;
    double FramesPerCpuSecond() const { return cpu > 0 ? frames / cpu : 0; }
};

void Report(benchmark::State& state, const Run& r)
{
    const double cores = double(std::thread::hardware_concurrency());
    state.counters["frames_per_cpu_s"] = r.FramesPerCpuSecond();
    state.counters["machine_share"] = r.wall > 0 ? r.cpu / (r.wall * cores) : 0;
    state.counters["share_of_8_cores"] = r.wall > 0 ? r.cpu / (r.wall * 8) : 0;
    state.counters["frames"] = r.frames;
}

// n streams of bytes through the render component into n windows.
Run PlayOurs(const std::vector<unsigned char>& bytes, int n)
{
    Wyn::Render render;
    render.StartRender();
    std::vector<std::unique_ptr<QWidget>> windows;
    std::vector<int> ports;
    for (int i = 0; i < n; ++i) {
        windows.emplace_back(new QWidget);
        windows.back()->resize(kTileWidth, kTileHeight);
        windows.back()->show();
        int port = 0;
        render.CreatePort(1, windows.back().get(), &port, 0);
        render.GetPortPlayer(port)->Player()->setDecodeThreads(kDecodeThreads);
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
            const size_t chunk = kChunk;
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
    Run r;
    r.wall = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpu = CpuSeconds() - cpu0;
    for (int port : ports)
        r.frames += double(render.GetPortPlayer(port)->Player()->stats().framesDecoded);
    for (int port : ports)
        render.FreePort(port, nullptr);
    render.StopRender();
    return r;
}

void BM_LiveTiles_Ours(benchmark::State& state)
{
    playertest::EnsureApp();
    const std::vector<unsigned char> bytes = media::ReadFile(Hd());
    for (auto _ : state) {
        const Run r = PlayOurs(bytes, int(state.range(0)));
        state.SetIterationTime(r.wall);
        Report(state, r);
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

// n decoders of the same packets, each fed in real time.
Run DecodeOnly(const Packets& packets, int n)
{
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    std::atomic<long> frames{0};
    std::vector<std::thread> decoders;
    for (int i = 0; i < n; ++i)
        decoders.emplace_back([&] {
            const AVCodec* codec = avcodec_find_decoder(packets.par->codec_id);
            AVCodecContext* ctx = avcodec_alloc_context3(codec);
            avcodec_parameters_to_context(ctx, packets.par);
            ctx->thread_count = kDecodeThreads;
            ctx->thread_type = FF_THREAD_FRAME;
            avcodec_open2(ctx, codec, nullptr);
            AVPacket* pkt = av_packet_alloc();
            AVFrame* frame = av_frame_alloc();
            const double perPacket = kSeconds / double(packets.data.size());
            for (size_t k = 0; k <= packets.data.size(); ++k) {
                if (k < packets.data.size()) {
                    std::this_thread::sleep_until(start + std::chrono::duration<double>(double(k) * perPacket));
                    av_new_packet(pkt, int(packets.data[k].size()));
                    memcpy(pkt->data, packets.data[k].data(), packets.data[k].size());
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
    Run r;
    r.wall = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpu = CpuSeconds() - cpu0;
    r.frames = double(frames);
    return r;
}

void BM_LiveTiles_DecodeOnly(benchmark::State& state)
{
    const std::shared_ptr<Packets> packets = ReadPackets(Hd());
    for (auto _ : state) {
        const Run r = DecodeOnly(*packets, int(state.range(0)));
        state.SetIterationTime(r.wall);
        Report(state, r);
    }
}

// A window that draws the last picture handed to it.
class PeerWindow : public QWidget {
public:
    void SetPicture(QImage picture)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_picture.swap(picture);
        }
        QMetaObject::invokeMethod(this, "update", Qt::QueuedConnection);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_picture.isNull())
            return;
        QPainter painter(this);
        painter.drawImage(0, 0, m_picture);
    }

private:
    std::mutex m_mutex;
    QImage m_picture;
};

// The bytes of one stream, handed to libavformat as they would arrive.
struct PacedBytes {
    const std::vector<unsigned char>* bytes;
    Clock::time_point start;
    size_t offset = 0;

    static int Read(void* opaque, uint8_t* buf, int size)
    {
        PacedBytes& p = *static_cast<PacedBytes*>(opaque);
        if (p.offset >= p.bytes->size())
            return AVERROR_EOF;
        const double perByte = kSeconds / double(p.bytes->size());
        std::this_thread::sleep_until(p.start + std::chrono::duration<double>(double(p.offset) * perByte));
        const size_t n = std::min({kChunk, size_t(size), p.bytes->size() - p.offset});
        memcpy(buf, p.bytes->data() + p.offset, n);
        p.offset += n;
        return int(n);
    }
};

// One stream of the plain player: demux, decode, scale to the window, hand over.
long PlayPeerStream(const std::vector<unsigned char>& bytes, Clock::time_point start, PeerWindow& window)
{
    PacedBytes paced{&bytes, start};
    const int kBuffer = 32768;
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBuffer));
    AVIOContext* io = avio_alloc_context(buffer, kBuffer, 0, &paced, &PacedBytes::Read, nullptr, nullptr);
    AVFormatContext* fmt = avformat_alloc_context();
    fmt->pb = io;
    long frames = 0;
    // The container is known, as a live client knows it: no probing, and the
    // decoder opens on the first video packet.
    if (avformat_open_input(&fmt, nullptr, av_find_input_format("mpegts"), nullptr) == 0) {
        AVCodecContext* ctx = nullptr;
        int video = -1;
        SwsContext* sws = nullptr;
        AVPacket* pkt = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        auto show = [&] {
            while (avcodec_receive_frame(ctx, frame) == 0) {
                ++frames;
                QImage picture(kTileWidth, kTileHeight, QImage::Format_RGB32);
                sws = sws_getCachedContext(sws, frame->width, frame->height, AVPixelFormat(frame->format), kTileWidth,
                                           kTileHeight, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr);
                uint8_t* planes[1] = {picture.bits()};
                int strides[1] = {int(picture.bytesPerLine())};
                sws_scale(sws, frame->data, frame->linesize, 0, frame->height, planes, strides);
                window.SetPicture(std::move(picture));
            }
        };
        while (av_read_frame(fmt, pkt) >= 0) {
            const AVCodecParameters* par = fmt->streams[pkt->stream_index]->codecpar;
            if (!ctx && par->codec_type == AVMEDIA_TYPE_VIDEO) {
                const AVCodec* codec = avcodec_find_decoder(par->codec_id);
                ctx = codec ? avcodec_alloc_context3(codec) : nullptr;
                if (!ctx || avcodec_parameters_to_context(ctx, par) < 0)
                    break;
                ctx->thread_count = kDecodeThreads;
                ctx->thread_type = FF_THREAD_FRAME;
                if (avcodec_open2(ctx, codec, nullptr) != 0)
                    break;
                video = pkt->stream_index;
            }
            if (ctx && pkt->stream_index == video && avcodec_send_packet(ctx, pkt) >= 0)
                show();
            av_packet_unref(pkt);
        }
        if (ctx && avcodec_send_packet(ctx, nullptr) >= 0)
            show();
        sws_freeContext(sws);
        av_frame_free(&frame);
        av_packet_free(&pkt);
        avcodec_free_context(&ctx);
        avformat_close_input(&fmt);
    } else {
        avformat_free_context(fmt);
    }
    av_freep(&io->buffer);
    avio_context_free(&io);
    return frames;
}

// n plain players of the same bytes into n windows, the event loop drawing.
Run PlayPeer(const std::vector<unsigned char>& bytes, int n)
{
    std::vector<std::unique_ptr<PeerWindow>> windows;
    for (int i = 0; i < n; ++i) {
        windows.emplace_back(new PeerWindow);
        windows.back()->resize(kTileWidth, kTileHeight);
        windows.back()->show();
    }
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    std::atomic<long> frames{0};
    std::atomic<int> running{n};
    std::vector<std::thread> players;
    for (int i = 0; i < n; ++i)
        players.emplace_back([&, i] {
            frames += PlayPeerStream(bytes, start, *windows[size_t(i)]);
            --running;
        });
    Serve([&] { return running == 0; });
    for (auto& t : players)
        t.join();
    const auto end = Clock::now() + std::chrono::milliseconds(500);
    Serve([&] { return Clock::now() >= end; });
    Run r;
    r.wall = std::chrono::duration<double>(Clock::now() - start).count();
    r.cpu = CpuSeconds() - cpu0;
    r.frames = double(frames);
    return r;
}

void BM_LiveTiles_PeerPlayer(benchmark::State& state)
{
    playertest::EnsureApp();
    const std::vector<unsigned char> bytes = media::ReadFile(Hd());
    for (auto _ : state) {
        const Run r = PlayPeer(bytes, int(state.range(0)));
        state.SetIterationTime(r.wall);
        Report(state, r);
    }
}

// All three on the same n 1080p streams, one after the other; the time is ours.
void BM_LiveTiles1080p(benchmark::State& state)
{
    playertest::EnsureApp();
    const std::string file = Hd();
    const std::vector<unsigned char> bytes = media::ReadFile(file);
    const std::shared_ptr<Packets> packets = ReadPackets(file);
    if (bytes.empty() || packets->data.empty()) {
        state.SkipWithError("the 1080p stream file could not be made");
        return;
    }
    for (auto _ : state) {
        const Run ours = PlayOurs(bytes, int(state.range(0)));
        const Run peer = DecodeOnly(*packets, int(state.range(0)));
        const Run player = PlayPeer(bytes, int(state.range(0)));
        state.SetIterationTime(ours.wall);
        Report(state, ours);
        state.counters["peer_frames_per_cpu_s"] = peer.FramesPerCpuSecond();
        state.counters["peer_frames"] = peer.frames;
        state.counters["ours_to_peer"] =
            peer.FramesPerCpuSecond() > 0 ? ours.FramesPerCpuSecond() / peer.FramesPerCpuSecond() : 0;
        state.counters["player_peer_frames_per_cpu_s"] = player.FramesPerCpuSecond();
        state.counters["player_peer_frames"] = player.frames;
        state.counters["ours_to_player_peer"] =
            player.FramesPerCpuSecond() > 0 ? ours.FramesPerCpuSecond() / player.FramesPerCpuSecond() : 0;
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

BENCHMARK(BM_LiveTiles_PeerPlayer)
    ->Arg(1)
    ->Arg(4)
    ->Arg(9)
    ->Arg(16)
    ->UseManualTime()
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LiveTiles1080p)->Arg(16)->Arg(4)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
