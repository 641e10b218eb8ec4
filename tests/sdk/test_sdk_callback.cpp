// The callback module: categories by type and command, delivery to every
// callback of the category and to no other, while others come and go.
#include "SdkTestSupport.h"
#include "sdk/Src/IPavoFuncBase.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoRecords.h"
#include <gtest/gtest.h>
#include <atomic>
#include <thread>

using namespace Pavo;
using sdktest::Mailbox;

namespace {

qbx::DRef<MsgCallbackModule> NewCallbackModule()
{
    return qbx::DRef<MsgCallbackModule>::adopt(new MsgCallbackModule(nullptr));
}

struct Counter {
    std::atomic<int> calls{0};
    std::atomic<int> lastCmd{0};
};

int CountingCallback(int reserved, PavoCBMessage* msg, void* user)
{
    Counter* c = static_cast<Counter*>(user);
    EXPECT_EQ(reserved, 0);
    c->lastCmd = msg->nCmd;
    ++c->calls;
    return 0;
}

int OtherCallback(int, PavoCBMessage*, void*)
{
    return 0;
}

PavoMessagePtr Notification(int cmd, int sessionKind = 0)
{
    PavoMessagePtr msg = PavoMessage::Create(cmd);
    if (SessionNotfiyMsg* note = dynamic_cast<SessionNotfiyMsg*>(msg->GetInnerMsg()))
        note->nSessionKind = sessionKind;
    msg->GetInnerMsg()->nKind = PAVO_KIND_NOTIFY;
    return msg;
}

} // namespace

TEST(CallbackModule, CategoryOfEveryType)
{
    const int expected[51] = {-1, 0,  1,  3,  4,  2,  6,  5,  8,  7,  12, 13, 14, 15, 16, 17, 18,
                              19, 20, 21, 22,                                                      // 0..20
                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 9,  10, 11,                  // 21..33
                              -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 23}; // 34..50
    for (int type = 0; type <= 50; ++type)
        EXPECT_EQ(MsgCallbackModule::CategoryOfType(type), expected[type]) << type;
    EXPECT_EQ(MsgCallbackModule::CategoryOfType(-1), -1);
    EXPECT_EQ(MsgCallbackModule::CategoryOfType(51), -1);
}

TEST(CallbackModule, CategoryOfCommands)
{
    struct Case {
        int cmd;
        int kind;
        int category;
    };
    const Case cases[] = {
        {2, 0, 0},     {79, 0, 0},    {102, 0, 1},   {199, 0, 1},   {402, 0, 2},   {449, 0, 2},   {202, 0, 3},
        {299, 0, 3},   {302, 0, 4},   {399, 0, 4},   {452, 0, 5},   {499, 0, 5},   {1702, 0, 5},  {1750, 0, 5},
        {1799, 0, 5},  {502, 0, 6},   {549, 0, 6},   {701, 0, 8},   {749, 0, 8},   {602, 0, 7},   {649, 0, 7},
        {82, 1, 1},    {82, 3, 2},    {82, 2, 4},    {82, 4, 8},    {82, 5, -1},   {82, 0, -1},   {83, 2, 4},
        {83, 1, 1},    {901, 0, 9},   {999, 0, 9},   {752, 0, 10},  {759, 0, 10},  {762, 0, 11},  {769, 0, 11},
        {1002, 0, 12}, {1099, 0, 12}, {552, 0, 13},  {599, 0, 13},  {1102, 0, 14}, {1199, 0, 14}, {1202, 0, 15},
        {1299, 0, 15}, {1302, 0, 16}, {1399, 0, 16}, {1402, 0, 17}, {1499, 0, 17}, {3002, 0, 23}, {3050, 0, 23},
        {3099, 0, 23}, {1502, 0, 18}, {1599, 0, 18}, {1602, 0, 19}, {1699, 0, 19}, {1802, 0, 20}, {1899, 0, 20},
        {1902, 0, 21}, {1903, 0, 21}, {2001, 0, 22}, {2500, 0, 22}, {2999, 0, 22},
    };
    for (const Case& c : cases) {
        qbx::DRef<PavoCBMessage> record;
        if (c.cmd == 82 || c.cmd == 83) {
            SessionNotfiyMsg* note = new SessionNotfiyMsg(c.cmd);
            note->nSessionKind = c.kind;
            record = qbx::DRef<PavoCBMessage>::adopt(note);
        } else {
            record = qbx::DRef<PavoCBMessage>::adopt(new PavoCBMessage(c.cmd));
        }
        EXPECT_EQ(MsgCallbackModule::CategoryOfRecord(record.get()), c.category) << c.cmd << "/" << c.kind;
    }
    const int none[] = {0,    1,    80,   81,   84,   99,   100,  101,  200,  201,  300,  301,  400,  401,  450,
                        451,  500,  501,  550,  551,  600,  601,  650,  700,  750,  751,  760,  761,  770,  900,
                        1000, 1001, 1100, 1101, 1200, 1201, 1300, 1301, 1400, 1401, 1500, 1501, 1600, 1601, 1700,
                        1701, 1800, 1801, 1900, 1901, 1904, 2000, 3000, 3001, 3100, 5101, 5112, 5200};
    for (int cmd : none) {
        auto record = qbx::DRef<PavoCBMessage>::adopt(new PavoCBMessage(cmd));
        EXPECT_EQ(MsgCallbackModule::CategoryOfRecord(record.get()), -1) << cmd;
    }
}

TEST(CallbackModule, Registration)
{
    auto cb = NewCallbackModule();
    Counter a, b;
    EXPECT_EQ(cb->AddCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &a), 0);
    EXPECT_EQ(cb->AddCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &b), 0);  // same callback, other user
    EXPECT_EQ(cb->AddCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &a), -1); // same pair again
    EXPECT_EQ(cb->CallbackCount(5), 2);
    for (int type : {21, 30, 34, 0, -3, 51})
        EXPECT_EQ(cb->AddCallbackInfo(type, CountingCallback, &a), -1) << type;
    EXPECT_EQ(cb->AddCallbackInfo(31, CountingCallback, &a), 0);
    EXPECT_EQ(cb->CallbackCount(9), 1);
    EXPECT_EQ(cb->AddCallbackInfo(PAVO_FUNC_GENERAL, nullptr, &a), -1);

    EXPECT_EQ(cb->DelCallbackInfo(PAVO_FUNC_ALARM, OtherCallback, &a), -1);
    EXPECT_EQ(cb->DelCallbackInfo(PAVO_FUNC_TALK, CountingCallback, &a), -1); // other category
    EXPECT_EQ(cb->DelCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &a), 0);
    EXPECT_EQ(cb->DelCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &a), -1);
    EXPECT_EQ(cb->DelCallbackInfo(22, CountingCallback, &a), -1);
    EXPECT_EQ(cb->CallbackCount(5), 1);
}

TEST(CallbackModule, DeliversInOrderToTheCategoryOnly)
{
    auto cb = NewCallbackModule();
    static std::vector<int>* order;
    std::vector<int> seen;
    order = &seen;
    auto first = [](int, PavoCBMessage*, void* u) {
        order->push_back(int(reinterpret_cast<intptr_t>(u)));
        return 0;
    };
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_PLAYBACK, first, reinterpret_cast<void*>(1)), 0);
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_PLAYBACK, first, reinterpret_cast<void*>(2)), 0);
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_PLAYBACK, first, reinterpret_cast<void*>(3)), 0);
    Counter live;
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_REAL, CountingCallback, &live), 0);

    EXPECT_EQ(cb->DealWithOneMsg(Notification(82, 2).get()), 0); // playback session kind
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(live.calls, 0);
    ASSERT_EQ(cb->DelCallbackInfo(PAVO_FUNC_PLAYBACK, first, reinterpret_cast<void*>(2)), 0);
    EXPECT_EQ(cb->DealWithOneMsg(Notification(307).get()), 0);
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 1, 3}));
    EXPECT_EQ(cb->DealWithOneMsg(Notification(82, 1).get()), 0);
    EXPECT_EQ(live.calls, 1);

    EXPECT_EQ(cb->DealWithOneMsg(Notification(82, 5).get()), -1);
    EXPECT_EQ(cb->DealWithOneMsg(Notification(5101).get()), -1);
    EXPECT_EQ(cb->DealWithOneMsg(nullptr), -1);
    EXPECT_EQ(cb->DealWithOneMsg(PavoMessage::Create(1).get()), -1);
    EXPECT_EQ(seen.size(), 5u);
}

namespace {
MsgCallbackModule* g_module = nullptr;
int g_selfCalls = 0;
int SelfRemoving(int, PavoCBMessage*, void* user)
{
    ++g_selfCalls;
    EXPECT_EQ(g_module->DelCallbackInfo(PAVO_FUNC_GENERAL, SelfRemoving, user), 0);
    return 0;
}
} // namespace

TEST(CallbackModule, CallbackRemovingItselfDuringDelivery)
{
    auto cb = NewCallbackModule();
    g_module = cb.get();
    g_selfCalls = 0;
    Counter after;
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_GENERAL, SelfRemoving, nullptr), 0);
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_GENERAL, CountingCallback, &after), 0);
    EXPECT_EQ(cb->DealWithOneMsg(Notification(7).get()), 0);
    EXPECT_EQ(g_selfCalls, 1);
    EXPECT_EQ(cb->CallbackCount(0), 1);
    EXPECT_EQ(cb->DealWithOneMsg(Notification(7).get()), 0);
    EXPECT_EQ(g_selfCalls, 1);
    EXPECT_EQ(after.calls, 1); // the entry behind the removed one moved into its slot
}

// Answers and notifications reach every stable callback of their category,
// none of another category, while other threads register and unregister.
TEST(CallbackModule, ConcurrentRegistrationDuringDelivery)
{
    auto cb = NewCallbackModule();
    ASSERT_EQ(cb->Start(), 0);
    Counter general, alarm, stray;
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_GENERAL, CountingCallback, &general), 0);
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_ALARM, CountingCallback, &alarm), 0);
    ASSERT_EQ(cb->AddCallbackInfo(PAVO_FUNC_TVWALL, CountingCallback, &stray), 0);

    std::atomic<bool> stop{false};
    std::vector<std::thread> churn;
    std::vector<Counter> churners(6);
    for (int t = 0; t < 6; ++t) {
        churn.emplace_back([&, t] {
            int type = (t % 2) ? PAVO_FUNC_GENERAL : PAVO_FUNC_ALARM;
            while (!stop) {
                cb->AddCallbackInfo(type, CountingCallback, &churners[size_t(t)]);
                cb->DelCallbackInfo(type, CountingCallback, &churners[size_t(t)]);
            }
        });
    }
    auto server = sdktest::NewProbe(PAVO_MDL_CMS);
    server->onRequest = [](PavoMessage* m) {
        m->Reply(0);
        return 0;
    };
    ASSERT_EQ(server->Start(), 0);

    const int kEach = 2000;
    for (int i = 0; i < kEach; ++i) {
        ASSERT_EQ(PavoMessage::Create(7)->SendTo(cb.get(), server.get(), false), 0); // answered
        ASSERT_EQ(PavoMessage::Create(462)->SendTo(nullptr, cb.get(), false), 0);    // notification
    }
    for (int i = 0; i < 1000 && (general.calls < kEach || alarm.calls < kEach); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    stop = true;
    for (auto& t : churn)
        t.join();
    server->Stop();
    cb->Stop();
    EXPECT_EQ(general.calls, kEach);
    EXPECT_EQ(alarm.calls, kEach);
    EXPECT_EQ(stray.calls, 0);
    for (int t = 0; t < 6; ++t)
        EXPECT_LE(churners[size_t(t)].calls, kEach);
}
