// Module runtime: parked requests, their expiry with a time-out answer, the
// clean-up service, the JSON transport path and the admission filter.
#include "SdkTestSupport.h"
#include "sdk/Src/MsgCleanupStrategy.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <gtest/gtest.h>
#include <atomic>
#include <set>
#include <typeindex>
#include <vector>

using namespace Pavo;
using sdktest::Mailbox;
using sdktest::NewProbe;

namespace {

std::atomic<int64_t> g_now{1000000};
int64_t FakeTick()
{
    return g_now;
}

class FakeTime : public ::testing::Test {
protected:
    void SetUp() override { PavoTime::SetTickSource(&FakeTick); }
    void TearDown() override { PavoTime::SetTickSource(nullptr); }
};

PavoMessagePtr Cleanup(int64_t windowMs)
{
    PavoMessagePtr msg = PavoMessage::Create(5112);
    static_cast<CleanupMsg*>(msg->GetInnerMsg())->nWindowMs = windowMs;
    return msg;
}

} // namespace

TEST(WaitingTable, ParkReplacePopAndSessions)
{
    auto m = NewProbe();
    PavoMessagePtr first = PavoMessage::Create(7);
    PavoMessagePtr second = PavoMessage::Create(7);
    EXPECT_EQ(m->PushWaitingMsg(5, nullptr), -1);
    EXPECT_EQ(m->PushWaitingMsg(5, first.get()), 0);
    EXPECT_EQ(first->refcount(), 2);
    EXPECT_EQ(m->PushWaitingMsg(5, first.get()), 0); // the same message again: no change
    EXPECT_EQ(first->refcount(), 2);
    EXPECT_EQ(m->PushWaitingMsg(5, second.get()), 0); // replaces and releases the first
    EXPECT_EQ(first->refcount(), 1);
    EXPECT_EQ(m->WaitingCount(), 1u);

    PavoMessagePtr other = PavoMessage::Create(7);
    EXPECT_EQ(m->PushWaitingMsg(5, other.get(), 2), 0); // same sequence, other session
    EXPECT_EQ(m->WaitingCount(), 2u);
    PavoMessagePtr out;
    EXPECT_EQ(m->PopWaitingMsg(5, out, 2), 0);
    EXPECT_EQ(out.get(), other.get());
    EXPECT_EQ(m->PopWaitingMsg(5, out, 2), -1);
    EXPECT_EQ(m->PopWaitingMsg(6, out), -1);
    EXPECT_EQ(m->PopWaitingMsg(5, out), 0);
    EXPECT_EQ(out.get(), second.get());
    EXPECT_EQ(m->WaitingCount(), 0u);
}

TEST_F(FakeTime, ExpiredRequestGetsTimeOutAnswerAndLateAnswerIsDropped)
{
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    struct Answer {
        int result, sequence;
    };
    Mailbox<Answer> answers;
    Mailbox<int> lateAnswer;
    requester->onResponse = [&](PavoMessage* m) {
        answers.Put({m->GetInnerMsg()->nResult, m->GetInnerMsg()->nSequence});
        return 0;
    };
    server->onRequest = [&](PavoMessage* m) { return server->PushWaitingMsg(m->GetInnerMsg()->nSequence, m); };
    server->onNotify = [&](PavoMessage* m) {
        PavoMessagePtr parked;
        lateAnswer.Put(server->PopWaitingMsg(m->GetInnerMsg()->nSequence, parked));
        return 0;
    };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);

    g_now = 1000000;
    PavoMessagePtr old = PavoMessage::Create(7);
    old->GetInnerMsg()->nSequence = 1;
    ASSERT_EQ(old->SendTo(requester.get(), server.get(), false), 0);
    g_now = 1000001;
    PavoMessagePtr young = PavoMessage::Create(7);
    young->GetInnerMsg()->nSequence = 2;
    ASSERT_EQ(young->SendTo(requester.get(), server.get(), false), 0);

    // 30001 ms after the first and exactly 30000 ms after the second.
    g_now = 1030001;
    ASSERT_EQ(Cleanup(30000)->SendTo(nullptr, server.get(), false), 0);
    ASSERT_TRUE(answers.WaitFor(1));
    Answer a = answers.Items()[0];
    EXPECT_EQ(a.result, PAVO_RET_REQUEST_TIMEOUT);
    EXPECT_EQ(a.sequence, 1);

    // The late answer of the expired request finds nothing and is dropped.
    PavoMessagePtr late = PavoMessage::Create(7);
    late->GetInnerMsg()->nSequence = 1;
    ASSERT_EQ(late->SendTo(nullptr, server.get(), false), 0);
    ASSERT_TRUE(lateAnswer.WaitFor(1));
    EXPECT_EQ(lateAnswer.Items()[0], -1);

    // The second one is still parked and expires on the next round.
    g_now = 1030002;
    ASSERT_EQ(Cleanup(30000)->SendTo(nullptr, server.get(), false), 0);
    ASSERT_TRUE(answers.WaitFor(2));
    EXPECT_EQ(answers.Items()[1].sequence, 2);
    EXPECT_EQ(answers.Items()[1].result, PAVO_RET_REQUEST_TIMEOUT);
    server->Stop();
    requester->Stop();
}

TEST_F(FakeTime, CleanupServiceServesStartedModules)
{
    MsgCleanupStrategy* service = MsgCleanupStrategy::GetInstance();
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    server->SetWaitWindowMs(5000);
    Mailbox<int> results;
    requester->onResponse = [&](PavoMessage* m) {
        results.Put(m->GetInnerMsg()->nResult);
        return 0;
    };
    server->onRequest = [&](PavoMessage* m) { return server->PushWaitingMsg(m->GetInnerMsg()->nSequence, m); };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);
    EXPECT_TRUE(service->IsRegistered(server.get()));

    // A registered module keeps its first window.
    EXPECT_EQ(service->Register(server.get(), 999999), 0);

    g_now = 2000000;
    PavoMessagePtr req = PavoMessage::Create(16);
    req->GetInnerMsg()->nSequence = 9;
    ASSERT_EQ(req->SendTo(requester.get(), server.get(), false), 0);
    g_now = 2005001;
    service->RunRound();
    ASSERT_TRUE(results.WaitFor(1));
    EXPECT_EQ(results.Items()[0], PAVO_RET_REQUEST_TIMEOUT);

    server->Stop();
    EXPECT_FALSE(service->IsRegistered(server.get()));
    EXPECT_EQ(service->Unregister(server.get()), 0); // not registered: no change
    service->RunRound();
    requester->Stop();
}

TEST(JsonPath, ParkingByIdAndAnswers)
{
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    Mailbox<int> sent;
    struct Answer {
        int result;
        std::string json;
    };
    Mailbox<Answer> answers;
    server->onSendJson = [&](PavoMessage* m) {
        auto* r = static_cast<GeneralJsonTransportMsg*>(m->GetInnerMsg());
        sent.Put(r->requestJson.get("id", -1).asInt());
        return r->requestJson.get("fail", 0).asInt();
    };
    requester->onResponse = [&](PavoMessage* m) {
        auto* r = static_cast<GeneralJsonTransportMsg*>(m->GetInnerMsg());
        answers.Put({r->nResult, r->responseJson.get("answer", "").asString()});
        return 0;
    };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);

    auto json = [&](int id, int transMode, int fail) {
        PavoMessagePtr msg = PavoMessage::Create(2);
        auto* r = static_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        r->transMode = transMode;
        r->requestJson["id"] = id;
        if (fail)
            r->requestJson["fail"] = fail;
        r->nSequence = id;
        return msg->SendTo(requester.get(), server.get(), false);
    };
    ASSERT_EQ(json(5, 0, 0), 0);   // parked under 5
    ASSERT_EQ(json(0, 0, 0), 0);   // id 0: sent, not parked
    ASSERT_EQ(json(6, 2, 0), 0);   // no answer expected: not parked
    ASSERT_EQ(json(7, 0, -46), 0); // refused by the session: answered at once
    ASSERT_TRUE(sent.WaitFor(4));
    ASSERT_TRUE(answers.WaitFor(1));
    EXPECT_EQ(answers.Items()[0].result, -46);

    // Answers are handled on the module thread, as the session would.
    Mailbox<int> handled;
    server->onNotify = [&](PavoMessage* m) {
        Json::Value v;
        v["answer"] = "ok";
        int seq = m->GetInnerMsg()->nSequence;
        handled.Put(server->DealWithJsonPdu(true, seq, v));
        return 0;
    };
    for (int seq : {0, 6, 5, 5}) {
        PavoMessagePtr n = PavoMessage::Create(7);
        n->GetInnerMsg()->nSequence = seq;
        ASSERT_EQ(n->SendTo(nullptr, server.get(), false), 0);
    }
    ASSERT_TRUE(handled.WaitFor(4));
    EXPECT_EQ(handled.Items(), (std::vector<int>{-1, -1, 0, -1}));
    ASSERT_TRUE(answers.WaitFor(2));
    EXPECT_EQ(answers.Items()[1].result, 0);
    EXPECT_EQ(answers.Items()[1].json, "ok");
    server->Stop();
    requester->Stop();
}

TEST(Filter, QueueLengthRule)
{
    auto m = NewProbe();
    PavoMessagePtr report = PavoMessage::Create(459);
    PavoMessagePtr peccancy = PavoMessage::Create(467);
    PavoMessagePtr transfer = PavoMessage::Create(470); // a subclass has no rule of its own
    PavoMessagePtr other = PavoMessage::Create(462);
    for (int i = 0; i < 9999; ++i)
        ASSERT_EQ(m->PushMsg(PavoMessage::Create(7).get()), 0);
    EXPECT_TRUE(m->Filter(report->GetInnerMsg()));
    ASSERT_EQ(m->PushMsg(PavoMessage::Create(7).get()), 0);
    EXPECT_FALSE(m->Filter(report->GetInnerMsg()));
    EXPECT_FALSE(m->Filter(peccancy->GetInnerMsg()));
    EXPECT_TRUE(m->Filter(transfer->GetInnerMsg()));
    EXPECT_TRUE(m->Filter(other->GetInnerMsg()));
    EXPECT_FALSE(m->Filter(nullptr));
}

// Classes let in without a rule are remembered; a rule set later still holds
// them, and taking it away lets them in again.
TEST(Filter, ARuleSetAfterMessagesOfItsClassPassedHoldsThem)
{
    auto m = NewProbe();
    // Forty record classes of the catalogue, one message each, all let in (twice) first.
    std::vector<PavoMessagePtr> msgs;
    std::set<std::type_index> classes;
    for (int cmd = 2; cmd <= 5000 && msgs.size() < 40; ++cmd) {
        PavoMessagePtr msg = PavoMessage::Create(cmd);
        // Alarm and violation reports have a rule from the start.
        PavoCBMessage* record = msg->GetInnerMsg();
        if (!record || typeid(*record) == typeid(ADSReportAlarmMsg) || typeid(*record) == typeid(ADSPeccancyAlarmMsg) ||
            !classes.insert(typeid(*record)).second)
            continue;
        for (int i = 0; i < 2; ++i)
            EXPECT_TRUE(m->Filter(msg->GetInnerMsg())) << cmd;
        msgs.push_back(msg);
    }
    ASSERT_EQ(msgs.size(), 40u);
    MsgFiltRule closed;
    closed.nRuleKind = MsgFiltRule::QUEUE_LENGTH;
    closed.nLimit = 0;
    for (size_t held = 0; held < msgs.size(); ++held) {
        const int heldCmd = msgs[held]->GetInnerMsg()->nCmd;
        m->SetRule(msgs[held]->GetInnerMsg(), closed);
        for (size_t i = 0; i < msgs.size(); ++i)
            EXPECT_EQ(m->Filter(msgs[i]->GetInnerMsg()), i != held) << heldCmd << " " << msgs[i]->GetInnerMsg()->nCmd;
        m->RemoveRule(msgs[held]->GetInnerMsg());
        EXPECT_TRUE(m->Filter(msgs[held]->GetInnerMsg())) << heldCmd;
    }
}

TEST(Filter, MemoryRuleReadsOncePerHundredAndRefusesEleven)
{
    auto m = NewProbe();
    PavoMessagePtr msg = PavoMessage::Create(462);
    MsgFiltRule rule;
    rule.nRuleKind = MsgFiltRule::PROCESS_MEMORY;
    rule.nLimit = 1; // below any process's peak
    m->SetRule(msg->GetInnerMsg(), rule);
    MsgFiltRule ignored;
    ignored.nRuleKind = MsgFiltRule::QUEUE_LENGTH;
    ignored.nLimit = 0;
    m->SetRule(msg->GetInnerMsg(), ignored); // an existing rule stays
    MsgFiltStrategy::ResetMemCounters();
    for (int i = 0; i < 100; ++i)
        ASSERT_TRUE(m->Filter(msg->GetInnerMsg())) << i;
    for (int i = 0; i < 11; ++i)
        EXPECT_FALSE(m->Filter(msg->GetInnerMsg())) << i;
    EXPECT_EQ(MsgFiltStrategy::MemDropCount(), 0);
    EXPECT_FALSE(m->Filter(msg->GetInnerMsg())); // a fresh read, still above
    EXPECT_EQ(MsgFiltStrategy::MemDropCount(), 10);

    MsgFiltStrategy::ResetMemCounters();
    m->RemoveRule(msg->GetInnerMsg());
    rule.nLimit = (long long)1 << 50;
    m->SetRule(msg->GetInnerMsg(), rule);
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(m->Filter(msg->GetInnerMsg())) << i;
    EXPECT_EQ(MsgFiltStrategy::MemCheckCount(), 50);
    m->RemoveRule(msg->GetInnerMsg());
    MsgFiltStrategy::ResetMemCounters();
}
