// Resizing a 64-window grid while 16 of its windows play a stream: time per
// resize (layout and the repaint it causes) and the longest event-loop block.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <memory>
#include <vector>

#include "player/CLumoPlayer.h"
#include "PlayerTestKit.h"
#include "ui/VideoWnd/QSmartWnd.h"

static void BM_GridResize(benchmark::State& state)
{
    playertest::EnsureApp();
    const int split = int(state.range(0));
    const std::string file = playertest::Pattern("mpegts", 4.0);
    Wyn::QSmartWnd grid;
    grid.resize(1280, 720);
    grid.show();
    grid.SetSplitNum(split);
    std::vector<std::unique_ptr<CLumoPlayer>> players;
    for (int i = 0; i < 16 && !file.empty(); ++i) {
        auto p = std::make_unique<CLumoPlayer>();
        if (p->openFile(file.c_str()) == LUMO_OK && p->play(grid.GetWndHandle(i)) == LUMO_OK)
            players.push_back(std::move(p));
    }
    if (players.size() < 16) {
        state.SkipWithError("fewer than 16 windows play: the stream file is missing or does not open");
        return;
    }
    QCoreApplication::processEvents();
    const QSize sizes[] = {{1920, 1080}, {1280, 720}, {1600, 900}, {1024, 768}};
    double longest = 0;
    size_t n = 0;
    for (auto _ : state) {
        QElapsedTimer t;
        t.start();
        grid.resize(sizes[n++ % 4]);
        QCoreApplication::processEvents();
        const double ms = t.nsecsElapsed() / 1e6;
        longest = std::max(longest, ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["max_block_ms"] = longest;
    state.counters["playing"] = double(players.size());
    for (auto& p : players)
        p->close();
}
BENCHMARK(BM_GridResize)->Arg(64)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
