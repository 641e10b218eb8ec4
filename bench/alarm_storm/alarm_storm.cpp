// tolva-sim's alarm server sends 100, 500 and 1000 reports a second for 10 s
// (TOLVA_STORM_SECONDS to change) to a logged-in engine, first without
// schemes, then holding 80 open schemes of 500 sources each (one of them
// covering the storm's channel). The time of
// each run is the engine thread's CPU time per alarm; "dropped" counts the
// reports that never reached a listener.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <thread>

#include "bench/alarm_storm/SchemeMaker.h"
#include "bench/common/SimConsole.h"
#include "sdk/Module/ServerMgrMdl.h"

namespace {

// TOLVA_STORM_SECONDS shortens the 10 s of each rate.
int StormSeconds()
{
    const char* env = getenv("TOLVA_STORM_SECONDS");
    return env && atoi(env) > 0 ? atoi(env) : 10;
}
const int kSeconds = StormSeconds();
const int kSchemes = 80;
const int kSources = 500;

benchsim::LoggedIn* g_console = nullptr;

double ThreadCpu()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Counts the raw calls on the engine's thread and its CPU time between them.
class Meter : public Wyn::IAlarmListener {
public:
    int OnAlarmNotify(Wyn::AlarmLinkInfo*) override
    {
        ++matched;
        return 0;
    }
    int OnSaveAlarmScheme(int, long long, const char*) override { return 0; }
    int OnDelAlarmScheme(int, long long, const char*) override { return 0; }
    int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e, int, const char*) override { return 0; }
    int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long, const char*, const char*) override
    {
        if (kind == ALARMCTRL_NOTIFY_SCHEME_ADD)
            ++schemesLoaded;
        return 0;
    }
    int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg*) override { return 0; }
    int OnAlarmIvsNotify(const char* camera, int, int, const char*, const char*, long long, const char*, const char*,
                         int, const char*, int) override
    {
        double now = ThreadCpu();
        if (received++ == 0) {
            first = now;
            source = camera;
        }
        last = now;
        return 0;
    }
    void Reset()
    {
        received = 0;
        matched = 0;
    }
    std::atomic<long> received{0}, matched{0}, schemesLoaded{0};
    std::atomic<double> first{0}, last{0};
    std::string source;
};

Meter g_meter;
bool g_schemesLoaded = false;

bool WaitFor(const std::function<bool()>& done, int ms)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return done();
}

// 80 open schemes; the first covers the storm's channel.
bool LoadSchemes(benchmark::State& state)
{
    Wyn::ChannelInfo channel;
    if (g_meter.source.empty() || g_console->device->GetChnlBaseInfo(g_meter.source.c_str(), &channel) != 0) {
        state.SkipWithError("the storm's channel is unknown");
        return false;
    }
    long before = g_meter.schemesLoaded;
    for (int k = 0; k < kSchemes; ++k) {
        std::string text = benchalarm::MakeScheme(5000 + k, "Storm" + std::to_string(k), kSources, 4,
                                                  "S" + std::to_string(k) + "_", 304);
        if (k == 0) {
            // The storm's device among the first scheme's sources.
            text = benchalarm::MakeScheme(5000, "Storm0", kSources - 1, 4, "S0_", 304);
            AlarmSchemeData d;
            XMLAlarmParser(&d).ParseBuffer(text.data(), int(text.size()), false);
            qbx::DRef<AlarmEnable> rule = d.AddEnable(5000);
            rule->SetRuleId(kSources - 1);
            rule->SetAlarmType(305, "305");
            rule->AddDevice(channel.strDeviceId)->AddChannel(channel.nChannelIndex);
            XMLAlarmParser::Print(&d, ALARM_SECTION_ALL, text);
        }
        std::string path = "/tmp/alarm_storm_scheme_" + std::to_string(k) + ".xml";
        std::ofstream(path, std::ios::binary) << text;
        std::string id = std::to_string(100 + k);
        g_console->sim.command("schemes put " + id + " 1 0 Storm" + std::to_string(k) + " " + path);
        g_console->sim.command("notify fun 87 - - " + id);
    }
    if (!WaitFor([&] { return g_meter.schemesLoaded >= before + kSchemes; }, 120000)) {
        state.SkipWithError("the schemes did not load");
        return false;
    }
    // The engine indexes the schemes once its queue is idle; the storm
    // measures the steady cost per alarm, not that one pass.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    return true;
}

void BM_AlarmStorm(benchmark::State& state, bool withSchemes)
{
    if (!g_console) {
        state.SkipWithError("login to tolva-sim failed");
        return;
    }
    const int rate = int(state.range(0));
    if (withSchemes && !g_schemesLoaded) {
        if (!LoadSchemes(state))
            return;
        g_schemesLoaded = true;
    }
    for (auto _ : state) {
        g_meter.Reset();
        const long total = long(rate) * kSeconds;
        std::string reply = g_console->sim.command("peer ads-01 alarm-storm 1000002 1 305 " + std::to_string(rate) +
                                                   " " + std::to_string(kSeconds));
        if (reply.rfind("ok", 0) != 0) {
            state.SkipWithError(reply.c_str());
            return;
        }
        WaitFor(
            [&] { return g_console->sim.command("peer ads-01 storm-status").find("running=0") != std::string::npos; },
            (kSeconds + 30) * 1000);
        WaitFor([&] { return g_meter.received >= total; }, 20000);
        long got = g_meter.received;
        double perAlarm = got > 1 ? (g_meter.last - g_meter.first) / double(got - 1) : 0;
        state.SetIterationTime(perAlarm);
        state.counters["received"] = double(got);
        state.counters["dropped"] = double(total - got);
        state.counters["matched"] = double(g_meter.matched);
        state.counters["us_per_alarm"] = perAlarm * 1e6;
    }
}

void BM_AlarmStorm_NoSchemes(benchmark::State& state)
{
    BM_AlarmStorm(state, false);
}

void BM_AlarmStorm_80Schemes(benchmark::State& state)
{
    BM_AlarmStorm(state, true);
}

} // namespace

BENCHMARK(BM_AlarmStorm_NoSchemes)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlarmStorm_80Schemes)
    ->Arg(100)
    ->Arg(500)
    ->Arg(1000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    Pavo::RegisterServerMgrModule();
    benchmark::Initialize(&argc, argv);
    std::unique_ptr<benchsim::LoggedIn> login(new benchsim::LoggedIn);
    if (login->Start()) {
        g_console = login.get();
        g_console->alarm->AddListen(&g_meter);
        g_console->alarm->SetAnalyseEnable(true);
        // One report names the storm's channel.
        WaitFor(
            [] {
                if (g_meter.received == 0)
                    g_console->sim.command("peer ads-01 alarm 1000002 1 305 PROBE");
                return WaitFor([] { return g_meter.received > 0; }, 1000);
            },
            60000);
    }
    benchmark::RunSpecifiedBenchmarks();
    if (g_console)
        g_console->alarm->DeleteListen(&g_meter);
    g_console = nullptr;
    login.reset();
    benchmark::Shutdown();
    return 0;
}
