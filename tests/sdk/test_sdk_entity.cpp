// The SDK entity and its factory: registration points, function modules,
// sequence numbers, options, timers and release.
#include "SdkTestSupport.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include <gtest/gtest.h>
#include <pthread.h>
#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

using namespace Pavo;
using sdktest::Mailbox;

namespace {

std::mutex g_createdMutex;
std::vector<int> g_created;

class TestFunc : public IPavoFuncBase {
public:
    TestFunc(PavoEntityImpl* entity, int type) : m_entity(entity), m_type(type)
    {
        std::lock_guard<std::mutex> l(g_createdMutex);
        g_created.push_back(type);
    }
    int GetModuleType() override { return m_type; }
    int AddCallbackInfo(PavoCallback cb, void* user) override
    {
        return m_entity->GetCallbackModule()->AddCallbackInfo(m_type, cb, user);
    }
    int DelCallbackInfo(PavoCallback cb, void* user) override
    {
        return m_entity->GetCallbackModule()->DelCallbackInfo(m_type, cb, user);
    }

private:
    PavoEntityImpl* m_entity;
    int m_type;
};

template <int Type>
IPavoFuncBase* NewFunc(PavoEntityImpl* e)
{
    if (Type == 17)
        std::this_thread::sleep_for(std::chrono::milliseconds(20)); // widen the race window
    return new TestFunc(e, Type);
}

// Server module that answers every request with its own type as result and
// records the server-type list edits.
class TestServer : public sdktest::ProbeModule {
public:
    explicit TestServer(PavoEntityImpl* e, int type) : sdktest::ProbeModule(type, e)
    {
        onRequest = [this](PavoMessage* m) {
            m->Reply(GetModuleType() == PAVO_MDL_CMS ? 0 : 1);
            return 0;
        };
    }
    void RemoveServerType(int t) override { edits.push_back(-t); }
    void AppendServerType(int t) override { edits.push_back(t); }
    void OnTimer(int id) override { timerFires.Put(id); }
    std::vector<int> edits;
    Mailbox<int> timerFires;
};

template <int Type>
PavoModule* NewServer(PavoEntityImpl* e)
{
    return new TestServer(e, Type);
}

class EntityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterFuncModule(1, &NewFunc<1>);
        RegisterFuncModule(2, &NewFunc<2>);
        RegisterFuncModule(3, &NewFunc<3>);
        RegisterFuncModule(4, &NewFunc<4>);
        RegisterFuncModule(5, &NewFunc<5>);
        RegisterFuncModule(6, &NewFunc<6>);
        RegisterFuncModule(7, &NewFunc<7>);
        RegisterFuncModule(9, &NewFunc<9>);
        RegisterFuncModule(10, &NewFunc<10>);
        RegisterFuncModule(11, &NewFunc<11>);
        RegisterFuncModule(12, &NewFunc<12>);
        RegisterFuncModule(13, &NewFunc<13>);
        RegisterFuncModule(16, &NewFunc<16>);
        RegisterFuncModule(17, &NewFunc<17>);
        RegisterFuncModule(50, &NewFunc<50>);
        RegisterServerModule(PAVO_MDL_CMS, &NewServer<PAVO_MDL_CMS>);
        RegisterServerModule(PAVO_MDL_TRANSIT, &NewServer<PAVO_MDL_TRANSIT>);
        std::lock_guard<std::mutex> l(g_createdMutex);
        g_created.clear();
    }
    void TearDown() override
    {
        for (int t : {1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 16, 17, 50})
            RegisterFuncModule(t, nullptr);
        RegisterServerModule(PAVO_MDL_CMS, nullptr);
        RegisterServerModule(PAVO_MDL_TRANSIT, nullptr);
    }
};

} // namespace

TEST_F(EntityTest, ConstructionCreatesTheFixedFunctionModulesInOrder)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    ASSERT_NE(entity, nullptr);
    {
        std::lock_guard<std::mutex> l(g_createdMutex);
        EXPECT_EQ(g_created, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 9, 16, 10, 11, 12, 13}));
    }
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, GetFuncMdl)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    IPavoFuncBase* call = entity->GetFuncMdl(50);
    ASSERT_NE(call, nullptr);
    EXPECT_EQ(call->GetModuleType(), 50);
    EXPECT_EQ(entity->GetFuncMdl(50), call);
    for (int type : {0, 21, 31, -1, 51})
        EXPECT_EQ(entity->GetFuncMdl(type), nullptr) << type;
    EXPECT_EQ(entity->GetFuncMdl(8), nullptr); // a table type whose module is not registered
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, ConcurrentFirstRequestsShareOneModule)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    std::vector<IPavoFuncBase*> got(8, nullptr);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < got.size(); ++i)
        threads.emplace_back([&, i] { got[i] = entity->GetFuncMdl(17); });
    for (auto& t : threads)
        t.join();
    for (IPavoFuncBase* m : got)
        EXPECT_EQ(m, got[0]);
    ASSERT_NE(got[0], nullptr);
    {
        std::lock_guard<std::mutex> l(g_createdMutex);
        EXPECT_EQ(std::count(g_created.begin(), g_created.end(), 17), 1);
    }
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, SequenceNumbersAreUniqueAcrossThreads)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    EXPECT_EQ(entity->GetSequence(), 1);
    std::vector<std::vector<int>> drawn(4);
    std::vector<std::thread> threads;
    for (size_t i = 0; i < drawn.size(); ++i)
        threads.emplace_back([&, i] {
            for (int k = 0; k < 5000; ++k)
                drawn[i].push_back(entity->GetSequence());
        });
    for (auto& t : threads)
        t.join();
    std::set<int> all;
    for (auto& v : drawn)
        all.insert(v.begin(), v.end());
    EXPECT_EQ(all.size(), 20000u);
    EXPECT_EQ(all.count(1), 0u);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, RequestThroughServerModuleReachesTheCategoryCallback)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    auto* impl = static_cast<PavoEntityImpl*>(entity);
    ASSERT_EQ(entity->Init(), 0);
    struct Seen {
        int cmd, seq, result, kind;
    };
    static Mailbox<Seen>* box;
    Mailbox<Seen> seen;
    box = &seen;
    auto cb = [](int, PavoCBMessage* m, void*) {
        box->Put({m->nCmd, m->nSequence, m->nResult, m->nKind});
        return 0;
    };
    IPavoFuncBase* general = entity->GetFuncMdl(1);
    ASSERT_EQ(general->AddCallbackInfo(cb, nullptr), 0);

    PavoModule* cms = impl->GetServerModule(PAVO_MDL_CMS);
    ASSERT_NE(cms, nullptr);
    EXPECT_EQ(impl->GetServerModule(PAVO_MDL_FTP), nullptr); // not registered: no module
    PavoMessagePtr req = PavoMessage::Create(16);
    int seq = entity->GetSequence();
    req->GetInnerMsg()->nSequence = seq;
    ASSERT_EQ(req->SendTo(impl->GetCallbackModule(), cms, false), 0);
    EXPECT_EQ(PavoMessage::Create(16)->SendTo(impl->GetCallbackModule(), impl->GetServerModule(PAVO_MDL_FTP), false),
              -1);

    // A JSON notification of a server goes to the general callbacks.
    Json::Value note;
    note["method"] = "x";
    ASSERT_TRUE(seen.WaitFor(1));
    EXPECT_EQ(cms->DealWithJsonPdu(false, 0, note), 0);
    ASSERT_TRUE(seen.WaitFor(2));
    Seen answer = seen.Items()[0];
    EXPECT_EQ(answer.cmd, 16);
    EXPECT_EQ(answer.seq, seq);
    EXPECT_EQ(answer.result, 0);
    EXPECT_EQ(answer.kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(seen.Items()[1].cmd, 2);
    EXPECT_EQ(seen.Items()[1].kind, PAVO_KIND_NOTIFY);

    EXPECT_EQ(general->DelCallbackInfo(cb, nullptr), 0);
    EXPECT_EQ(entity->UnInit(), 0);
    EXPECT_EQ(entity->UnInit(), 0);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, InitNamesTheModuleThreads)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    auto* impl = static_cast<PavoEntityImpl*>(entity);
    ASSERT_EQ(entity->Init(), 0);
    static Mailbox<std::string>* names;
    Mailbox<std::string> seen;
    names = &seen;
    auto threadName = [] {
        char buf[32] = {};
        pthread_getname_np(pthread_self(), buf, sizeof buf);
        return std::string(buf);
    };
    auto* cms = static_cast<TestServer*>(impl->GetServerModule(PAVO_MDL_CMS));
    auto* transit = static_cast<TestServer*>(impl->GetServerModule(PAVO_MDL_TRANSIT));
    cms->onNotify = [&](PavoMessage*) {
        seen.Put("cms:" + threadName());
        return 0;
    };
    transit->onNotify = [&](PavoMessage*) {
        seen.Put("transit:" + threadName());
        return 0;
    };
    auto cb = [](int, PavoCBMessage*, void*) {
        char buf[32] = {};
        pthread_getname_np(pthread_self(), buf, sizeof buf);
        names->Put(std::string("callback:") + buf);
        return 0;
    };
    ASSERT_EQ(entity->GetFuncMdl(1)->AddCallbackInfo(cb, nullptr), 0);
    ASSERT_EQ(PavoMessage::Create(7)->SendTo(nullptr, cms, false), 0);
    ASSERT_TRUE(seen.WaitFor(1));
    ASSERT_EQ(PavoMessage::Create(7)->SendTo(nullptr, transit, false), 0);
    ASSERT_TRUE(seen.WaitFor(2));
    ASSERT_EQ(PavoMessage::Create(7)->SendTo(nullptr, impl->GetCallbackModule(), false), 0);
    ASSERT_TRUE(seen.WaitFor(3));
    EXPECT_EQ(seen.Items(), (std::vector<std::string>{"cms:cmsClient", "transit:transitMdl", "callback:msgCallBack"}));
    EXPECT_EQ(entity->GetFuncMdl(1)->DelCallbackInfo(cb, nullptr), 0);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, InitOptionsEditTheServerTypeListOnlyWhenAsked)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    auto* impl = static_cast<PavoEntityImpl*>(entity);
    auto* cms = static_cast<TestServer*>(impl->GetServerModule(PAVO_MDL_CMS));
    EXPECT_EQ(entity->SetInitOptions(1, 0, 0, 0), 0);
    EXPECT_TRUE(cms->edits.empty());
    EXPECT_EQ(impl->GetInitOptionA(), 1);
    EXPECT_EQ(entity->SetInitOptions(0, 7, 1, 1), 0);
    EXPECT_EQ(cms->edits, (std::vector<int>{-16, 4}));
    EXPECT_EQ(impl->GetInitOptionA(), 0);
    EXPECT_EQ(impl->GetInitOptionB(), 7);
    EXPECT_EQ(impl->GetInitOptionD(), 1);
    EXPECT_EQ(entity->SetDevInfoCompress(1), 0);
    EXPECT_EQ(impl->GetDevInfoCompress(), 1);
    EXPECT_FALSE(impl->GetIgnoreOrgChange());
    EXPECT_EQ(impl->GetMode(), 1);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, ModuleTimers)
{
    IPavoEntity* entity = PavoFactory::CreateSDKEntity(1);
    auto* impl = static_cast<PavoEntityImpl*>(entity);
    ASSERT_EQ(entity->Init(), 0);
    auto* transit = static_cast<TestServer*>(impl->GetServerModule(PAVO_MDL_TRANSIT));
    EXPECT_EQ(PavoEntityImpl::StartModuleTimer(nullptr, 10, impl), -1);
    EXPECT_EQ(PavoEntityImpl::StartModuleTimer(transit, -1, impl), -1);
    EXPECT_EQ(PavoEntityImpl::StartModuleTimer(transit, 10, nullptr), -1);
    int id = PavoEntityImpl::StartModuleTimer(transit, 10, impl);
    ASSERT_GE(id, 0);
    ASSERT_TRUE(transit->timerFires.WaitFor(2));
    EXPECT_EQ(transit->timerFires.Items()[0], id);
    EXPECT_EQ(impl->PauseTimer(id), 0);
    EXPECT_EQ(impl->DestroyTimer(id), 0);
    EXPECT_EQ(impl->DestroyTimer(id), -1);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(entity), 0);
}

TEST_F(EntityTest, ReleaseTwiceAndLiveCount)
{
    int before = PavoEntityImpl::LiveCount();
    IPavoEntity* a = PavoFactory::CreateSDKEntity(1);
    IPavoEntity* b = PavoFactory::CreateSDKEntity(0);
    EXPECT_EQ(PavoEntityImpl::LiveCount(), before + 2);
    EXPECT_EQ(a->Init(), 0);
    EXPECT_EQ(a->UnInit(), 0);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(a), 0);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(a), -1);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(nullptr), 0);
    EXPECT_EQ(PavoEntityImpl::LiveCount(), before + 1);
    EXPECT_EQ(PavoFactory::ReleaseSDKEntity(b), 0);
    EXPECT_EQ(PavoEntityImpl::LiveCount(), before);
}

TEST(Registry, Bounds)
{
    EXPECT_EQ(RegisterServerModule(0, &NewServer<1>), -1);
    EXPECT_EQ(RegisterServerModule(13, &NewServer<1>), -1);
    EXPECT_EQ(RegisterFuncModule(21, &NewFunc<1>), -1);
    EXPECT_EQ(RegisterFuncModule(0, &NewFunc<1>), -1);
    EXPECT_EQ(FindFuncModule(33), nullptr);
    EXPECT_EQ(RegisterFuncModule(8, &NewFunc<8>), 0);
    EXPECT_EQ(FindFuncModule(8), &NewFunc<8>);
    EXPECT_EQ(RegisterFuncModule(8, nullptr), 0);
    EXPECT_EQ(FindFuncModule(8), nullptr);
}
