// Resident memory and threads per open live stream at 1, 16 and 64 streams of
// tolva-sim's cameras: our live windows, then as many libavformat-plus-
// libavcodec readers of the same cameras in the same process, first with the
// player's frame threads per decoder (peer_), then decoding on each reader's
// own thread (lean_peer_); the ratios are ours over theirs. A side on which
// a stream shows no picture fails the run.
//
// The sides run one after the other in one process, so a later side finds
// pages an earlier one let go and grows less: cold_lean_peer_ counters give
// the lean peer measured first, in a fresh process of this program started
// for it alone.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>
#include <cstring>
#include <string>

#include "bench/common/LiveGrid.h"

namespace {

benchsim::LoggedIn* g_console = nullptr;
const double kSeconds = 3;
const char* g_self = nullptr;
const char kColdLean[] = "--cold-lean-peer";

// The lean peer of n streams in a fresh process of this program; opened is
// -1 when it could not be run.
benchsim::GridResult ColdLeanPeer(const std::vector<std::string>& urls, int n)
{
    benchsim::GridResult r;
    r.opened = -1;
    std::string command = std::string("'") + g_self + "' " + kColdLean + " " + std::to_string(n);
    for (const std::string& url : urls) {
        if (url.find('\'') != std::string::npos)
            return r;
        command += " '" + url + "'";
    }
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return r;
    int opened = -1;
    double rss = 0, threads = 0;
    if (fscanf(child, "%d %lf %lf", &opened, &rss, &threads) == 3) {
        r.opened = opened;
        r.rssKbPerStream = rss;
        r.threadsPerStream = threads;
    }
    pclose(child);
    return r;
}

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
        const benchsim::GridResult ours = benchsim::RunOurGrid(*g_console, n, kSeconds);
        const benchsim::GridResult peer = benchsim::RunPeerGrid(urls, n, kSeconds, benchsim::PlayerDecodeThreads());
        const benchsim::GridResult lean = benchsim::RunPeerGrid(urls, n, kSeconds, 1);
        const benchsim::GridResult coldLean = ColdLeanPeer(urls, n);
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
        state.counters["cold_lean_peer_showing"] = coldLean.opened;
        state.counters["cold_lean_peer_rss_kb_per_stream"] = coldLean.rssKbPerStream;
        state.counters["cold_lean_peer_threads_per_stream"] = coldLean.threadsPerStream;
        state.counters["rss_to_cold_lean_peer"] =
            coldLean.rssKbPerStream > 0 ? ours.rssKbPerStream / coldLean.rssKbPerStream : 0;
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
    g_self = argv[0];
    if (argc >= 3 && strcmp(argv[1], kColdLean) == 0) {
        // The lean peer alone: streams, then the URLs; prints what it measured.
        avformat_network_init();
        const std::vector<std::string> urls(argv + 3, argv + argc);
        const benchsim::GridResult r = urls.empty() ? benchsim::GridResult()
                                                    : benchsim::RunPeerGrid(urls, atoi(argv[2]), kSeconds, 1);
        printf("%d %f %f\n", r.opened, r.rssKbPerStream, r.threadsPerStream);
        avformat_network_deinit();
        return 0;
    }
    setenv("QT_QPA_PLATFORM", getenv("QT_QPA_PLATFORM") ? getenv("QT_QPA_PLATFORM") : "offscreen", 1);
    QApplication app(argc, argv);
    avformat_network_init();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    avformat_network_deinit();
    return 0;
}
