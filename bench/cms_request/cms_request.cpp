// Round trips of one central-server request through the SDK entity, the
// central server client, loopback TCP and tolva-sim, beside the protocol
// core's raw encode and decode of the same request and answer.
#include "SimProcess.h"
#include "bench/common/CmsLogin.h"
#include "protocol/messages/CFLCUGetDevDms.h"
#include "qbx/DStr.h"
#include "sdk/Module/CMSClientMdl.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <string>

using namespace Pavo;

namespace {

void BM_CmsRequest(benchmark::State& state)
{
    setenv("TOLVA_BIN_DIR", getenv("TOLVA_BIN_DIR") ? getenv("TOLVA_BIN_DIR") : TOLVA_DEFAULT_BIN_DIR, 0);
    cmstest::SimProcess sim;
    int port = sim.Start({"--port", "0", "--password", "bench", "--quiet"});
    if (port <= 0) {
        state.SkipWithError("tolva-sim did not start");
        return;
    }
    RegisterCmsModule();
    PavoEntityImpl* entity = static_cast<PavoEntityImpl*>(PavoFactory::CreateSDKEntity(1));
    entity->Init();
    PavoModule* cms = entity->GetServerModule(PAVO_MDL_CMS);
    qbx::DRef<benchcms::Answers> waiter = qbx::DRef<benchcms::Answers>::adopt(new benchcms::Answers(entity));
    waiter->Start();
    if (benchcms::Login([&](PavoMessage* m) { return waiter->Ask(m, cms); }, port, "admin", "bench") != 0) {
        state.SkipWithError("login failed");
    } else if (!benchcms::OnlySecureLogins(sim.Command("logins"))) {
        state.SkipWithError("a login sent the password in clear text");
    } else {
        for (auto _ : state) {
            qbx::DRef<PavoMessage> msg = PavoMessage::Create(5108);
            QueryDevServerMsg* q = static_cast<QueryDevServerMsg*>(msg->GetInnerMsg());
            qbx::DStr::strcpy_x(q->szDeviceId, sizeof q->szDeviceId, "1000001");
            if (waiter->Ask(msg.get(), cms) != 0) {
                state.SkipWithError("request failed");
                break;
            }
        }
        state.SetItemsProcessed(state.iterations());
    }
    waiter->Stop();
    PavoFactory::ReleaseSDKEntity(entity);
    sim.Kill();
}
BENCHMARK(BM_CmsRequest)->UseRealTime()->MinTime(2.0);

void BM_CmsRequest_RawCodec(benchmark::State& state)
{
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 67\r\nContent-Type: text/xml\r\n"
                               "CFL_Asynch:operation=cuGetDevDms&session=1&sequence=9&unit=CMS&id=0\r\n\r\n"
                               "<body><dmsId>dms-01</dmsId><dmsAddr>127.0.0.1:9000</dmsAddr></body>";
    for (auto _ : state) {
        CFLCUGetDevDmsRequest req;
        req.setServer("127.0.0.1", 9000);
        req.setSequence(9);
        req.id = 1001;
        qbx::DStr::strcpy_x(req.devid, sizeof req.devid, "1000001");
        int rc = req.encode();
        benchmark::DoNotOptimize(rc);
        benchmark::DoNotOptimize(req.http().outputLength());
        CFLCUGetDevDmsResponse res;
        int used = res.decode(answer.data(), int(answer.size()));
        benchmark::DoNotOptimize(used);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CmsRequest_RawCodec);

} // namespace

BENCHMARK_MAIN();
