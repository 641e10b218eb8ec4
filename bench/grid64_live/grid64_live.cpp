// 64 live windows on tolva-sim's cameras (352x288 at 25 fps) through the
// live-stream and render components, and 64 libavformat-plus-libavcodec
// readers of the same cameras: first with the player's frame threads per
// decoder (peer_), then decoding on the reader's own thread (lean_peer_), as
// a small stream needs. BM_Grid64Live reports our pictures drawn per window
// per second against the source rate, the longest stall of the event loop,
// and resident memory and threads per stream of each side with their ratios.
// A side on which a window shows no picture fails the run (TOLVA_GRID_SECONDS
// shortens the 8 s measured).
//
// Each side runs in a fresh process of this program started for it alone, so
// none grows less on pages another let go: ours logs in to a simulator of its
// own with the console's heap settings, the peers read the URLs this process
// got and keep the C library's heap as it comes. Memory and threads per
// stream are a side's process growth from just before its streams open to
// while they play, over the streams.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "bench/common/LiveGrid.h"

namespace {

benchsim::LoggedIn* g_console = nullptr;
const int kWindows = 64;
// This program, started again for each side.
const char kSelf[] = "/proc/self/exe";

void BM_Grid64Live(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("tolva-sim did not start or the login failed");
        return;
    }
    const std::vector<std::string> urls = benchsim::GridUrls(*g_console, kWindows);
    if (int(urls.size()) < benchsim::GridUrlsWanted(kWindows)) {
        state.SkipWithError("the simulator handed out no URL for some of the grid's cameras");
        return;
    }
    const double seconds = benchsim::GridSeconds(8);
    for (auto _ : state) {
        const benchsim::GridResult ours = benchsim::RunSideApart(kSelf, benchsim::kOurSide, kWindows, seconds, 0, {});
        const benchsim::GridResult peer = benchsim::RunSideApart(kSelf, benchsim::kPeerSide, kWindows, seconds,
                                                                 benchsim::PlayerDecodeThreads(), urls);
        const benchsim::GridResult lean =
            benchsim::RunSideApart(kSelf, benchsim::kPeerSide, kWindows, seconds, 1, urls);
        state.SetIterationTime(seconds);
        state.counters["windows_showing"] = ours.opened;
        state.counters["pictures_per_window_s"] = ours.picturesPerWindowPerSecond;
        state.counters["to_source_rate"] = ours.picturesPerWindowPerSecond / benchsim::kSourceRate;
        state.counters["longest_block_ms"] = ours.longestBlockMs;
        state.counters["rss_kb_per_stream"] = ours.rssKbPerStream;
        state.counters["threads_per_stream"] = ours.threadsPerStream;
        state.counters["peer_showing"] = peer.opened;
        state.counters["peer_pictures_per_window_s"] = peer.picturesPerWindowPerSecond;
        state.counters["peer_rss_kb_per_stream"] = peer.rssKbPerStream;
        state.counters["peer_threads_per_stream"] = peer.threadsPerStream;
        state.counters["rss_to_peer"] = peer.rssKbPerStream > 0 ? ours.rssKbPerStream / peer.rssKbPerStream : 0;
        state.counters["threads_to_peer"] =
            peer.threadsPerStream > 0 ? ours.threadsPerStream / peer.threadsPerStream : 0;
        state.counters["lean_peer_showing"] = lean.opened;
        state.counters["lean_peer_pictures_per_window_s"] = lean.picturesPerWindowPerSecond;
        state.counters["lean_peer_rss_kb_per_stream"] = lean.rssKbPerStream;
        state.counters["lean_peer_threads_per_stream"] = lean.threadsPerStream;
        state.counters["rss_to_lean_peer"] = lean.rssKbPerStream > 0 ? ours.rssKbPerStream / lean.rssKbPerStream : 0;
        state.counters["threads_to_lean_peer"] =
            lean.threadsPerStream > 0 ? ours.threadsPerStream / lean.threadsPerStream : 0;
        for (const std::string& why :
             {benchsim::ShortOfWindows("ours", ours, kWindows), benchsim::ShortOfWindows("peer", peer, kWindows),
              benchsim::ShortOfWindows("lean peer", lean, kWindows)})
            if (!why.empty()) {
                state.SkipWithError(why.c_str());
                break;
            }
    }
}

} // namespace

BENCHMARK(BM_Grid64Live)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (benchsim::ServeGridSide(argc, argv))
        return 0;
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
