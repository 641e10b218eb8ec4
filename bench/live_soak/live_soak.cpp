// BM_LiveSoak: 16 live streams of tolva-sim's cameras (loopback, its RTSP
// server) through the live-stream component and the real transit module into
// 16 render ports on offscreen windows, opened and closed every 10 s for 10
// minutes (TOLVA_SOAK_SECONDS shortens it). Reports resident memory and the
// thread count at the end against those after the first minute, and the
// pictures drawn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/common/ServeEvents.h"
#include "bench/common/SimConsole.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "qbx/DHeap.h"
#include "player/CLumoPlayer.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kStreams = 16;
// Cameras of the demo organisation; the streams take them in turn.
const char* const kCameras[] = {"1000001$1$0$1", "1000001$1$0$2", "1000002$1$0$1", "1000007$1$0$1", "1000007$1$0$2"};

benchsim::LoggedIn* g_console = nullptr;

long StatusField(const char* name)
{
    std::ifstream in("/proc/self/status");
    const std::string key = name;
    std::string line;
    while (std::getline(in, line))
        if (line.compare(0, key.size(), key) == 0)
            return atol(line.c_str() + key.size());
    return -1;
}

using benchsim::Serve;

void BM_LiveSoak(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("tolva-sim did not start or the login failed");
        return;
    }
    const char* env = getenv("TOLVA_SOAK_SECONDS");
    const int total = env ? atoi(env) : 600;
    for (auto _ : state) {
        Wyn::Render render;
        render.StartRender();
        Wyn::RealStream live;
        live.Init(g_console->entity);
        std::vector<std::unique_ptr<QWidget>> windows;
        for (int i = 0; i < kStreams; ++i) {
            windows.emplace_back(new QWidget);
            windows.back()->resize(320, 180);
            windows.back()->show();
        }
        long rssAfterMinute = -1, threadsAfterMinute = -1;
        double drawn = 0, silentRounds = 0;
        const auto start = Clock::now();
        for (int round = 0; round * 10 < total; ++round) {
            std::vector<std::pair<int, int>> open;
            for (int i = 0; i < kStreams; ++i) {
                int port = 0;
                render.CreatePort(1, windows[size_t(i)].get(), &port, 0);
                const char* camera = kCameras[size_t(i) % (sizeof kCameras / sizeof kCameras[0])];
                const int s = live.GetStream(camera, 1, render.GetDataCallback(), render.GetDataUser(), i, 0);
                render.BindPortSession(port, s);
                render.PlayPort(port);
                open.emplace_back(port, s);
            }
            const auto until = start + std::chrono::seconds((round + 1) * 10);
            Serve([&] { return Clock::now() >= until; });
            double roundDrawn = 0;
            for (auto& o : open) {
                if (Wyn::PlayerAX* p = render.GetPortPlayer(o.first))
                    roundDrawn += double(p->Player()->stats().framesDrawn);
                live.CloseStream(o.second);
                render.FreePort(o.first, nullptr);
            }
            drawn += roundDrawn;
            if (roundDrawn == 0)
                ++silentRounds;
            if (round == 5 || (rssAfterMinute < 0 && (round + 1) * 10 >= total)) {
                rssAfterMinute = StatusField("VmRSS:");
                threadsAfterMinute = StatusField("Threads:");
            }
        }
        // The last closes finish on the SDK's threads.
        const auto settle = Clock::now() + std::chrono::seconds(2);
        Serve([&] { return Clock::now() >= settle; });
        const long rss = StatusField("VmRSS:");
        const long threads = StatusField("Threads:");
        state.counters["rss_kb_after_first_minute"] = double(rssAfterMinute);
        state.counters["rss_kb_at_end"] = double(rss);
        state.counters["rss_growth"] = rssAfterMinute > 0 ? double(rss - rssAfterMinute) / double(rssAfterMinute) : 0;
        state.counters["threads_after_first_minute"] = double(threadsAfterMinute);
        state.counters["threads_at_end"] = double(threads);
        state.counters["pictures_drawn"] = drawn;
        state.counters["rounds_without_pictures"] = silentRounds;
        live.DetachComponent();
        render.StopRender();
    }
}

} // namespace

BENCHMARK(BM_LiveSoak)->Iterations(1)->Unit(benchmark::kSecond);

int main(int argc, char** argv)
{
    qbx::LimitHeapArenas(); // as the console's host does
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    benchsim::RunLoggedIn(&argc, argv, g_console);
    return 0;
}
