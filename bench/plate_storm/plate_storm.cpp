// tolva-sim's picture server sends 16 subscriptions x 5 car sets a second x 3
// JPEGs of 100 KB for 60 s (TOLVA_STORM_SECONDS to change) to the plate
// monitor on a logged-in entity. The listener bridge decodes every picture
// on the pool thread; the user-interface thread takes each set queued. The
// time of a run is the mean decode-and-deliver lag per set; counters: sets
// sent and received, lost, the largest lag in ms, records pooled.
// BM_DecodeQt, BM_DecodeBridge and BM_DecodeFfmpeg decode the same JPEGs
// (tolva-sim's car pictures and a 1280x720 picture ffmpeg writes at start)
// with Qt's image loader, with the bridge's decoder and with libavcodec; the
// bridge's time over libavcodec's is its decode cost. Measured on the shared
// build machine (load 14): the 320x240 car pictures 129 and 140 us against
// 124 and 152 us (ratios 1.04 and 0.92), the 1280x720 picture 1819 against
// 1744 us (1.04); Qt's generic loader took 2.2 to 2.6 times libavcodec's time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "bench/plate_storm/JpegDecode.h"
#include "ui/plate/JpegPicture.h"

#include "bench/common/SimConsole.h"
#include "components/ANPRMonitor/CANPRMonitor.h"
#include "components/ANPRMonitor/CANPRMonitorOperation.h"
#include "components/ANPRMonitor/ICCarPicInfo.h"
#include "sdk/Module/PCSClientMdl.h"
#include "ui/plate/QANPRListener.h"

namespace {

const int kChannels = 16;
const int kPeriodMs = 200;
const int kPictureBytes = 100 * 1024;
benchsim::LoggedIn* g_console = nullptr;

using Clock = std::chrono::steady_clock;

// Stamps each set as the pool thread hands it on.
class TimedListener : public Wyn::QANPRListener {
public:
    int OnPushANPRData(int session, const char* channel, Wyn::ICCarPicInfo* record) override
    {
        {
            std::lock_guard<std::mutex> g(m);
            stamps[record] = Clock::now();
        }
        return QANPRListener::OnPushANPRData(session, channel, record);
    }
    std::mutex m;
    std::map<void*, Clock::time_point> stamps;
};

long PeerCount(const std::string& counter)
{
    std::smatch match;
    const std::string line = g_console->sim.command("peer pcs-01 status");
    return std::regex_search(line, match, std::regex(" " + counter + "=([0-9]+)")) ? std::stol(match[1]) : -1;
}

void Pump(int ms)
{
    const auto end = Clock::now() + std::chrono::milliseconds(ms);
    while (Clock::now() < end)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}

void BM_PlateStorm(benchmark::State& state)
{
    if (!g_console) {
        state.SkipWithError("login to tolva-sim failed");
        return;
    }
    const char* env = getenv("TOLVA_STORM_SECONDS");
    const int seconds = env ? std::max(1, atoi(env)) : 60;
    Wyn::CANPRMonitorOperation anpr;
    if (anpr.Init(g_console->entity) != 0) {
        state.SkipWithError("plate monitor Init failed");
        return;
    }
    TimedListener listener;
    long received = 0;
    double lagSum = 0, lagMax = 0;
    QObject::connect(&listener, &Wyn::QANPRListener::sgnPushANPRDataToCtrl, &listener,
                     [&](int, const char*, void* record, QImageNotifyPtr images) {
                         Clock::time_point stamp;
                         {
                             std::lock_guard<std::mutex> g(listener.m);
                             stamp = listener.stamps[record];
                             listener.stamps.erase(record);
                         }
                         const double lag = std::chrono::duration<double>(Clock::now() - stamp).count();
                         lagSum += lag;
                         lagMax = std::max(lagMax, lag);
                         if (images && images->m_images.size() == 3)
                             ++received;
                         static_cast<Wyn::ICCarPicInfo*>(record)->Release();
                     });
    anpr.AddListener(&listener, -1);
    g_console->sim.command("peer pcs-01 car-pictures 3 4096 " + std::to_string(kPictureBytes));
    for (auto _ : state) {
        const long before = PeerCount("car-sets");
        std::vector<int> sessions;
        // The picture server's login follows the central one.
        const auto loginEnd = Clock::now() + std::chrono::seconds(30);
        int first = -1;
        while ((first = anpr.GetANPRMonitor("1000009$1$0$1", "Entry Lane")) < 1 && Clock::now() < loginEnd)
            Pump(200);
        if (first < 1) {
            state.SkipWithError("the picture server did not log in");
            break;
        }
        sessions.push_back(first);
        for (int i = 1; i < kChannels; ++i)
            sessions.push_back(anpr.GetANPRMonitor("1000009$1$0$1", "Entry Lane"));
        // The listener takes the car sets of its own sessions only, as a plate window's does.
        for (int s : sessions)
            listener.AddSession(s);
        Pump(2000);
        g_console->sim.command("peer pcs-01 car-timer " + std::to_string(kPeriodMs));
        Pump(seconds * 1000);
        g_console->sim.command("peer pcs-01 car-timer 0");
        Pump(1000);
        const long sent = PeerCount("car-sets") - before;
        const auto end = Clock::now() + std::chrono::seconds(60);
        while (received < sent && Clock::now() < end)
            Pump(100);
        for (int s : sessions) {
            anpr.CloseANPRMonitor(s);
            listener.DelSession(s);
        }
        Pump(2000);
        state.SetIterationTime(received ? lagSum / double(received) : 0);
        state.counters["sent"] = double(sent);
        state.counters["received"] = double(received);
        state.counters["lost"] = double(sent - received);
        state.counters["lag_max_ms"] = lagMax * 1e3;
        state.counters["lag_mean_ms"] = received ? lagSum / double(received) * 1e3 : 0;
        state.counters["pooled"] = double(anpr.Engine()->FreeRecords());
    }
    anpr.DelListener(&listener, -1);
    anpr.Close();
}

std::vector<std::string> g_jpegs;

void LoadJpegs(const QString& folder)
{
    const QString big = folder + "/street.jpg";
    QProcess::execute("ffmpeg", {"-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc2=s=1280x720", "-frames:v",
                                 "1", "-q:v", "3", big});
    for (const QString& path : {QStringLiteral(TOLVA_CAR_PICTURES_DIR "/car_red.jpg"),
                                QStringLiteral(TOLVA_CAR_PICTURES_DIR "/car_green.jpg"), big}) {
        QFile f(path);
        if (f.open(QIODevice::ReadOnly))
            g_jpegs.push_back(f.readAll().toStdString());
    }
}

void BM_DecodeQt(benchmark::State& state)
{
    const std::string& jpeg = g_jpegs.at(size_t(state.range(0)));
    for (auto _ : state) {
        QImage image;
        image.loadFromData(reinterpret_cast<const uchar*>(jpeg.data()), int(jpeg.size()));
        benchmark::DoNotOptimize(image.width());
    }
    state.counters["bytes"] = double(jpeg.size());
}

void BM_DecodeBridge(benchmark::State& state)
{
    const std::string& jpeg = g_jpegs.at(size_t(state.range(0)));
    for (auto _ : state) {
        QImage image;
        Wyn::JpegPicture::Decode(reinterpret_cast<const uchar*>(jpeg.data()), int(jpeg.size()), &image);
        benchmark::DoNotOptimize(image.width());
    }
    state.counters["bytes"] = double(jpeg.size());
}

void BM_DecodeFfmpeg(benchmark::State& state)
{
    const std::string& jpeg = g_jpegs.at(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(platebench::FfmpegDecode(jpeg));
    state.counters["bytes"] = double(jpeg.size());
}

} // namespace

BENCHMARK(BM_DecodeQt)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeBridge)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeFfmpeg)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlateStorm)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir scratch;
    LoadJpegs(scratch.path());
    Pavo::RegisterPcsModule();
    benchsim::RunLoggedIn(&argc, argv, g_console);
    return 0;
}
