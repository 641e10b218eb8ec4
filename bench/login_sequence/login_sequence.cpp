// BM_LoginToClientInit: the login component's Login to "Client Init OK" (the
// whole organisation loaded, as the tree shows it) against tolva-sim serving
// a generated organisation (Arg = channels; five per device), in ms of wall
// time, with the resident memory after the login, whole and per channel.
// BM_LoginToTreeShown: the same login (Arg = channels; sixteen per device, 125
// devices per department) and then the live view's organisation tree window,
// offscreen, until it holds the last device's channels: wall time from Login
// to the filled tree, with the part up to "Client Init OK" and the part after
// it as counters, and the resident memory after each login and tree.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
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

// tolva-sim serving a generated organisation written to path; false (the
// benchmark skipped) when it does not start.
bool StartSim(benchmark::State& state, const orgbench::OrgSize& size, const std::string& path, simtest::SimProcess& sim)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    {
        std::ofstream out(path, std::ios::trunc);
        out << orgbench::GenerateOrganisation(size);
    }
    if (!sim.start({"--org", path, "--user", "admin", "--password", "bench"}) || !sim.waitListening(300000)) {
        state.SkipWithError("tolva-sim did not start");
        return false;
    }
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    return true;
}

void BM_LoginToClientInit(benchmark::State& state)
{
    orgbench::OrgSize size;
    size.channelsPerDevice = 5;
    size.devices = int(state.range(0)) / size.channelsPerDevice;
    size.departments = std::max(1, size.devices / 20);
    const std::string path = "/tmp/tolva-bench-org-" + std::to_string(state.range(0)) + ".xml";
    simtest::SimProcess sim;
    if (!StartSim(state, size, path, sim)) {
        std::remove(path.c_str());
        return;
    }
    double rss = 0;
    for (auto _ : state) {
        Console console;
        const auto start = std::chrono::steady_clock::now();
        const bool ok = console.LogIn(sim.port());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        rss = ResidentBytes();
        if (!ok) {
            state.SkipWithError("no Client Init OK within 50 s");
            break;
        }
    }
    state.counters["rss_after_login_bytes"] = rss;
    state.counters["rss_per_channel_bytes"] = rss / double(state.range(0));
    sim.stop();
    std::remove(path.c_str());
}

// Node kinds of the live view's organisation tree.
Wyn::NodeTypeMask LiveViewKinds()
{
    return Wyn::NodeTypeMask::Bits({0,  1,  2,  6,  7,  8,  14, 15, 16, 18, 19, 23, 24, 25, 26,
                                    27, 28, 30, 31, 32, 33, 34, 37, 38, 39, 45, 46, 49, 50, 51});
}

void BM_LoginToTreeShown(benchmark::State& state)
{
    orgbench::OrgSize size;
    size.channelsPerDevice = 16;
    size.devices = int(state.range(0)) / size.channelsPerDevice;
    size.departments = std::max(1, size.devices / 125);
    const std::string path = "/tmp/tolva-bench-tree-org-" + std::to_string(state.range(0)) + ".xml";
    simtest::SimProcess sim;
    if (!StartSim(state, size, path, sim)) {
        std::remove(path.c_str());
        return;
    }
    // The last device's last video channel: in the tree once the tree is whole.
    const std::string last =
        std::to_string(1000000 + size.devices - 1) + "$1$0$" + std::to_string(size.channelsPerDevice - 1);
    double initMs = 0, treeMs = 0, rss = 0;
    for (auto _ : state) {
        Console console;
        QElapsedTimer clock;
        clock.start();
        if (!console.LogIn(sim.port())) {
            state.SkipWithError("no Client Init OK within 50 s");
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
            wnd.SetTreeDataManager(console.tree);
            bool loaded = false;
            QObject::connect(&wnd, &Wyn::QDeviceTreeWnd::sgnTreeLoaded, [&] { loaded = true; });
            wnd.show();
            wnd.InitDeviceTreeCtrl(0x1 | 0x2 | 0x4, 0, 1);
            while (!(filled = loaded && wnd.FindItem(last)) && clock.elapsed() < atInit + 300000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            const double atTree = clock.nsecsElapsed() / 1e6;
            state.SetIterationTime(atTree / 1e3);
            initMs += atInit;
            treeMs += atTree - atInit;
            rss = ResidentBytes();
            wnd.UnregisterTreeListener();
        }
        if (!filled) {
            state.SkipWithError("the tree did not hold the last channel within 300 s");
            break;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["client_init_ms"] = initMs / n;
    state.counters["tree_shown_after_init_ms"] = treeMs / n;
    state.counters["rss_after_tree_bytes"] = rss;
    state.counters["rss_per_channel_bytes"] = rss / double(state.range(0));
    sim.stop();
    std::remove(path.c_str());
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
