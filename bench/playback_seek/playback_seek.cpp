// Seeks in a camera-like recording (1080p H.264 at 4 Mbit/s, a key frame
// every second, 20 s, made by ffmpeg into a temporary folder). Each iteration
// of BM_PlaybackSeek takes the next of a fixed random list of places and times
// both sides on it: the player moved there (setPlayPos, an exact seek) until
// it drew a picture from there, and libavformat's av_seek_frame (backward)
// with libavcodec decoding up to the place (same frame threads). In MPEG-TS
// that seek lands on a packet near the place rather than on a key frame, and
// libavcodec hands out nothing before the next key frame, so the peer's first
// picture is that key frame's.
// ours_to_peer is the peer's time over ours (above 1: ours is faster);
// landing_s is how far after the place our picture was, on average.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "player/CLumoPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
const double kSeconds = 20.0;

struct TempFile {
    std::string dir, path;
    TempFile()
    {
        char name[] = "/tmp/playback_seek.XXXXXX";
        if (!mkdtemp(name))
            return;
        dir = name;
        const std::string out = dir + "/recording.ts";
        if (media::Run({"ffmpeg",   "-v",
                        "error",    "-y",
                        "-f",       "lavfi",
                        "-i",       "testsrc2=size=1920x1080:rate=25:duration=" + std::to_string(kSeconds),
                        "-vf",      "noise=alls=14:allf=t+u",
                        "-c:v",     "libx264",
                        "-preset",  "ultrafast",
                        "-b:v",     "4M",
                        "-maxrate", "4M",
                        "-bufsize", "4M",
                        "-g",       "25",
                        "-bf",      "0",
                        "-pix_fmt", "yuv420p",
                        "-f",       "mpegts",
                        out}) == 0)
            path = out;
    }
    ~TempFile()
    {
        if (!dir.empty())
            media::Run({"rm", "-rf", dir});
    }
};

// libavformat and libavcodec kept open between seeks, as the player is.
class Peer {
public:
    bool Open(const std::string& path, int threads)
    {
        if (avformat_open_input(&m_fmt, path.c_str(), nullptr, nullptr) != 0)
            return false;
        avformat_find_stream_info(m_fmt, nullptr);
        m_stream = av_find_best_stream(m_fmt, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
        if (m_stream < 0)
            return false;
        const AVStream* st = m_fmt->streams[m_stream];
        const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
        m_ctx = avcodec_alloc_context3(codec);
        avcodec_parameters_to_context(m_ctx, st->codecpar);
        m_ctx->thread_count = threads;
        m_ctx->thread_type = FF_THREAD_FRAME;
        m_start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
        m_duration = m_fmt->duration > 0 ? double(m_fmt->duration) / AV_TIME_BASE : kSeconds;
        m_pkt = av_packet_alloc();
        m_frame = av_frame_alloc();
        return avcodec_open2(m_ctx, codec, nullptr) == 0;
    }
    ~Peer()
    {
        av_frame_free(&m_frame);
        av_packet_free(&m_pkt);
        avcodec_free_context(&m_ctx);
        avformat_close_input(&m_fmt);
    }
    // To the first decoded picture at or after pos (fraction of the duration).
    bool SeekTo(double pos)
    {
        const AVRational tb = m_fmt->streams[m_stream]->time_base;
        const int64_t target = m_start + av_rescale_q(int64_t(pos * m_duration * AV_TIME_BASE), AV_TIME_BASE_Q, tb);
        if (av_seek_frame(m_fmt, m_stream, target, AVSEEK_FLAG_BACKWARD) < 0)
            return false;
        avcodec_flush_buffers(m_ctx);
        bool sent = true;
        while (sent) {
            sent = av_read_frame(m_fmt, m_pkt) >= 0;
            if (sent && m_pkt->stream_index != m_stream) {
                av_packet_unref(m_pkt);
                continue;
            }
            avcodec_send_packet(m_ctx, sent ? m_pkt : nullptr);
            av_packet_unref(m_pkt);
            while (avcodec_receive_frame(m_ctx, m_frame) == 0)
                if (m_frame->best_effort_timestamp >= target)
                    return true;
        }
        return false;
    }

private:
    AVFormatContext* m_fmt = nullptr;
    AVCodecContext* m_ctx = nullptr;
    AVPacket* m_pkt = nullptr;
    AVFrame* m_frame = nullptr;
    int m_stream = -1;
    int64_t m_start = 0;
    double m_duration = 0;
};

// The player moved to pos until a picture from there is drawn; false after 10 s.
// From there: up to 0.4 s on (a key frame's bytes are some 0.2 s of the
// recording), so a picture from the place before, drawn as the seek came,
// does not count.
bool OursSeekTo(CLumoPlayer& player, double pos)
{
    const unsigned long long before = player.stats().framesDrawn;
    player.setPlayPos(pos);
    const auto limit = Clock::now() + std::chrono::seconds(10);
    while (Clock::now() < limit) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double at = player.playPos();
        if (player.stats().framesDrawn > before && at >= pos - 0.005 && at < pos + 0.4 / kSeconds)
            return true;
    }
    return false;
}

void BM_PlaybackSeek(benchmark::State& state)
{
    playertest::EnsureApp();
    static TempFile file;
    CLumoPlayer player;
    Peer peer;
    QWidget window;
    window.resize(960, 540);
    window.show();
    if (file.path.empty() || player.openFile(file.path.c_str()) != LUMO_OK ||
        !peer.Open(file.path, player.decodeThreads()) || player.play(&window) != LUMO_OK) {
        state.SkipWithError("the recording could not be made or opened");
        return;
    }
    std::mt19937 random(57);
    std::uniform_real_distribution<double> place(0.05, 0.9);
    double ours = 0, theirs = 0, landing = 0;
    int timeouts = 0, n = 0;
    for (auto _ : state) {
        const double pos = place(random);
        auto t0 = Clock::now();
        if (!OursSeekTo(player, pos))
            ++timeouts;
        const double ourTime = std::chrono::duration<double>(Clock::now() - t0).count();
        landing += (player.playPos() - pos) * kSeconds;
        t0 = Clock::now();
        if (!peer.SeekTo(pos))
            ++timeouts;
        const double peerTime = std::chrono::duration<double>(Clock::now() - t0).count();
        state.SetIterationTime(ourTime);
        ours += ourTime;
        theirs += peerTime;
        ++n;
    }
    player.stop();
    player.close();
    state.counters["ours_ms"] = n ? 1000 * ours / n : 0;
    state.counters["peer_ms"] = n ? 1000 * theirs / n : 0;
    state.counters["ours_to_peer"] = ours > 0 ? theirs / ours : 0;
    state.counters["landing_s"] = n ? landing / n : 0;
    state.counters["timeouts"] = timeouts;
}

} // namespace

BENCHMARK(BM_PlaybackSeek)->UseManualTime()->Iterations(40)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
