// The frame every function module shares: handing out the 21 modules, the
// session gate, sequence numbers, callback registration, delivery by range,
// and the failure answer of a request that no module can take.
#include "FuncTestSupport.h"
#include "qbx/DPrintLog.h"
#include "sdk/Src/PavoAlarm.h"
#include "sdk/Src/PavoAlarmBusiness.h"
#include "sdk/Src/PavoBay.h"
#include "sdk/Src/PavoCall.h"
#include "sdk/Src/PavoDiagnose.h"
#include "sdk/Src/PavoExtra_A.h"
#include "sdk/Src/PavoExtra_M.h"
#include "sdk/Src/PavoGbt28181.h"
#include "sdk/Src/PavoGeneral.h"
#include "sdk/Src/PavoIntelligent.h"
#include "sdk/Src/PavoIvspcStat.h"
#include "sdk/Src/PavoPec.h"
#include "sdk/Src/PavoPlayback.h"
#include "sdk/Src/PavoPowerEnergy.h"
#include "sdk/Src/PavoPrison.h"
#include "sdk/Src/PavoPtz.h"
#include "sdk/Src/PavoReal.h"
#include "sdk/Src/PavoServerInfo.h"
#include "sdk/Src/PavoSnvd.h"
#include "sdk/Src/PavoTalk.h"
#include "sdk/Src/PavoTvWall.h"
#include "sdk/Src/PavoRet.h"
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace Pavo;
using namespace functest;

namespace {

const int kTypes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 50};

TEST(FuncFramework, EveryTypeHandsOutItsModuleOnce)
{
    Entity e;
    for (int type : kTypes) {
        SCOPED_TRACE(type);
        IPavoFuncBase* first = e.entity->GetFuncMdl(type);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->GetModuleType(), type);
        EXPECT_EQ(e.entity->GetFuncMdl(type), first);
    }
}

// Each type's module is the facade of its own feature interface.
TEST(FuncFramework, EveryModuleHasItsFeatureInterface)
{
    Entity e;
    IPavoEntity* entity = e.entity;
    EXPECT_NE(dynamic_cast<IPavoGeneral*>(entity->GetFuncMdl(1)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoReal*>(entity->GetFuncMdl(2)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoPtz*>(entity->GetFuncMdl(3)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoPlayback*>(entity->GetFuncMdl(4)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoTalk*>(entity->GetFuncMdl(5)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoIntelligent*>(entity->GetFuncMdl(6)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoAlarm*>(entity->GetFuncMdl(7)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoBay*>(entity->GetFuncMdl(8)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoTvWall*>(entity->GetFuncMdl(9)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoExtra_M*>(entity->GetFuncMdl(10)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoPec*>(entity->GetFuncMdl(11)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoGbt28181*>(entity->GetFuncMdl(12)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoServerInfo*>(entity->GetFuncMdl(13)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoSnvd*>(entity->GetFuncMdl(14)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoPrison*>(entity->GetFuncMdl(15)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoExtra_A*>(entity->GetFuncMdl(16)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoAlarmBusiness*>(entity->GetFuncMdl(17)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoDiagnose*>(entity->GetFuncMdl(18)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoIvspcStat*>(entity->GetFuncMdl(19)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoPowerEnergy*>(entity->GetFuncMdl(20)), nullptr);
    EXPECT_NE(dynamic_cast<IPavoCall*>(entity->GetFuncMdl(50)), nullptr);
    // No module answers to another's interface.
    EXPECT_EQ(dynamic_cast<IPavoReal*>(entity->GetFuncMdl(3)), nullptr);
}

TEST(FuncFramework, UnknownTypeIsNullAndLogged)
{
    char dir[] = "/tmp/funclogXXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    qbx::DPrintLog::instance()->SetLogDir(dir, "functest");
    Entity e;
    for (int type : {0, 21, 49, 51, -1})
        EXPECT_EQ(e.entity->GetFuncMdl(type), nullptr) << type;
    std::ifstream in(qbx::DPrintLog::instance()->LogPath());
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("unknown module type 21"), std::string::npos);
    EXPECT_NE(text.str().find("unknown module type 51"), std::string::npos);
    const char* bin = getenv("TOLVA_BIN_DIR");
    qbx::DPrintLog::instance()->SetLogDir(bin ? bin : ".", "functest");
    std::filesystem::remove_all(dir);
}

TEST(FuncFramework, ManyThreadsGetOneModulePerType)
{
    for (int round = 0; round < 5; ++round) {
        // Types the entity does not create at start-up.
        Entity e;
        const int lazy[] = {8, 14, 15, 17, 18, 19, 20, 50};
        std::atomic<bool> go{false};
        std::vector<std::thread> threads;
        std::vector<std::vector<IPavoFuncBase*>> got(8);
        for (int t = 0; t < 8; ++t)
            threads.emplace_back([&, t] {
                while (!go)
                    std::this_thread::yield();
                for (int type : lazy)
                    got[size_t(t)].push_back(e.entity->GetFuncMdl(type));
            });
        go = true;
        for (auto& th : threads)
            th.join();
        for (size_t i = 0; i < 8; ++i) {
            ASSERT_NE(got[0][i], nullptr);
            for (int t = 1; t < 8; ++t)
                EXPECT_EQ(got[size_t(t)][i], got[0][i]) << lazy[i];
        }
    }
}

TEST(FuncFramework, GateClosedInClientModeUntilLogin)
{
    Entity e(1);
    e.Module(PAVO_MDL_CMS)->logined = false;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    int before = e.entity->GetSequence();
    EXPECT_EQ(real->OpenVideo("dev$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr), -1);
    EXPECT_EQ(real->GetStreamUrl("dev$1$0$1", 0, 0, 1), -1);
    EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Count(), 0u);
    // No number was drawn by the refused calls.
    EXPECT_EQ(e.entity->GetSequence(), before + 1);
    e.Module(PAVO_MDL_CMS)->logined = true;
    EXPECT_EQ(real->OpenVideo("dev$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr), before + 2);
}

TEST(FuncFramework, OutsideClientModeTheGateIsOpenButClientOnlyRequestsAreNotSent)
{
    for (int mode : {0, 2, 3}) {
        SCOPED_TRACE(mode);
        Entity e(mode);
        e.Module(PAVO_MDL_CMS)->logined = false;
        IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
        EXPECT_GT(real->OpenVideo("dev$1$0$1", 0, 0, 1, nullptr, nullptr, 0, nullptr), 0);
        e.Module(PAVO_MDL_TRANSIT)->Clear();
        int before = e.entity->GetSequence();
        EXPECT_EQ(real->OpenMulticastVideo("dev$1$0$1", 0, 0, nullptr, nullptr, 701), -1);
        EXPECT_EQ(real->OpenMulticastVideoByChannelNo("dev", 0, 0, 2, nullptr, nullptr, 701), -1);
        EXPECT_EQ(real->OpenVideoViaGateway("dev$1$0$1", 0, nullptr, nullptr, 0, 0, 0, 1, 256), -1);
        EXPECT_EQ(real->VideoRecord(1, "dev$1$0$1", 0), -1);
        EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Count(), 0u);
        EXPECT_EQ(e.Module(PAVO_MDL_CMS)->Count(), 0u);
        EXPECT_EQ(e.entity->GetSequence(), before + 1);
    }
}

TEST(FuncFramework, SequenceNumbersAreUniqueAcrossModulesAndThreads)
{
    Entity e;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    std::vector<std::vector<int>> seqs(6);
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i)
                seqs[size_t(t)].push_back(t % 2 ? real->PauseVideo(i) : real->ResumeVideo(i));
        });
    for (auto& th : threads)
        th.join();
    std::set<int> all;
    for (auto& v : seqs)
        for (int s : v) {
            EXPECT_GT(s, 0);
            all.insert(s);
        }
    EXPECT_EQ(all.size(), 1200u);
    EXPECT_EQ(e.Module(PAVO_MDL_TRANSIT)->Count(), 1200u);
}

TEST(FuncFramework, CallbackRegistrationRefusesDuplicatesAndUnknownPairs)
{
    Entity e;
    CallbackSink sink, other;
    IPavoFuncBase* real = e.entity->GetFuncMdl(PAVO_FUNC_REAL);
    EXPECT_EQ(real->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    EXPECT_EQ(real->AddCallbackInfo(&CallbackSink::OnRecord, &sink), -1);
    EXPECT_EQ(real->AddCallbackInfo(nullptr, &sink), -1);
    EXPECT_EQ(real->DelCallbackInfo(&CallbackSink::OnRecord, &other), -1);
    EXPECT_EQ(real->DelCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    EXPECT_EQ(real->DelCallbackInfo(&CallbackSink::OnRecord, &sink), -1);
}

// Answers and notifications reach the callbacks of the module whose range
// holds their command id, and no other; 82 and 83 go by session kind.
TEST(FuncFramework, DeliveryByCommandRange)
{
    Entity e;
    std::map<int, CallbackSink> sinks;
    for (int type : kTypes)
        ASSERT_EQ(e.entity->GetFuncMdl(type)->AddCallbackInfo(&CallbackSink::OnRecord, &sinks[type]), 0);
    struct Row {
        int cmd;
        int type;
        int sessionKind;
    };
    const Row rows[] = {{7, 1, 0},     {102, 2, 0},   {203, 3, 0},   {302, 4, 0},   {402, 5, 0},   {502, 6, 0},
                        {452, 7, 0},   {1702, 7, 0},  {704, 8, 0},   {602, 9, 0},   {1002, 10, 0}, {556, 11, 0},
                        {1102, 12, 0}, {1202, 13, 0}, {1302, 14, 0}, {1402, 15, 0}, {1502, 16, 0}, {1602, 17, 0},
                        {1802, 18, 0}, {1903, 19, 0}, {2007, 20, 0}, {3003, 50, 0}, {82, 2, 1},    {83, 4, 2},
                        {82, 5, 3},    {83, 8, 4}};
    size_t expected = 0;
    std::map<int, size_t> per;
    for (const Row& row : rows) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(row.cmd);
        ASSERT_NE(msg->GetInnerMsg(), nullptr) << row.cmd;
        msg->GetInnerMsg()->nSequence = 1000 + row.cmd;
        if (row.sessionKind)
            dynamic_cast<SessionNotfiyMsg*>(msg->GetInnerMsg())->nSessionKind = row.sessionKind;
        e.Deliver(msg, row.sessionKind ? PAVO_KIND_NOTIFY : PAVO_KIND_RESPONSE, 3);
        ++expected;
        ++per[row.type];
        ASSERT_TRUE(sinks[row.type].WaitFor(per[row.type])) << row.cmd;
    }
    for (const Row& row : rows) {
        bool found = false;
        for (const Seen& s : sinks[row.type].Items())
            found = found || (s.cmd == row.cmd && s.sequence == 1000 + row.cmd && s.result == 3);
        EXPECT_TRUE(found) << row.cmd;
    }
    size_t total = 0;
    for (auto& kv : sinks) {
        EXPECT_EQ(kv.second.Items().size(), per[kv.first]) << kv.first;
        total += kv.second.Items().size();
    }
    EXPECT_EQ(total, expected);
}

// A request whose target module is missing or refuses it is answered with
// PAVO_RET_SENDDATA_FAILED and its own sequence number.
TEST(FuncFramework, UnpostableRequestIsAnsweredWithFailure)
{
    Entity e;
    CallbackSink sink;
    IPavoReal* real = e.Func<IPavoReal>(PAVO_FUNC_REAL);
    ASSERT_EQ(real->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    e.Module(PAVO_MDL_TRANSIT)->refuse = true;
    int refused = real->PauseVideo(9);
    ASSERT_GT(refused, 0);
    ASSERT_TRUE(sink.WaitFor(1));
    Seen s = sink.Items()[0];
    EXPECT_EQ(s.cmd, 104);
    EXPECT_EQ(s.sequence, refused);
    EXPECT_EQ(s.kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(s.result, PAVO_RET_SENDDATA_FAILED);
}

TEST(FuncFramework, MissingTargetModuleIsAnsweredWithFailure)
{
    // No transit module in this entity.
    RegisterCaptureModules();
    RegisterServerModule(PAVO_MDL_TRANSIT, nullptr);
    PavoEntityImpl* entity = new PavoEntityImpl(1);
    entity->GetCallbackModule()->Start();
    CallbackSink sink;
    IPavoReal* real = dynamic_cast<IPavoReal*>(entity->GetFuncMdl(PAVO_FUNC_REAL));
    ASSERT_NE(real, nullptr);
    ASSERT_EQ(real->AddCallbackInfo(&CallbackSink::OnRecord, &sink), 0);
    int seq = real->CloseVideo(5);
    ASSERT_GT(seq, 0);
    ASSERT_TRUE(sink.WaitFor(1));
    EXPECT_EQ(sink.Items()[0].sequence, seq);
    EXPECT_EQ(sink.Items()[0].result, PAVO_RET_SENDDATA_FAILED);
    delete entity;
    RegisterCaptureModules();
}

} // namespace
