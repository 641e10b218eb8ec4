// Resident memory and threads per open live stream at 1, 16 and 64 streams of
// tolva-sim's cameras: our live windows, and as many libavformat-plus-
// libavcodec readers of the same cameras, first with the player's frame
// threads per decoder (peer_), then decoding on each reader's own thread
// (lean_peer_); the ratios are ours over theirs. A side on which a stream
// shows no picture fails the run.
//
// Each side runs in a fresh process of this program started for it alone
// (a side run after another in one process would find the pages the other let
// go and grow less): ours logs in to a simulator of its own and runs with the
// console's heap settings, the peers read the URLs this process got from its
// simulator and run with the C library's heap as it comes. A side's figures
// are its process's growth from just before its streams open to while they
// play, over the streams.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <string>

#include "bench/common/LiveGrid.h"

namespace {

benchsim::LoggedIn* g_console = nullptr;
const double kSeconds = 3;
// This program, started again for each side.
const char kSelf[] = "/proc/self/exe";

void BM_MemPerStream(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("tolva-sim did not start or the login failed");
        return;
    }
    const int n = int(state.range(0));
    const std::vector<std::string> urls = benchsim::GridUrls(*g_console, n);
    if (int(urls.size()) < benchsim::GridUrlsWanted(n)) {
        state.SkipWithError("the simulator handed out no URL for some of the grid's cameras");
        return;
    }
    for (auto _ : state) {
        const benchsim::GridResult ours = benchsim::RunSideApart(kSelf, benchsim::kOurSide, n, kSeconds, 0, {});
        const benchsim::GridResult peer =
            benchsim::RunSideApart(kSelf, benchsim::kPeerSide, n, kSeconds, benchsim::PlayerDecodeThreads(), urls);
        const benchsim::GridResult lean = benchsim::RunSideApart(kSelf, benchsim::kPeerSide, n, kSeconds, 1, urls);
        state.SetIterationTime(kSeconds);
        state.counters["showing"] = ours.opened;
        state.counters["rss_kb_per_stream"] = ours.rssKbPerStream;
        state.counters["threads_per_stream"] = ours.threadsPerStream;
        state.counters["peer_showing"] = peer.opened;
        state.counters["peer_rss_kb_per_stream"] = peer.rssKbPerStream;
        state.counters["peer_threads_per_stream"] = peer.threadsPerStream;
        state.counters["rss_to_peer"] = peer.rssKbPerStream > 0 ? ours.rssKbPerStream / peer.rssKbPerStream : 0;
        state.counters["threads_to_peer"] =
            peer.threadsPerStream > 0 ? ours.threadsPerStream / peer.threadsPerStream : 0;
        state.counters["lean_peer_showing"] = lean.opened;
        state.counters["lean_peer_rss_kb_per_stream"] = lean.rssKbPerStream;
        state.counters["lean_peer_threads_per_stream"] = lean.threadsPerStream;
        state.counters["rss_to_lean_peer"] = lean.rssKbPerStream > 0 ? ours.rssKbPerStream / lean.rssKbPerStream : 0;
        state.counters["threads_to_lean_peer"] =
            lean.threadsPerStream > 0 ? ours.threadsPerStream / lean.threadsPerStream : 0;
        for (const std::string& why :
             {benchsim::ShortOfWindows("ours", ours, n), benchsim::ShortOfWindows("peer", peer, n),
              benchsim::ShortOfWindows("lean peer", lean, n)})
            if (!why.empty()) {
                state.SkipWithError(why.c_str());
                break;
            }
    }
}

} // namespace

BENCHMARK(BM_MemPerStream)->Arg(1)->Arg(16)->Arg(64)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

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
