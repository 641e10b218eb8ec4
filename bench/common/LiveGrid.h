#pragma once
// n live windows on tolva-sim's cameras through the live-stream and render
// components, and n libavformat-plus-libavcodec readers of the same cameras'
// URLs (with the player's frame threads, or one thread a stream): pictures
// per window per second, the longest stall of the event loop, resident memory
// and threads per stream. RunSideApart measures one side in a fresh process of
// the benchmark's own program (ServeGridSide is its main), so no side grows on
// pages another side let go.
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <malloc.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "bench/common/ProcStatus.h"
#include "bench/common/ServeEvents.h"
#include "bench/common/SimConsole.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "player/CLumoPlayer.h"
#include "qbx/DHeap.h"
#include "tests/fakes/ChildOfTest.h"

namespace benchsim {

using GridClock = std::chrono::steady_clock;

// The demo organisation's cameras on online devices; window i shows camera i
// modulo their number.
const char* const kGridCameras[] = {"1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$3", "1000001$1$0$4", "1000002$1$0$1",
                                    "1000004$1$0$1", "1000007$1$0$1", "1000007$1$0$2", "1000007$1$0$3", "1000007$1$0$4",
                                    "1000007$1$0$5", "1000007$1$0$6", "1000007$1$0$7", "1000007$1$0$8", "1000009$1$0$1",
                                    "1000010$1$0$1", "1000010$1$0$2", "1000011$1$0$0", "1000014$1$0$1", "1000015$1$0$1",
                                    "1000015$1$0$2"};
const int kGridCameraCount = int(sizeof kGridCameras / sizeof kGridCameras[0]);
const double kSourceRate = 25; // the simulator's cameras

struct ProcessUse {
    double rssKb = 0;
    double threads = 0;
};

inline ProcessUse Use()
{
    malloc_trim(0);
    ProcessUse u;
    ReadRssAndThreads(u.rssKb, u.threads);
    return u;
}

struct GridResult {
    int opened = 0; // streams that showed a picture
    double picturesPerWindowPerSecond = 0;
    double longestBlockMs = 0;
    double rssKbPerStream = 0;
    double threadsPerStream = 0;
};

// Asks the platform for camera's URL (token included) through the live-stream
// component, then closes the stream and waits until its dialogue is let go.
inline std::string RequestUrl(LoggedIn& console, Wyn::RealStream& live, Wyn::Render& render, const char* camera)
{
    auto* transit = dynamic_cast<Pavo::TransitModule*>(
        static_cast<Pavo::PavoEntityImpl*>(console.entity)->GetServerModule(Pavo::PAVO_MDL_TRANSIT));
    const int session = live.GetStream(camera, 1, render.GetDataCallback(), render.GetDataUser(), 0, 0);
    std::string url;
    const auto until = GridClock::now() + std::chrono::seconds(30);
    while (transit && url.empty() && GridClock::now() < until) {
        qbx::DRef<Pavo::RealSession> s = transit->FindRealSession(session);
        if (s.get() && !s->m_url.empty())
            url = s->m_url + "?token=" + std::to_string(s->m_token);
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    live.CloseStream(session);
    while (transit && (transit->RealSessionCount() > 0 || transit->RtspModuleCount() > 0) && GridClock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return url;
}

// Runs the event loop for seconds and gives its longest stall beyond a 5 ms tick.
inline double ServeTimed(double seconds)
{
    QElapsedTimer clock;
    clock.start();
    qint64 last = 0, longest = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last - 5);
        last = now;
    });
    tick.start(5);
    const auto end = GridClock::now() + std::chrono::duration<double>(seconds);
    Serve([&] { return GridClock::now() >= end; });
    return double(std::max<qint64>(longest, 0));
}

// n windows of an 8-by-8 grid of a 1920x1080 screen, measured for seconds
// once every window drew its first picture (or 30 s passed).
inline GridResult RunOurGrid(LoggedIn& console, int n, double seconds)
{
    // As in the console, the video windows are children of one window, the
    // screen's: it, its backing store and the toolkit's one-time set-up are
    // the console's, not a stream's, and are there before the count.
    const int kColumns = 8;
    const QSize cell(240, 135);
    QWidget screen;
    screen.resize(cell.width() * kColumns, cell.height() * kColumns);
    screen.show();
    const auto shown = GridClock::now() + std::chrono::milliseconds(200);
    Serve([&] { return GridClock::now() >= shown; });
    const ProcessUse before = Use();
    GridResult r;
    {
        Wyn::Render render;
        Wyn::RealStream live;
        render.StartRender();
        live.Init(console.entity);
        std::vector<std::unique_ptr<QWidget>> windows;
        std::vector<int> ports, sessions;
        for (int i = 0; i < n; ++i) {
            windows.emplace_back(new QWidget(&screen));
            windows.back()->setGeometry((i % kColumns) * cell.width(), (i / kColumns % kColumns) * cell.height(),
                                        cell.width(), cell.height());
            windows.back()->show();
            int port = 0;
            render.CreatePort(1, windows.back().get(), &port, 0);
            const int session = live.GetStream(kGridCameras[i % kGridCameraCount], 1, render.GetDataCallback(),
                                               render.GetDataUser(), 0, 0);
            render.BindPortSession(port, session);
            render.PlayPort(port);
            ports.push_back(port);
            sessions.push_back(session);
        }
        auto drawn = [&](int i) {
            Wyn::PlayerAX* p = render.GetPortPlayer(ports[size_t(i)]);
            return p ? double(p->Player()->stats().framesDrawn) : 0.0;
        };
        auto allShowing = [&] {
            for (int i = 0; i < n; ++i)
                if (drawn(i) == 0)
                    return false;
            return true;
        };
        const auto limit = GridClock::now() + std::chrono::seconds(30);
        Serve([&] { return allShowing() || GridClock::now() > limit; });
        std::vector<double> start(static_cast<size_t>(n), 0.0);
        for (int i = 0; i < n; ++i)
            start[size_t(i)] = drawn(i);
        const auto t0 = GridClock::now();
        r.longestBlockMs = ServeTimed(seconds);
        const double elapsed = std::chrono::duration<double>(GridClock::now() - t0).count();
        const ProcessUse during = Use();
        double pictures = 0;
        for (int i = 0; i < n; ++i) {
            r.opened += drawn(i) > 0;
            pictures += drawn(i) - start[size_t(i)];
        }
        r.picturesPerWindowPerSecond = pictures / n / elapsed;
        r.rssKbPerStream = (during.rssKb - before.rssKb) / n;
        r.threadsPerStream = (during.threads - before.threads) / n;
        for (int i = 0; i < n; ++i) {
            live.CloseStream(sessions[size_t(i)]);
            render.FreePort(ports[size_t(i)], nullptr);
        }
        live.DetachComponent();
        render.StopRender();
    }
    return r;
}

// One reader: RTSP over TCP, the decoder opened on the first video packet.
inline void ReadCamera(const std::string& url, int threads, std::atomic<bool>& stop, std::atomic<long>& frames,
                       std::atomic<int>& showing)
{
    AVFormatContext* format = nullptr;
    AVDictionary* options = nullptr;
    av_dict_set(&options, "rtsp_transport", "tcp", 0);
    if (avformat_open_input(&format, url.c_str(), nullptr, &options) == 0) {
        AVCodecContext* context = nullptr;
        int video = -1;
        bool first = true;
        AVPacket* packet = av_packet_alloc();
        AVFrame* frame = av_frame_alloc();
        while (!stop && av_read_frame(format, packet) >= 0) {
            const AVCodecParameters* par = format->streams[packet->stream_index]->codecpar;
            if (!context && par->codec_type == AVMEDIA_TYPE_VIDEO) {
                const AVCodec* codec = avcodec_find_decoder(par->codec_id);
                context = codec ? avcodec_alloc_context3(codec) : nullptr;
                if (!context || avcodec_parameters_to_context(context, par) < 0)
                    break;
                context->thread_count = threads;
                context->thread_type = FF_THREAD_FRAME;
                if (avcodec_open2(context, codec, nullptr) != 0)
                    break;
                video = packet->stream_index;
            }
            if (context && packet->stream_index == video && avcodec_send_packet(context, packet) >= 0)
                while (avcodec_receive_frame(context, frame) == 0) {
                    ++frames;
                    if (first)
                        ++showing;
                    first = false;
                }
            av_packet_unref(packet);
        }
        av_frame_free(&frame);
        av_packet_free(&packet);
        avcodec_free_context(&context);
    }
    av_dict_free(&options);
    avformat_close_input(&format);
}

// Decoder threads of the first peer: the player's setting, so each small
// stream gets frame threads of its own.
inline int PlayerDecodeThreads()
{
    return CLumoPlayer().decodeThreads();
}

// n readers of the cameras' URLs (urls from RequestUrl), measured as ours;
// threads is each decoder's thread count (1: decoded on the reader's thread).
inline GridResult RunPeerGrid(const std::vector<std::string>& urls, int n, double seconds, int threads)
{
    const ProcessUse before = Use();
    std::atomic<bool> stop{false};
    std::atomic<long> frames{0};
    std::atomic<int> showing{0};
    std::vector<std::thread> readers;
    for (int i = 0; i < n; ++i)
        readers.emplace_back([&, i] { ReadCamera(urls[size_t(i) % urls.size()], threads, stop, frames, showing); });
    const auto limit = GridClock::now() + std::chrono::seconds(30);
    while (showing < n && GridClock::now() < limit)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const long start = frames;
    const auto t0 = GridClock::now();
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    const double elapsed = std::chrono::duration<double>(GridClock::now() - t0).count();
    const ProcessUse during = Use();
    GridResult r;
    r.opened = showing;
    r.picturesPerWindowPerSecond = double(frames - start) / n / elapsed;
    r.rssKbPerStream = (during.rssKb - before.rssKb) / n;
    r.threadsPerStream = (during.threads - before.threads) / n;
    stop = true;
    for (auto& t : readers)
        t.join();
    return r;
}

// What a grid run tells beside its counters: empty when every stream of the
// n showed a picture, else which side fell short and by how much.
inline std::string ShortOfWindows(const char* side, const GridResult& r, int n)
{
    if (r.opened < 0)
        return std::string(side) + ": its own process measured nothing";
    if (r.opened >= n)
        return std::string();
    return std::string(side) + ": only " + std::to_string(r.opened) + " of " + std::to_string(n) +
           " streams showed a picture";
}

// Seconds a grid is measured: TOLVA_GRID_SECONDS when set (the suite's short
// run), else seconds.
inline double GridSeconds(double seconds)
{
    const char* env = getenv("TOLVA_GRID_SECONDS");
    const double s = env ? atof(env) : 0;
    return s > 0 ? s : seconds;
}

// How many URLs GridUrls gives for n windows when every camera gets one.
inline int GridUrlsWanted(int n)
{
    return std::min(n, kGridCameraCount);
}

// The URLs of the first n cameras of the grid (at most one per camera); a
// camera the platform hands out no URL for is left out.
inline std::vector<std::string> GridUrls(LoggedIn& console, int n)
{
    Wyn::Render render;
    Wyn::RealStream live;
    render.StartRender();
    live.Init(console.entity);
    std::vector<std::string> urls;
    for (int i = 0; i < std::min(n, kGridCameraCount); ++i) {
        const std::string url = RequestUrl(console, live, render, kGridCameras[i]);
        if (!url.empty())
            urls.push_back(url);
    }
    live.DetachComponent();
    render.StopRender();
    return urls;
}

// A side measured in a process of its own: the benchmark's program started
// again as "PROGRAM --grid-side SIDE THREADS N SECONDS [URL...]", which prints
// one "grid-side-result OPENED PICTURES BLOCK_MS RSS_KB THREADS" line, per
// stream where it says so, on a line of its own (other output is skipped).
const char kGridSideFlag[] = "--grid-side";
const char kGridResultTag[] = "grid-side-result";
const char kOurSide[] = "ours";  // our windows, logged in to a simulator of its own
const char kPeerSide[] = "peer"; // readers of the URLs, THREADS decoder threads each

// Runs side (kOurSide or kPeerSide) of n streams for seconds in a fresh
// process of self, without a shell between; opened is -1 when it measured
// nothing. Started from the main thread, it ends with this process.
inline GridResult RunSideApart(const char* self, const char* side, int n, double seconds, int threads,
                               const std::vector<std::string>& urls)
{
    GridResult r;
    r.opened = -1;
    std::vector<std::string> args = {
        self, kGridSideFlag, side, std::to_string(threads), std::to_string(n), std::to_string(seconds)};
    args.insert(args.end(), urls.begin(), urls.end());
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(&a[0]);
    argv.push_back(nullptr);
    int out[2];
    if (!testkit::OnMainThread() || pipe(out) != 0)
        return r;
    const pid_t parent = getpid();
    const pid_t child = fork();
    if (child == 0) {
        if (!testkit::EndWithParent(parent))
            _exit(1);
        dup2(out[1], 1);
        close(out[0]);
        close(out[1]);
        execv(self, argv.data());
        _exit(127);
    }
    close(out[1]);
    if (child < 0) {
        close(out[0]);
        return r;
    }
    // All its output, to its end (two minutes at most, then it is killed);
    // the text is kept only while no result line came (the rest is skipped).
    std::string text;
    const auto until = GridClock::now() + std::chrono::seconds(120) + std::chrono::duration<double>(seconds);
    const std::string tag = "\n" + std::string(kGridResultTag) + " ";
    bool ended = false;
    while (!ended && GridClock::now() < until) {
        pollfd p = {out[0], POLLIN, 0};
        if (poll(&p, 1, 200) < 0)
            break;
        if (!(p.revents & (POLLIN | POLLHUP | POLLERR)))
            continue;
        char buf[4096];
        const ssize_t got = read(out[0], buf, sizeof buf);
        ended = got <= 0;
        const size_t at = text.find(tag);
        if (got > 0 && (at == std::string::npos || text.find('\n', at + 1) == std::string::npos))
            text.append(buf, size_t(got));
    }
    close(out[0]);
    if (!ended)
        kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    const size_t at = text.find(tag);
    GridResult got;
    if (at != std::string::npos &&
        sscanf(text.c_str() + at + tag.size(), "%d %lf %lf %lf %lf", &got.opened, &got.picturesPerWindowPerSecond,
               &got.longestBlockMs, &got.rssKbPerStream, &got.threadsPerStream) == 5)
        r = got;
    return r;
}

// The main of a side's process: true when argv asks for one (its result is
// then printed), false for the benchmark's own run.
inline bool ServeGridSide(int argc, char** argv)
{
    if (argc < 6 || strcmp(argv[1], kGridSideFlag) != 0)
        return false;
    const std::string side = argv[2];
    const int threads = atoi(argv[3]);
    const int n = atoi(argv[4]);
    const double seconds = atof(argv[5]);
    GridResult r;
    r.opened = -1;
    if (side == kOurSide && n > 0) {
        // The console's own heap settings (page/main.cpp).
        qbx::LimitHeapArenas();
        qbx::MapLargeBlocks();
        setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
        int qtArgc = 1;
        QApplication app(qtArgc, argv);
        std::unique_ptr<LoggedIn> console(new LoggedIn);
        if (console->Start())
            r = RunOurGrid(*console, n, seconds);
        console.reset();
    } else if (side == kPeerSide && n > 0 && argc > 6) {
        // A plain program on the two libraries: their heap as it comes.
        avformat_network_init();
        const std::vector<std::string> urls(argv + 6, argv + argc);
        r = RunPeerGrid(urls, n, seconds, threads > 0 ? threads : 1);
        avformat_network_deinit();
    }
    printf("\n%s %d %f %f %f %f\n", kGridResultTag, r.opened, r.picturesPerWindowPerSecond, r.longestBlockMs,
           r.rssKbPerStream, r.threadsPerStream);
    fflush(stdout);
    return true;
}

} // namespace benchsim
