#pragma once
// tolva-sim with the demo organisation and a console logged in to it, for
// the benchmarks that play the simulator's cameras.
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>

#include "bench/common/CmsLogin.h"
#include "components/AlarmAnalyse/CAlarmAnalyse.h"
#include "components/DeviceInfo/CDeviceInfoOper.h"
#include "components/Login/CLogin.h"
#include "components/Login/CLoginOperation.h"
#include "components/TreeDataManager/CTreeDataManager.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoFuncModules.h"
#include "tests/simulator/SimProcess.h"

namespace benchsim {

class InitDone : public Wyn::IClientInitListener {
public:
    int OnInitStatus(void*, int, const char* text, int result) override
    {
        std::lock_guard<std::mutex> g(m_lock);
        if (result == -1 || std::string(text ? text : "") == "Client Init OK") {
            m_ok = result != -1;
            m_done = true;
            m_cv.notify_all();
        }
        return 0;
    }
    int OnCmsDisconnect() override { return 0; }
    bool Wait(int ms)
    {
        std::unique_lock<std::mutex> g(m_lock);
        m_cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return m_done; });
        return m_done && m_ok;
    }

private:
    std::mutex m_lock;
    std::condition_variable m_cv;
    bool m_done = false, m_ok = false;
};

class LoggedIn {
public:
    bool Start()
    {
        setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
        setenv("TOLVA_SOURCE_DIR", getenv("TOLVA_SOURCE_DIR") ? getenv("TOLVA_SOURCE_DIR") : TOLVA_DEFAULT_SOURCE_DIR,
               0);
        if (!sim.startDefault())
            return false;
        Pavo::RegisterFuncModules();
        Pavo::RegisterCmsModule();
        Pavo::RegisterTransitModule();
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        entity->Init();
        entity->SetInitOptions(1, 0, 0, 0);
        Wyn::HubComponents hub;
        hub.entity = entity;
        login->Attach(hub);
        hub.item[Wyn::HUB_DEVICE_INFO] = device.get();
        tree->Attach(hub);
        login->SetIDeviceInfoComponent(device.get());
        login->SetAlarmAnalyse(alarm.get());
        login->SetITreeDataMgrComponent(tree.get());
        login->Engine()->SetVersionFile("/nonexistent/Version.xml");
        login->SetListener(&done);
        login->Login("127.0.0.1", sim.port(), "admin", "s3cret");
        if (!done.Wait(50000))
            return false;
        // The console's login is the secure one: a plain login is a failure here.
        const std::string logins = sim.command("logins");
        if (!benchcms::OnlySecureLogins(logins)) {
            fprintf(stderr, "login to tolva-sim was not the secure one: %s\n", logins.c_str());
            return false;
        }
        return true;
    }
    ~LoggedIn()
    {
        login->Detach();
        tree->Detach();
        device->Detach();
        alarm->Detach();
        login.reset();
        tree.reset();
        device.reset();
        alarm.reset();
        if (entity)
            Pavo::PavoFactory::ReleaseSDKEntity(entity);
        sim.stop();
    }
    simtest::SimProcess sim;
    Pavo::IPavoEntity* entity = nullptr;
    std::unique_ptr<Wyn::CLoginOperation> login{new Wyn::CLoginOperation};
    std::unique_ptr<Wyn::CDeviceInfoOper> device{new Wyn::CDeviceInfoOper};
    std::unique_ptr<Wyn::CTreeDataManager> tree{new Wyn::CTreeDataManager};
    std::unique_ptr<Wyn::CAlarmAnalyse> alarm{new Wyn::CAlarmAnalyse};
    InitDone done;
};

// Runs the benchmarks with a console logged in to tolva-sim; console points at
// it while they run (null when the login failed). The caller owns the application.
inline void RunLoggedIn(int* argc, char** argv, LoggedIn*& console)
{
    benchmark::Initialize(argc, argv);
    std::unique_ptr<LoggedIn> login(new LoggedIn);
    if (login->Start())
        console = login.get();
    benchmark::RunSpecifiedBenchmarks();
    console = nullptr;
    login.reset();
    benchmark::Shutdown();
}

} // namespace benchsim
