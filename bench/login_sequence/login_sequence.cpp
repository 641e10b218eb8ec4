// BM_LoginToClientInit: the login component's Login to "Client Init OK" (the
// whole organisation loaded, as the tree shows it) against tolva-sim serving
// a generated organisation (Arg = channels; five per device), in ms of wall
// time, with the resident memory after the login, whole and per channel.
// BM_LoginToTreeShown: the same login (Arg = channels; sixteen per device, 125
// devices per department) and then the live view's organisation tree window,
// offscreen, until it holds the last device's channels: wall time from Login
// to the filled tree, with the part up to "Client Init OK" and the part after
// it as counters, and the resident memory after each login and tree.
// Each size is measured in a child process of its own, so that its resident
// memory is not what an earlier, larger login left behind.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>

#include "OrgGenerator.h"
#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "components/DeviceInfo/CDeviceInfoOper.h"
#include "components/Login/CLogin.h"
#include "components/Login/CLoginOperation.h"
#include "components/TreeDataManager/CTreeDataManager.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "bench/common/SimConsole.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "tests/simulator/SimProcess.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"

namespace {

double ResidentBytes()
{
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.compare(0, 6, "VmRSS:") == 0)
            return double(atol(line.c_str() + 6)) * 1024.0;
    return 0;
}

// The four components wired as the hub wires them, on a fresh SDK entity.
class Console {
public:
    Console()
    {
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        entity->Init();
        entity->SetInitOptions(1, 0, 0, 0);
        entity->SetDevInfoCompress(1); // as the control asks by default
        Wyn::HubComponents hub;
        hub.entity = entity;
        login->Attach(hub);
        hub.item[Wyn::HUB_DEVICE_INFO] = device;
        tree->Attach(hub);
        login->SetIDeviceInfoComponent(device);
        login->SetAlarmAnalyse(alarm);
        login->SetITreeDataMgrComponent(tree);
        login->Engine()->SetVersionFile("/nonexistent/Version.xml");
        login->SetListener(&done);
    }
    ~Console()
    {
        login->Detach();
        tree->Detach();
        device->Detach();
        alarm->Detach();
        delete login;
        delete tree;
        delete device;
        delete alarm;
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }
    // Login and wait for "Client Init OK"; false on a failure or after 50 s.
    bool LogIn(int port)
    {
        login->Login("127.0.0.1", port, "admin", "bench");
        return done.Wait(50000);
    }

    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CLoginOperation* login = new Wyn::CLoginOperation();
    Wyn::CDeviceInfoOper* device = new Wyn::CDeviceInfoOper();
    Wyn::CTreeDataManager* tree = new Wyn::CTreeDataManager();
    Wyn::CAlarmAnalyse* alarm = new Wyn::CAlarmAnalyse();
    benchsim::InitDone done;
};

// tolva-sim serving a generated organisation written to path; false when it
// does not start.
bool StartSim(const orgbench::OrgSize& size, const std::string& path, simtest::SimProcess& sim)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    if (!orgbench::WriteOrganisation(size, path))
        return false;
    if (!sim.start({"--org", path, "--user", "admin", "--password", "bench"}) || !sim.waitListening(300000))
        return false;
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    return true;
}

// What a child measured: one wall time per iteration and the counters, or
// the error that stopped it.
struct Figures {
    char error[96] = {};
    int iterations = 0;
    double seconds[16] = {};
    double initMs = 0, treeMs = 0, rss = 0;
};

void Fail(Figures& f, const char* text)
{
    snprintf(f.error, sizeof f.error, "%s", text);
}

// Runs measure in a child process, against tolva-sim serving a generated
// organisation of size written to path, and reports its figures as the benchmark's.
template <class Measure>
void RunInChild(benchmark::State& state, const orgbench::OrgSize& size, const std::string& path, Measure measure,
                bool withTree)
{
    int fd[2];
    if (pipe(fd) != 0) {
        state.SkipWithError("no pipe");
        return;
    }
    const int wanted = int(std::min<benchmark::IterationCount>(state.max_iterations, 16));
    const pid_t pid = fork();
    if (pid == 0) {
        close(fd[0]);
        Figures f;
        {
            simtest::SimProcess sim;
            if (StartSim(size, path, sim)) {
                measure(wanted, f, sim);
                sim.stop();
            } else {
                Fail(f, "tolva-sim did not start");
            }
        }
        std::remove(path.c_str());
        const char* p = reinterpret_cast<const char*>(&f);
        for (size_t left = sizeof f; left > 0;) {
            const ssize_t n = write(fd[1], p, left);
            if (n <= 0)
                break;
            p += n;
            left -= size_t(n);
        }
        _exit(0);
    }
    close(fd[1]);
    Figures f;
    size_t got = 0;
    char* p = reinterpret_cast<char*>(&f);
    while (pid > 0 && got < sizeof f) {
        const ssize_t n = read(fd[0], p + got, sizeof f - got);
        if (n <= 0)
            break;
        got += size_t(n);
    }
    close(fd[0]);
    if (pid > 0)
        waitpid(pid, nullptr, 0);
    if (got != sizeof f || f.error[0]) {
        state.SkipWithError(got != sizeof f ? "the measuring process ended without its figures" : f.error);
        return;
    }
    int i = 0;
    for (auto _ : state)
        state.SetIterationTime(f.seconds[std::min(i++, f.iterations - 1)]);
    const double n = double(std::max(1, f.iterations));
    if (withTree) {
        state.counters["client_init_ms"] = f.initMs / n;
        state.counters["tree_shown_after_init_ms"] = f.treeMs / n;
        state.counters["rss_after_tree_bytes"] = f.rss;
    } else {
        state.counters["rss_after_login_bytes"] = f.rss;
    }
    state.counters["rss_per_channel_bytes"] = f.rss / double(state.range(0));
}

void BM_LoginToClientInit(benchmark::State& state)
{
    orgbench::OrgSize size;
    size.channelsPerDevice = 5;
    size.devices = int(state.range(0)) / size.channelsPerDevice;
    size.departments = std::max(1, size.devices / 20);
    const std::string path = "/tmp/tolva-bench-org-" + std::to_string(state.range(0)) + ".xml";
    RunInChild(
        state, size, path,
        [&](int iterations, Figures& f, simtest::SimProcess& sim) {
            for (; f.iterations < iterations; ++f.iterations) {
                Console console;
                const auto start = std::chrono::steady_clock::now();
                const bool ok = console.LogIn(sim.port());
                const auto end = std::chrono::steady_clock::now();
                f.seconds[f.iterations] = std::chrono::duration<double>(end - start).count();
                f.rss = ResidentBytes();
                if (!ok) {
                    Fail(f, "no Client Init OK within 50 s");
                    break;
                }
            }
        },
        false);
}

// Node kinds of the live view's organisation tree.
Wyn::NodeTypeMask LiveViewKinds()
{
    return Wyn::NodeTypeMask::Bits({0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24, 25, 26,
                                    27, 28, 30, 31, 32, 33, 34, 37, 38, 39, 45, 46, 49, 50, 51});
}

void BM_LoginToTreeShown(benchmark::State& state)
{
    const orgbench::OrgSize size = orgbench::LargeSite(int(state.range(0)));
    const std::string path = "/tmp/tolva-bench-tree-org-" + std::to_string(state.range(0)) + ".xml";
    RunInChild(
        state, size, path,
        [&](int iterations, Figures& f, simtest::SimProcess& sim) {
            // The last device's last video channel: in the tree once the tree is whole.
            const std::string last =
                std::to_string(1000000 + size.devices - 1) + "$1$0$" + std::to_string(size.channelsPerDevice - 1);
            for (; f.iterations < iterations; ++f.iterations) {
                Console console;
                QElapsedTimer clock;
                clock.start();
                if (!console.LogIn(sim.port())) {
                    Fail(f, "no Client Init OK within 50 s");
                    break;
                }
                const double atInit = clock.nsecsElapsed() / 1e6;
                bool filled = false;
                {
                    Wyn::QDeviceTreeWndOrg wnd(nullptr);
                    wnd.resize(300, 800);
                    wnd.SetTreeOption(1);
                    wnd.SetShowCount(true);
                    wnd.SetTreeTypeMask(LiveViewKinds());
                    // The hub's tree message worker on the logged-in entity.
                    auto* worker = new Wyn::CTreeMsgTransfer;
                    worker->Init(console.entity);
                    wnd.SetTreeMsgTransfer(worker);
                    bool loaded = false;
                    QObject::connect(&wnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded, [&] { loaded = true; });
                    wnd.show();
                    wnd.InitDeviceTreeCtrl(LiveViewKinds(), false, true, 1, 0, true, std::string(), 0x7fff);
                    while (!(filled = loaded && wnd.FindItem(last)) && clock.elapsed() < atInit + 300000)
                        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                    const double atTree = clock.nsecsElapsed() / 1e6;
                    f.seconds[f.iterations] = atTree / 1e3;
                    f.initMs += atInit;
                    f.treeMs += atTree - atInit;
                    f.rss = ResidentBytes();
                    wnd.UnregisterTreeListener();
                    worker->UnInit();
                    worker->release();
                }
                if (!filled) {
                    Fail(f, "the tree did not hold the last channel within 300 s");
                    break;
                }
            }
        },
        true);
}

BENCHMARK(BM_LoginToClientInit)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK(BM_LoginToTreeShown)
    ->Arg(10000)
    ->Arg(200000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The tree window is drawn offscreen unless a display is asked for.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
