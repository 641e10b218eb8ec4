// Device requests routed through the server manager to the two device
// management servers of tolva-sim and answered, one at a time; the median
// round trip is reported as a counter.
#include "SimProcess.h"
#include "bench/common/CmsLogin.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace Pavo;

namespace {

// Answers of the requests it sends, and of the routed requests as the
// callbacks deliver them.
class Waiter : public PavoModule {
public:
    explicit Waiter(PavoEntityImpl* e) : PavoModule(PAVO_MDL_EXTRA, e) {}
    int Ask(PavoMessage* msg, PavoModule* to)
    {
        Arm(msg->GetInnerMsg());
        if (msg->SendTo(this, to, false) != 0)
            return -1;
        return Wait();
    }
    void Arm(PavoCBMessage* record)
    {
        std::lock_guard<std::mutex> l(m);
        expected = record;
        done = false;
    }
    int Wait()
    {
        std::unique_lock<std::mutex> l(m);
        if (!cv.wait_for(l, std::chrono::seconds(10), [&] { return done; }))
            return -2;
        return result;
    }
    void Done(PavoCBMessage* record)
    {
        std::lock_guard<std::mutex> l(m);
        if (record != expected)
            return;
        result = record->nResult;
        done = true;
        cv.notify_all();
    }
    static int OnCallback(int, PavoCBMessage* record, void* user)
    {
        if (record->nKind == PAVO_KIND_RESPONSE)
            static_cast<Waiter*>(user)->Done(record);
        return 0;
    }

protected:
    ~Waiter() override { Stop(); }
    int DealWithOneResponse(PavoMessage* msg) override
    {
        Done(msg->GetInnerMsg());
        return 0;
    }

private:
    std::mutex m;
    std::condition_variable cv;
    PavoCBMessage* expected = nullptr;
    bool done = false;
    int result = 0;
};

bool BothServersIn(ServerMgrMdl* mgr)
{
    for (const char* id : {"dms-01", "dms-02"}) {
        qbx::DRef<ServerClientMdl> m = mgr->DmsModuleOf(id);
        DMSClientMdl* dms = dynamic_cast<DMSClientMdl*>(m.get());
        if (!dms || !dms->IsLoggedIn(id))
            return false;
    }
    return true;
}

void BM_DeviceRequestRouting(benchmark::State& state)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    cmstest::SimProcess sim;
    int port = sim.Start({"--port", "0", "--password", "bench", "--quiet"});
    if (port <= 0) {
        state.SkipWithError("tolva-sim did not start");
        return;
    }
    RegisterCmsModule();
    RegisterServerMgrModule();
    PavoEntityImpl* entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
    entity->Init();
    PavoModule* cms = entity->GetServerModule(PAVO_MDL_CMS);
    ServerMgrMdl* mgr = dynamic_cast<ServerMgrMdl*>(entity->GetServerModule(PAVO_MDL_SERVER_MGR));
    qbx::DRef<Waiter> waiter = qbx::DRef<Waiter>::adopt(new Waiter(entity));
    waiter->Start();
    PtzDirectionMsg probe;
    int type = 1;
    while (type < 256 && MsgCallbackModule::CategoryOfType(type) != MsgCallbackModule::CategoryOfRecord(&probe))
        ++type;
    entity->GetCallbackModule()->AddCallbackInfo(type, &Waiter::OnCallback, waiter.get());

    qbx::DRef<PavoMessage> tree = PavoMessage::Create(7);
    GetGroupMsg* g = dynamic_cast<GetGroupMsg*>(tree->GetInnerMsg());
    qbx::DStr::strcpy_x(g->orgCode, sizeof g->orgCode, "001");
    g->subType = -1;
    bool ready = mgr &&
                 benchcms::Login([&](PavoMessage* m) { return waiter->Ask(m, cms); }, port, "admin", "bench") == 0 &&
                 benchcms::OnlySecureLogins(sim.Command("logins")) && waiter->Ask(tree.get(), cms) == 0;
    for (int i = 0; ready && i < 1000 && !BothServersIn(mgr); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (!ready || !BothServersIn(mgr)) {
        state.SkipWithError("secure login, organisation or device management servers failed");
    } else {
        const char* channels[] = {"1000001$1$0$1", "1000002$1$0$1"};
        std::vector<double> latencies;
        size_t n = 0;
        for (auto _ : state) {
            qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PTZ_DIRECTION);
            PtzDirectionMsg* r = dynamic_cast<PtzDirectionMsg*>(msg->GetInnerMsg());
            qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, channels[n++ % 2]);
            r->nCommand = 1;
            r->nParam = 5;
            auto start = std::chrono::steady_clock::now();
            if (waiter->Ask(msg.get(), mgr) != 0) {
                state.SkipWithError("request failed");
                break;
            }
            latencies.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
        state.SetItemsProcessed(state.iterations());
        if (!latencies.empty()) {
            std::nth_element(latencies.begin(), latencies.begin() + latencies.size() / 2, latencies.end());
            state.counters["median_us"] = latencies[latencies.size() / 2];
        }
    }
    entity->GetCallbackModule()->DelCallbackInfo(type, &Waiter::OnCallback, waiter.get());
    waiter->Stop();
    PavoFactory::ReleaseSDKEntity(entity);
    sim.Kill();
}
BENCHMARK(BM_DeviceRequestRouting)->UseRealTime()->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
