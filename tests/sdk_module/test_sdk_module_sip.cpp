// The call server client against the simulator's call server: server choice
// from the list, registration as keep-alive on a hand-driven clock, link
// state reports, JSON requests in MESSAGE bodies and a call's SDP answer.
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "sdk/Module/SCSClientMdl.h"
#include "sdk/Src/PavoRet.h"
#include <atomic>
#include <chrono>
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

bool WaitUntil(const std::function<bool()>& ok, int ms = 10000)
{
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        if (ok())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return ok();
}

} // namespace

class ScsSimTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterScsModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        scs = dynamic_cast<SCSClientMdl*>(entity->GetServerModule(PAVO_MDL_SCS));
        ASSERT_NE(nullptr, scs);
        scs->SetTimerSource(&timers);
        scs->SetClock([this] { return now.load(); });
        SCSMessageNotifyMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"});
        ASSERT_GT(loginPort, 0);
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        if (a.result == 1000443) {
            ASSERT_TRUE(Login(5, "demo123", a));
        }
        ASSERT_EQ(0, a.result);
        ASSERT_TRUE(WaitUntil([&] { return scs->HasServer() && scs->LastRegistrationMs() == now.load(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
    }
    // The next registration round at now + ms; returns once the module has run it.
    void Tick(int64_t ms)
    {
        now += ms;
        timers.Advance(ms);
        Seen a;
        ASSERT_TRUE(AskScs<PavoCBMessage>(PAVO_CMD_SCS_LOGIN, [](PavoCBMessage&) {}, a));
    }
    template <class R>
    bool AskScs(int cmd, const std::function<void(R&)>& fill, Seen& answer, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        R* record = msg ? dynamic_cast<R*>(msg->GetInnerMsg()) : nullptr;
        if (!record)
            return false;
        record->nKind = PAVO_KIND_REQUEST;
        record->nSequence = entity->GetSequence();
        fill(*record);
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), scs, false) != 0)
            return false;
        return replies->WaitForRecord(record, answer, ms, from);
    }
    // Link state reports heard so far, in order.
    std::vector<int> StatusReports()
    {
        std::vector<int> out;
        std::lock_guard<std::mutex> l(cbMutex);
        for (const Seen& s : callbacks)
            if (s.cmd == PAVO_CMD_SCS_MESSAGE_NOTIFY) {
                auto* n = dynamic_cast<SCSMessageNotifyMsg*>(s.record.get());
                if (n && n->body["method"].asString() == "Server.notifyScsStatus")
                    out.push_back(n->body["params"]["status"].asInt());
            }
        return out;
    }
    bool GoOnline()
    {
        Tick(SCSClientMdl::kRegisterPeriodMs);
        return WaitUntil([&] { return scs->IsLogined(); });
    }

    SimProcess sim;
    ManualTimers timers;
    std::atomic<int64_t> now{1000};
    SCSClientMdl* scs = nullptr;
};

TEST_F(ScsSimTest, RegistrationAnswersKeepTheLinkAndTheirLossIsReportedOnce)
{
    EXPECT_FALSE(scs->IsLogined());
    ASSERT_TRUE(GoOnline());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>{0}; })) << StatusReports().size();
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));

    ASSERT_EQ(sim.Command("peer scs-01 mute").compare(0, 2, "ok"), 0);
    const int64_t last = now.load();
    for (int check = 1; check <= 3; ++check) {
        Tick(SCSClientMdl::kRegisterPeriodMs);
        EXPECT_TRUE(scs->IsLogined()) << "check " << check << " at +" << now - last;
    }
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_FALSE(scs->IsLogined());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>({0, 1}); }));
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_EQ(StatusReports(), std::vector<int>({0, 1}));

    // Answers again: online at the next check, reported once, with a new subscription.
    ASSERT_EQ(sim.Command("peer scs-01 unmute").compare(0, 2, "ok"), 0);
    Tick(SCSClientMdl::kRegisterPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return scs->LastRegistrationMs() == now.load(); }));
    Tick(SCSClientMdl::kRegisterPeriodMs);
    EXPECT_TRUE(scs->IsLogined());
    ASSERT_TRUE(WaitUntil([&] { return StatusReports() == std::vector<int>({0, 1, 0}); }));
}

TEST_F(ScsSimTest, JsonRequestTravelsInAMessageAndItsAnswerIsStored)
{
    Seen refused;
    ASSERT_TRUE(AskScs<GeneralJsonTransportMsg>(PAVO_CMD_GENERAL_JSON_TRANSPORT, [](GeneralJsonTransportMsg& r) {
        r.requestJson["method"] = "User.getInfo";
    }, refused));
    EXPECT_EQ(refused.result, -1);

    ASSERT_TRUE(GoOnline());
    Seen a;
    ASSERT_TRUE(AskScs<GeneralJsonTransportMsg>(PAVO_CMD_GENERAL_JSON_TRANSPORT, [](GeneralJsonTransportMsg& r) {
        r.requestJson["method"] = "CallManager.uTxCeased";
        r.requestJson["params"]["GroupID"] = "G1";
    }, a));
    EXPECT_EQ(a.result, 0);
    auto* json = dynamic_cast<GeneralJsonTransportMsg*>(a.record.get());
    ASSERT_NE(json, nullptr);
    EXPECT_EQ(json->responseJson["result"].asString(), "true");
    EXPECT_EQ(json->responseJson["method"].asString(), "CallManager.uTxCeased");
}

TEST_F(ScsSimTest, StartCallReadsTheChannelsOfTheAnswer)
{
    Seen offline;
    ASSERT_TRUE(AskScs<StartCallMsg>(PAVO_CMD_START_CALL, [](StartCallMsg& r) { r.nCallType = 1; }, offline));
    EXPECT_EQ(offline.result, PAVO_RET_ALREADY_LOGOUT);

    ASSERT_TRUE(GoOnline());
    struct Case {
        int callType;
        const char* receiveId;
        int port;
    } cases[] = {{1, "1", 40000}, {0, "2", 40002}};
    for (const Case& c : cases) {
        Seen a;
        ASSERT_TRUE(AskScs<StartCallMsg>(PAVO_CMD_START_CALL, [&](StartCallMsg& r) {
            r.nCallType = c.callType;
            qbx::DStr::strcpy_x(r.szGroupId, sizeof r.szGroupId, "G1");
        }, a));
        EXPECT_EQ(a.result, 0);
        auto* call = dynamic_cast<StartCallMsg*>(a.record.get());
        ASSERT_NE(call, nullptr);
        EXPECT_EQ(call->nWord1, 2) << "G711A";
        EXPECT_EQ(call->nWord2, 8000);
        EXPECT_EQ(call->nWord3, 16);
        EXPECT_EQ(call->strAnswer1, "1");
        EXPECT_EQ(call->strAnswer2, c.receiveId);
        EXPECT_EQ(call->strMedia, "127.0.0.1");
        EXPECT_EQ(call->nValue1, c.port);
        EXPECT_GT(call->nSipId1, 0);
    }
}

TEST(ScsCodec, CodecNamesMapToAudioTypes)
{
    const std::pair<const char*, int> table[] = {{"PCM", 1}, {"G711A", 2}, {"AMR", 3}, {"G711U", 4}, {"G726", 5},
                                                 {"G72353", 6}, {"G72363", 7}, {"AAC", 8}, {"OPUS", 0}, {"g711a", 0}};
    for (const auto& row : table)
        EXPECT_EQ(SCSClientMdl::AudioTypeOfCodec(row.first), row.second) << row.first;
}
