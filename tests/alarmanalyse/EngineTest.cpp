// The engine's queue, listeners, relays and scheme caches.
#include "tests/alarmanalyse/EngineFixture.h"

#include <functional>
#include <future>
#include <memory>
#include <thread>
#include <vector>

using namespace alarmtest;

namespace {

qbx::DRef<Pavo::PavoCBMessage> ReportMsg(int type)
{
    auto* m = new Pavo::ADSReportAlarmMsg();
    std::strcpy(m->szSourceId, "D1$1$0$5");
    m->nAlarmType = type;
    return qbx::DRef<Pavo::PavoCBMessage>::adopt(m);
}

} // namespace

TEST(AlarmQueue, TheHundredAndFirstIsDroppedWithItsLogLine)
{
    Wyn::CAlarmAnalyse engine; // no thread: the queue only fills
    Recorder rec;
    engine.AddListen(&rec);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(0, engine.PushPavoMsg(ReportMsg(305)));
    std::streamoff from = LogSize();
    ASSERT_EQ(0, engine.PushPavoMsg(ReportMsg(305)));
    EXPECT_EQ(100u, engine.QueuedCount());
    EXPECT_NE(std::string::npos, LogSince(from).find("m_listAlarmMsg.size(100) too much and deleted new msg: 459"));
    EXPECT_EQ(-1, engine.PushPavoMsg(qbx::DRef<Pavo::PavoCBMessage>()));
    // Analysis off: nothing reaches a listener, not even the raw calls.
    engine.ProcessOneMessage();
    engine.ProcessOneMessage();
    EXPECT_EQ(98u, engine.QueuedCount());
    EXPECT_TRUE(rec.Calls().empty());
}

TEST(AlarmQueue, CommandsOutsideTheCopyTableAreNotQueued)
{
    Wyn::CAlarmAnalyse engine;
    Pavo::PavoCBMessage* other = new Pavo::PavoPlainRecord<Pavo::PAVO_CMD_SHOW_LEVEL_ALARM_TYPE>();
    EXPECT_EQ(0, Wyn::CAlarmAnalyse::OnPavoAlarmCallback(0, other, &engine));
    other->release();
    auto* report = new Pavo::ADSReportAlarmMsg();
    EXPECT_EQ(0, Wyn::CAlarmAnalyse::OnPavoAlarmCallback(0, report, &engine));
    report->release();
    EXPECT_EQ(1u, engine.QueuedCount());
    EXPECT_EQ(-1, Wyn::CAlarmAnalyse::OnPavoAlarmCallback(0, nullptr, &engine));
    // A template answer that claims more entries than it carries is refused.
    auto* templates = new Pavo::TimeTemplateMsg();
    templates->nCount = 3;
    templates->pTemplates.resize(1);
    EXPECT_EQ(-1, Wyn::CAlarmAnalyse::OnPavoAlarmCallback(0, templates, &engine));
    templates->release();
    EXPECT_EQ(1u, engine.QueuedCount());
}

TEST(AlarmListeners, AddedOnceRemovedQuietly)
{
    Wyn::CAlarmAnalyse engine;
    Recorder a;
    EXPECT_EQ(-1, engine.AddListen(nullptr));
    EXPECT_EQ(-1, engine.DeleteListen(nullptr));
    EXPECT_EQ(0, engine.DeleteListen(&a));
    EXPECT_EQ(0, engine.AddListen(&a));
    EXPECT_EQ(0, engine.AddListen(&a));
    EXPECT_EQ(-1, engine.SetInitCallback(nullptr));
    EXPECT_EQ(-1, engine.Init(nullptr, nullptr));
    EXPECT_EQ(-1, engine.InitAlarmScheme());
    Wyn::TimeTemplateMap templates;
    EXPECT_EQ(-1, engine.GetTimeTemplateList(templates));
    EXPECT_EQ(-1, engine.DelAlarmScheme(1));
    EXPECT_EQ(-1, engine.QueryAlarm(nullptr, 0, 0, ""));
}

class Engine : public EngineFixture {
protected:
    // A list answer of "no record", then a list of one scheme, both handled.
    void GiveNoRecordThenList()
    {
        auto* failed = new Pavo::GetSchemeListMsg();
        failed->nResult = 1000531;
        engine.PushPavoMsg(Msg(failed));
        GiveList({{"A", 1}});
        Settle();
    }
};

TEST_F(Engine, ListensToTheAlarmAndBayModules)
{
    // Checkpoint picture alarms come through the bay module's listeners.
    for (int type : {Pavo::PAVO_FUNC_ALARM, Pavo::PAVO_FUNC_BAY}) {
        Pavo::IPavoFuncBase* module = entity->GetFuncMdl(type);
        ASSERT_NE(nullptr, module) << type;
        EXPECT_EQ(0, module->DelCallbackInfo(&Wyn::CAlarmAnalyse::OnPavoAlarmCallback, &engine)) << type;
        EXPECT_EQ(0, module->AddCallbackInfo(&Wyn::CAlarmAnalyse::OnPavoAlarmCallback, &engine)) << type;
    }
    engine.UnInit();
    for (int type : {Pavo::PAVO_FUNC_ALARM, Pavo::PAVO_FUNC_BAY})
        EXPECT_EQ(-1, entity->GetFuncMdl(type)->DelCallbackInfo(&Wyn::CAlarmAnalyse::OnPavoAlarmCallback, &engine))
            << type;
}

TEST_F(Engine, RawCallsBeforeAnalysis)
{
    engine.SetAnalyseEnable(true);
    Report("D1$1$0$5", 1250);
    Report("D1$1$0$5", 305);
    Report("D1$1$0$5", 41);
    Report("D1$1$0$5", 305, 0, Pavo::PAVO_KIND_RESPONSE); // not a notification: ignored
    Settle();
    EXPECT_EQ(1u, rec.Count("system"));
    EXPECT_EQ(1u, rec.Count("ivs"));
    EXPECT_EQ(1u, rec.Count("report"));
    EXPECT_EQ(0u, rec.Count("alarm"));
}

TEST_F(Engine, SchemeCachesAndNotices)
{
    // Names after "C" keep the download going, so a failed file waits for its retry.
    GiveList({{"A", 1}, {"B", 0}, {"Z0", 0}, {"Z1", 0}, {"Z2", 0}, {"Z3", 0}, {"Z4", 0}, {"Z5", 0}, {"Z6", 0}});
    ASSERT_GE(rec.Wait("scheme"), 0);
    GiveScheme(1, 1, "A",
               SchemeText(5, "A", 2, Rule(5, 0, Type(3), "<Device id=\"D1\"><Channel num=\"5\"/></Device>")));
    GiveScheme(2, 0, "B", "<Alarm><AlarmMetadata"); // does not parse: dropped from the list
    auto* failed = new Pavo::GetSchemeFileMsg();
    failed->nSchemeId = 3;
    failed->nResult = 17;
    engine.PushPavoMsg(Msg(failed));
    GiveScheme(4, 1, "C", "<Alarm/>"); // no metadata
    Settle();
    Wyn::SchemeInfoMap list;
    ASSERT_EQ(0, engine.GetAlarmSchemeList(list));
    EXPECT_EQ(1u, list.count("A"));
    EXPECT_EQ(0u, list.count("B"));
    AlarmSchemeData copy;
    EXPECT_EQ(0, engine.GetAlarmSchemeById(1, &copy));
    EXPECT_EQ(1u, copy.Enables().size());
    EXPECT_EQ(-1, engine.GetAlarmSchemeById(1, nullptr));
    EXPECT_EQ(1, engine.GetAlarmSchemeById(3, &copy));
    AlarmConfig config;
    EXPECT_EQ(0, engine.GetAlarmConfigBySchemeName("A", &config));
    EXPECT_EQ(2, config.GetDefaultLevel());
    EXPECT_EQ(-1, engine.GetAlarmConfigBySchemeName("B", &config));

    // Kind 9 and a template id "abc" change nothing; kind 6 removes scheme A.
    for (int kind : {9, 1, 6}) {
        auto* n = new Pavo::CMSAlarmNotifyMsg();
        n->nNotifyType = kind;
        n->nSchemeId = 1;
        std::strcpy(n->szText, kind == 1 ? "abc" : "gone");
        engine.PushPavoMsg(Msg(n));
    }
    int at = rec.Wait("scheme", 10000, 1);
    ASSERT_GE(at, 0);
    Call c = rec.Calls()[size_t(at)];
    EXPECT_EQ(5, c.value);
    EXPECT_EQ(5, c.id);
    EXPECT_EQ("A|gone", c.text);
    Settle();
    list.clear();
    engine.GetAlarmSchemeList(list);
    EXPECT_EQ(0u, list.count("A"));
    EXPECT_EQ(-1, engine.GetAlarmSchemeById(1, &copy));
}

class InitSpy : public Wyn::IInitCallback {
public:
    int OnInitCallback(int type, int result) override
    {
        calls.push_back(type * 10 + result);
        return 0;
    }
    std::vector<int> calls;
};

// The list answer reports the login step; after the login component left
// (null callback) nothing reaches it any more.
TEST_F(Engine, InitCallbackReportsAndIsForgotten)
{
    InitSpy spy;
    ASSERT_EQ(0, engine.SetInitCallback(&spy));
    GiveNoRecordThenList();
    EXPECT_EQ((std::vector<int>{40, 40}), spy.calls);
    EXPECT_EQ(-1, engine.SetInitCallback(nullptr));
    auto* other = new Pavo::GetSchemeListMsg();
    other->nResult = 5;
    engine.PushPavoMsg(Msg(other));
    Settle();
    EXPECT_EQ((std::vector<int>{40, 40}), spy.calls);
}

// The login component holds its own lock when it is told of the step, and
// when it calls Init on a new login: told with the engine's lock held, each
// would wait for the other. This callback calls Init from another thread, as
// that login would, and waits for it a while.
TEST_F(Engine, InitIsTakenWhileTheInitCallbackRuns)
{
    class Relogin : public Wyn::IInitCallback {
    public:
        explicit Relogin(std::function<void()> init) : m_init(std::move(init)) {}
        ~Relogin() override
        {
            for (std::thread& t : m_threads)
                t.join();
        }
        int OnInitCallback(int, int result) override
        {
            auto done = std::make_shared<std::promise<void>>();
            std::future<void> finished = done->get_future();
            m_threads.emplace_back([this, done] {
                m_init();
                done->set_value();
            });
            const bool inTime = finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
            results.push_back(inTime ? result : -1);
            return 0;
        }
        std::vector<int> results;

    private:
        std::function<void()> m_init;
        std::vector<std::thread> m_threads;
    };
    Relogin login([this] { EXPECT_EQ(0, engine.Init(entity, &org)); });
    ASSERT_EQ(0, engine.SetInitCallback(&login));
    GiveNoRecordThenList();
    engine.SetInitCallback(nullptr);
    // -1 for a report whose Init waited for the engine
    EXPECT_EQ((std::vector<int>{0, 0}), login.results);
}

TEST_F(Engine, EmptyTemplateAnswerIsLoadedList)
{
    auto* t = new Pavo::TimeTemplateMsg();
    t->nResult = 1000531;
    engine.PushPavoMsg(Msg(t));
    int at = rec.Wait("template");
    ASSERT_GE(at, 0);
    EXPECT_EQ(1, rec.Calls()[size_t(at)].value);
    EXPECT_EQ(0, rec.Calls()[size_t(at)].id);
}
