// Envelope construction, SendTo and Reply along the route, on the queue threads.
#include "SdkTestSupport.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include <chrono>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace Pavo;
using sdktest::Mailbox;
using sdktest::NewProbe;

TEST(Envelope, RecordAndCreationTimeByRange)
{
    struct Case {
        int cmd;
        bool record;
        bool time;
    };
    const Case cases[] = {
        {0, false, true},     {1, false, true},   {81, false, true},    {5200, false, true},
        {5100, false, true},  {-1, false, false}, {5001, false, false}, {5099, false, false},
        {5201, false, false}, {2, true, true},    {5112, true, true},   {3099, false, true},
    };
    for (const Case& c : cases) {
        PavoMessagePtr msg = PavoMessage::Create(c.cmd);
        ASSERT_TRUE(msg) << c.cmd;
        EXPECT_EQ(msg->GetInnerMsg() != nullptr, c.record) << c.cmd;
        EXPECT_EQ(msg->GetCreateTime() != 0, c.time) << c.cmd;
        EXPECT_EQ(msg->RouteSize(), 0u);
    }
}

// The creation time is the local time when the envelope was made, and stays
// so while the envelope ages.
TEST(Envelope, CreationTimeIsTheLocalTimeOfCreation)
{
    const int64_t before = PavoTime::GetNowMs();
    PavoMessagePtr msg = PavoMessage::Create(16);
    const int64_t after = PavoTime::GetNowMs();
    EXPECT_GE(msg->GetCreateTime(), before - 1);
    EXPECT_LE(msg->GetCreateTime(), after + 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_GE(msg->GetCreateTime(), before - 1);
    EXPECT_LE(msg->GetCreateTime(), after + 1);
}

TEST(Envelope, SharedClassesWriteTheirOwnId)
{
    struct Case {
        int built;
        int nCmd;
    };
    const Case cases[] = {{3, 4},     {4, 4},     {5, 4},     {209, 209}, {210, 209}, {239, 239},
                          {241, 239}, {606, 606}, {611, 611}, {609, 609}, {610, 610}};
    for (const Case& c : cases) {
        PavoMessagePtr msg = PavoMessage::Create(c.built);
        ASSERT_TRUE(msg->GetInnerMsg()) << c.built;
        EXPECT_EQ(msg->GetInnerMsg()->nCmd, c.nCmd) << c.built;
    }
    EXPECT_NE(dynamic_cast<LoginMsg*>(PavoMessage::Create(5)->GetInnerMsg()), nullptr);
    // 606 gets the record its slot fills, not the notice's record of another layout.
    EXPECT_NE(dynamic_cast<TvWallSchemeConfigMsg*>(PavoMessage::Create(606)->GetInnerMsg()), nullptr);
    EXPECT_NE(dynamic_cast<TvWallNotifyMsg*>(PavoMessage::Create(611)->GetInnerMsg()), nullptr);
}

TEST(Envelope, SendToRefusals)
{
    auto dest = NewProbe();
    auto reply = NewProbe();

    // No inner record.
    PavoMessagePtr empty = PavoMessage::Create(1);
    EXPECT_EQ(empty->SendTo(reply.get(), dest.get(), false), -1);
    EXPECT_EQ(empty->RouteSize(), 0u);

    // No destination, with the route cleared first.
    PavoMessagePtr msg = PavoMessage::Create(7);
    ASSERT_EQ(msg->SendTo(reply.get(), dest.get(), false), 0);
    EXPECT_EQ(msg->RouteSize(), 1u);
    EXPECT_EQ(msg->SendTo(reply.get(), nullptr, true), -1);
    EXPECT_EQ(msg->RouteSize(), 0u);

    // Refused by the destination's filter: alarm reports once 10000 wait.
    auto full = NewProbe();
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(full->PushMsg(PavoMessage::Create(7).get()), 0);
    PavoMessagePtr alarm = PavoMessage::Create(459);
    EXPECT_EQ(alarm->SendTo(reply.get(), full.get(), false), -1);
    EXPECT_EQ(alarm->RouteSize(), 0u);
    EXPECT_EQ(alarm->GetInnerMsg()->nKind, PAVO_KIND_REQUEST);
    // Other classes pass at any length.
    EXPECT_EQ(PavoMessage::Create(462)->SendTo(nullptr, full.get(), false), 0);
}

TEST(Envelope, NotificationHasNoRouteAndReplyGoesNowhere)
{
    auto dest = NewProbe();
    PavoMessagePtr msg = PavoMessage::Create(6); // a LogoutMsg, kind 1 when built
    ASSERT_EQ(msg->SendTo(nullptr, dest.get(), false), 0);
    EXPECT_EQ(msg->GetInnerMsg()->nKind, PAVO_KIND_NOTIFY);
    EXPECT_EQ(msg->RouteSize(), 0u);
    msg->Reply(5); // nowhere to go
    EXPECT_EQ(msg->GetInnerMsg()->nResult, 0);
}

TEST(Envelope, ReplyArrivesOnTheSendersThread)
{
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    Mailbox<std::thread::id> requesterThread;
    Mailbox<std::thread::id> serverThread;
    struct Answer {
        std::thread::id thread;
        int result, kind, sequence, cmd;
        size_t route;
    };
    Mailbox<Answer> answers;

    requester->onNotify = [&](PavoMessage*) {
        requesterThread.Put(std::this_thread::get_id());
        return 0;
    };
    requester->onResponse = [&](PavoMessage* m) {
        PavoCBMessage* r = m->GetInnerMsg();
        answers.Put({std::this_thread::get_id(), r->nResult, r->nKind, r->nSequence, r->nCmd, m->RouteSize()});
        return 0;
    };
    server->onRequest = [&](PavoMessage* m) {
        serverThread.Put(std::this_thread::get_id());
        m->Reply(1000424);
        return 0;
    };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);

    ASSERT_EQ(PavoMessage::Create(30)->SendTo(nullptr, requester.get(), false), 0);
    ASSERT_TRUE(requesterThread.WaitFor(1));

    PavoMessagePtr req = PavoMessage::Create(7);
    req->GetInnerMsg()->nSequence = 42;
    ASSERT_EQ(req->SendTo(requester.get(), server.get(), false), 0);
    req.reset();
    ASSERT_TRUE(answers.WaitFor(1));
    ASSERT_TRUE(serverThread.WaitFor(1));

    Answer a = answers.Items()[0];
    EXPECT_EQ(a.thread, requesterThread.Items()[0]);
    EXPECT_NE(serverThread.Items()[0], a.thread);
    EXPECT_NE(a.thread, std::this_thread::get_id());
    EXPECT_EQ(a.result, 1000424);
    EXPECT_EQ(a.kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(a.sequence, 42);
    EXPECT_EQ(a.cmd, 7);
    EXPECT_EQ(a.route, 0u);
    server->Stop();
    requester->Stop();
}

TEST(Envelope, TwoHopsReturnThroughTheForwarder)
{
    auto a = NewProbe(PAVO_MDL_CALLBACK);
    auto b = NewProbe(PAVO_MDL_TRANSIT);
    auto c = NewProbe(PAVO_MDL_CMS);
    struct Seen {
        int result, kind;
        size_t route;
    };
    Mailbox<Seen> atB, atA;
    Mailbox<size_t> routeAtC;

    b->onRequest = [&](PavoMessage* m) { return m->SendTo(b.get(), c.get(), false) == 0 ? 0 : 1; };
    c->onRequest = [&](PavoMessage* m) {
        routeAtC.Put(m->RouteSize());
        m->Reply(11);
        return 0;
    };
    b->onResponse = [&](PavoMessage* m) {
        atB.Put({m->GetInnerMsg()->nResult, m->GetInnerMsg()->nKind, m->RouteSize()});
        m->Reply(0);
        return 0;
    };
    a->onResponse = [&](PavoMessage* m) {
        atA.Put({m->GetInnerMsg()->nResult, m->GetInnerMsg()->nKind, m->RouteSize()});
        return 0;
    };
    ASSERT_EQ(a->Start(), 0);
    ASSERT_EQ(b->Start(), 0);
    ASSERT_EQ(c->Start(), 0);
    ASSERT_EQ(PavoMessage::Create(402)->SendTo(a.get(), b.get(), false), 0);
    ASSERT_TRUE(atA.WaitFor(1));
    EXPECT_EQ(routeAtC.Items()[0], 2u);
    EXPECT_EQ(atB.Items()[0].result, 11);
    EXPECT_EQ(atB.Items()[0].kind, PAVO_KIND_RESPONSE);
    EXPECT_EQ(atB.Items()[0].route, 1u);
    EXPECT_EQ(atA.Items()[0].result, 0);
    EXPECT_EQ(atA.Items()[0].route, 0u);
    c->Stop();
    b->Stop();
    a->Stop();
}

TEST(Envelope, RefusedRequestIsAnsweredWithTheRefusal)
{
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    Mailbox<int> results;
    server->onRequest = [](PavoMessage*) { return PAVO_RET_NODE_NO_RIGHT; };
    requester->onResponse = [&](PavoMessage* m) {
        results.Put(m->GetInnerMsg()->nResult);
        return 0;
    };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);
    ASSERT_EQ(PavoMessage::Create(16)->SendTo(requester.get(), server.get(), false), 0);
    ASSERT_TRUE(results.WaitFor(1));
    EXPECT_EQ(results.Items()[0], PAVO_RET_NODE_NO_RIGHT);
    server->Stop();
    requester->Stop();
}

TEST(Envelope, NullAndForeignMessagesAreIgnored)
{
    auto m = NewProbe();
    int calls = 0;
    m->onRequest = [&](PavoMessage*) { return ++calls, 0; };
    m->OnMessage(nullptr);
    qbx::DRef<qbx::DMessage> plain = qbx::DRef<qbx::DMessage>::adopt(new qbx::DMessage(3));
    m->OnMessage(plain.get());
    m->OnMessage(PavoMessage::Create(-1).get());
    EXPECT_EQ(calls, 0);
}

// The record a callback keeps outlives its envelope, and the envelope one
// holding its record, whichever reference goes last.
TEST(Envelope, RecordAndEnvelopeLiveOnWithoutEachOther)
{
    for (bool envelopeFirst : {true, false}) {
        SCOPED_TRACE(envelopeFirst ? "envelope released first" : "record released first");
        PavoMessagePtr msg = PavoMessage::Create(7);
        ASSERT_TRUE(msg);
        qbx::DRef<PavoCBMessage> kept(msg->GetInnerMsg());
        kept->nSequence = 77;
        EXPECT_EQ(kept->refcount(), 2);
        if (envelopeFirst) {
            msg.reset();
            EXPECT_EQ(kept->refcount(), 1);
            kept->nResult = 5;
            EXPECT_EQ(kept->nCmd, 7);
            EXPECT_EQ(kept->nSequence, 77);
            kept.reset();
        } else {
            kept.reset();
            EXPECT_EQ(msg->GetInnerMsg()->nSequence, 77);
            EXPECT_EQ(msg->GetInnerMsg()->refcount(), 1);
            msg.reset();
        }
    }
    // An envelope built on its own, with its record apart, still goes.
    qbx::DRef<PavoMessage> plain = qbx::DRef<PavoMessage>::adopt(new PavoMessage(7));
    ASSERT_TRUE(plain->GetInnerMsg());
    EXPECT_EQ(plain->GetInnerMsg()->nCmd, 7);
}

// Requests from several threads to one server: every answer reaches the
// callback once, and each sender's answers come in the order it sent them.
TEST(Envelope, AnswersKeepEachSendersOrder)
{
    const int kSenders = 4;
    const int kEach = 1500;
    auto requester = NewProbe(PAVO_MDL_CALLBACK);
    auto server = NewProbe(PAVO_MDL_CMS);
    Mailbox<int> answers;
    server->onRequest = [](PavoMessage* m) {
        m->Reply(0);
        return 0;
    };
    requester->onResponse = [&](PavoMessage* m) {
        answers.Put(m->GetInnerMsg()->nSequence);
        return 0;
    };
    ASSERT_EQ(requester->Start(), 0);
    ASSERT_EQ(server->Start(), 0);
    std::vector<std::thread> senders;
    std::atomic<int> refused{0};
    for (int s = 0; s < kSenders; ++s) {
        senders.emplace_back([&, s] {
            for (int i = 0; i < kEach; ++i) {
                PavoMessagePtr msg = PavoMessage::Create(16);
                msg->GetInnerMsg()->nSequence = s * kEach + i;
                if (msg->SendTo(requester.get(), server.get(), false) != 0)
                    ++refused;
            }
        });
    }
    for (auto& t : senders)
        t.join();
    EXPECT_EQ(refused.load(), 0);
    ASSERT_TRUE(answers.WaitFor(size_t(kSenders * kEach)));
    std::vector<int> next(kSenders);
    for (int s = 0; s < kSenders; ++s)
        next[size_t(s)] = s * kEach;
    std::vector<int> got = answers.Items();
    ASSERT_EQ(got.size(), size_t(kSenders * kEach));
    for (int sequence : got) {
        int s = sequence / kEach;
        ASSERT_EQ(sequence, next[size_t(s)]) << "sender " << s;
        ++next[size_t(s)];
    }
    server->Stop();
    requester->Stop();
}
