// BM_LoginToClientInit: the login component's Login to "Client Init OK" (the
// whole organisation loaded, as the tree shows it) against tolva-sim serving
// a generated organisation (Arg = channels; five per device), in ms of wall
// time, with the resident memory after the login, whole and per channel.
#include <benchmark/benchmark.h>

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

void BM_LoginToClientInit(benchmark::State& state)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    orgbench::OrgSize size;
    size.channelsPerDevice = 5;
    size.devices = int(state.range(0)) / size.channelsPerDevice;
    size.departments = std::max(1, size.devices / 20);
    const std::string path = "/tmp/tolva-bench-org-" + std::to_string(state.range(0)) + ".xml";
    {
        std::ofstream out(path, std::ios::trunc);
        out << orgbench::GenerateOrganisation(size);
    }
    simtest::SimProcess sim;
    if (!sim.start({"--org", path, "--user", "admin", "--password", "bench"}) || !sim.waitListening(300000)) {
        state.SkipWithError("tolva-sim did not start");
        return;
    }
    Pavo::RegisterFuncModules();
    Pavo::RegisterCmsModule();
    double rss = 0;
    for (auto _ : state) {
        Pavo::IPavoEntity* entity = Pavo::PavoFactory::CreateSDKEntity(1);
        entity->Init();
        entity->SetInitOptions(1, 0, 0, 0);
        entity->SetDevInfoCompress(1); // as the control asks by default
        Wyn::HubComponents hub;
        hub.entity = entity;
        auto* login = new Wyn::CLoginOperation();
        auto* device = new Wyn::CDeviceInfoOper();
        auto* tree = new Wyn::CTreeDataManager();
        auto* alarm = new Wyn::CAlarmAnalyse();
        login->Attach(hub);
        hub.item[Wyn::HUB_DEVICE_INFO] = device;
        tree->Attach(hub);
        login->SetIDeviceInfoComponent(device);
        login->SetAlarmAnalyse(alarm);
        login->SetITreeDataMgrComponent(tree);
        login->Engine()->SetVersionFile("/nonexistent/Version.xml");
        benchsim::InitDone done;
        login->SetListener(&done);

        const auto start = std::chrono::steady_clock::now();
        login->Login("127.0.0.1", sim.port(), "admin", "bench");
        const bool ok = done.Wait(50000);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        rss = ResidentBytes();

        login->Detach();
        tree->Detach();
        device->Detach();
        alarm->Detach();
        delete login;
        delete tree;
        delete device;
        delete alarm;
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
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

BENCHMARK(BM_LoginToClientInit)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(200000)
    ->Arg(1000000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

BENCHMARK_MAIN();
