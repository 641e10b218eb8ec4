// BM_LocalRecordVsFfmpegCopy: 16 local recordings of tolva-sim's live
// cameras (its RTSP server on loopback, through the live-stream component
// and the real transit module into the local recording component) for 60 s
// (TOLVA_RECORD_SECONDS shortens it), then 16 `ffmpeg -c copy` recordings
// of the same RTSP streams for as long. Reports the CPU seconds per stream
// of each, their ratio, and the bytes the recording component did not write
// (its sessions keep the stream as it comes, so every delivered byte must
// reach its file).
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <map>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "bench/common/ServeEvents.h"
#include "bench/common/SimConsole.h"
#include "components/RealStream/RealStream.h"
#include "components/picaccess/CDBHandler.h"
#include "components/recordaccess/CRecordAccess.h"

namespace {

using Clock = std::chrono::steady_clock;
const int kStreams = 16;
const char* const kCameras[] = {"1000001$1$0$1", "1000001$1$0$2", "1000002$1$0$1", "1000007$1$0$1", "1000007$1$0$2"};

benchsim::LoggedIn* g_console = nullptr;

double Seconds(const timeval& t)
{
    return double(t.tv_sec) + double(t.tv_usec) / 1e6;
}

double ProcessCpu()
{
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return Seconds(u.ru_utime) + Seconds(u.ru_stime);
}

// Bytes delivered per stream, counted on the way into the recording component.
// Only data that comes once the recording session exists counts.
struct Tap {
    Wyn::CRecordAccess* rec = nullptr;
    std::atomic<bool> recording{false};
    std::atomic<int64_t> bytes{0};
};
Tap g_taps[kStreams];

void OnData(int32_t session, int32_t kind, const char* a, int32_t b, const unsigned char* data, int32_t length,
            void* user)
{
    Tap* tap = static_cast<Tap*>(user);
    if (tap->recording)
        tap->bytes += length;
    tap->rec->GetDataCallback()(session, kind, a, b, data, length, static_cast<Wyn::IRecordAccessComponent*>(tap->rec));
}

// The CPU seconds of 16 ffmpeg copies of the cameras' RTSP streams, or -1.
double FfmpegCopy(int mediaPort, int seconds, const std::string& folder)
{
    std::vector<pid_t> pids;
    for (int i = 0; i < kStreams; ++i) {
        const std::string url = "rtsp://127.0.0.1:" + std::to_string(mediaPort) + "/" +
                                kCameras[size_t(i) % (sizeof kCameras / sizeof kCameras[0])];
        const std::string out = folder + "/copy_" + std::to_string(i) + ".ts";
        const std::string duration = std::to_string(seconds);
        const pid_t pid = fork();
        if (pid == 0) {
            execlp("ffmpeg", "ffmpeg", "-nostdin", "-loglevel", "error", "-y", "-rtsp_transport", "tcp", "-i",
                   url.c_str(), "-c", "copy", "-t", duration.c_str(), "-f", "mpegts", out.c_str(), (char*)nullptr);
            _exit(127);
        }
        if (pid < 0)
            return -1;
        pids.push_back(pid);
    }
    double cpu = 0;
    bool ok = true;
    for (pid_t pid : pids) {
        int status = 0;
        rusage u;
        if (wait4(pid, &status, 0, &u) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            ok = false;
        cpu += Seconds(u.ru_utime) + Seconds(u.ru_stime);
    }
    return ok ? cpu : -1;
}

int MediaPort()
{
    const std::string ports = g_console->sim.command("ports");
    const size_t at = ports.find("mgw-01=");
    return at == std::string::npos ? -1 : atoi(ports.c_str() + at + 7);
}

void BM_LocalRecordVsFfmpegCopy(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("tolva-sim did not start or the login failed");
        return;
    }
    const char* env = getenv("TOLVA_RECORD_SECONDS");
    const int seconds = env && atoi(env) > 0 ? atoi(env) : 60;
    const int mediaPort = MediaPort();
    QTemporaryDir dir;
    const std::string folder = QDir(dir.path()).filePath(QStringLiteral("Record/")).toStdString();
    for (auto _ : state) {
        Wyn::CDBHandler db;
        db.Open(dir.path().toUtf8().constData(), "bench", nullptr);
        auto* rec = new Wyn::CRecordAccess;
        rec->SetDBHandler(&db);
        rec->SetDevInfo(g_console->device.get());
        Wyn::RealStream live;
        live.Init(g_console->entity);
        std::vector<std::pair<int, int>> sessions; // live stream, recording
        for (int i = 0; i < kStreams; ++i) {
            g_taps[i].rec = rec;
            g_taps[i].recording = false;
            g_taps[i].bytes = 0;
            const char* camera = kCameras[size_t(i) % (sizeof kCameras / sizeof kCameras[0])];
            const int s = live.GetStream(camera, 1, &OnData, &g_taps[i], 0, 0);
            const int r = s > 0 ? rec->CreateRecordSession(s, camera, folder.c_str(), -1, 1, 1) : 0;
            if (r > 0) {
                g_taps[i].recording = true;
                rec->StartRecordSession(r);
            }
            sessions.emplace_back(s, r);
        }
        const double before = ProcessCpu();
        const auto until = Clock::now() + std::chrono::seconds(seconds);
        benchsim::Serve([&] { return Clock::now() >= until; });
        double delivered = 0, written = 0, streamsRecorded = 0;
        for (int i = 0; i < kStreams; ++i) {
            live.CloseStream(sessions[size_t(i)].first);
            const int r = sessions[size_t(i)].second;
            if (r <= 0)
                continue;
            Wyn::Record_Status_t status;
            // The writer catches up before the stop.
            const auto settle = Clock::now() + std::chrono::seconds(10);
            while (rec->GetRecordSession(r, &status) == 0 && status.bytesWritten < g_taps[i].bytes &&
                   Clock::now() < settle)
                usleep(10000);
            rec->StopRecordSession(r);
            delivered += double(g_taps[i].bytes);
            written += double(status.bytesWritten);
            streamsRecorded += g_taps[i].bytes > 0 ? 1 : 0;
        }
        const double ours = ProcessCpu() - before;
        live.DetachComponent();
        rec->Shutdown();
        rec->release();

        const double theirs = mediaPort > 0 ? FfmpegCopy(mediaPort, seconds, dir.path().toStdString()) : -1;
        state.counters["streams_recorded"] = streamsRecorded;
        state.counters["bytes_per_stream"] = delivered / kStreams;
        state.counters["dropped_bytes"] = delivered - written;
        state.counters["cpu_s_per_stream"] = ours / kStreams;
        state.counters["ffmpeg_cpu_s_per_stream"] = theirs / kStreams;
        state.counters["cpu_ratio"] = theirs > 0 ? ours / theirs : -1;
        if (theirs <= 0)
            state.SkipWithError("the ffmpeg copies failed");
    }
}

} // namespace

BENCHMARK(BM_LocalRecordVsFfmpegCopy)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchsim::RunLoggedIn(&argc, argv, g_console);
    return 0;
}
