// The picture server client against the simulator tolva-sim: after the
// central login it logs in to the listed picture server, keeps the session
// alive at a quarter of the granted keep-alive, refreshes the checkpoint
// devices' online state, takes the server's device status reports, and logs
// in again on the reconnect tick after the server went away.
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>

#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "model/DGroupParser.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoRecords.h"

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

// One checkpoint device (type code 5:1, device type 501) with one checkpoint
// channel, both offline, and one ordinary camera.
const char kOrg[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Roads" modifytime="1735000000" deptype="1" depsort="0" isPlatform="1">
    <Device id="2000001"/>
    <Device id="2000002"/>
  </Department>
  <Devices MaxDevID="2000002">
    <Device id="2000001" type="327681" name="Bridge Checkpoint" manufacturer="Tolva" model="TB-900" ip="127.0.0.1" port="37790" user="admin" status="2" unitnum="1" rights="1111111111111111">
      <UnitNodes type="1" index="0" channelnum="1" streamType="1" subType="1">
        <Channel id="2000001$1$0$1" name="Lane 1" status="2" channelType="2" rights="1111111111111111" cameraType="1"/>
      </UnitNodes>
    </Device>
    <Device id="2000002" type="65538" name="Gate IPC" manufacturer="Tolva" model="TI-2231" ip="127.0.0.1" port="37791" user="admin" status="2" unitnum="1" rights="1111111111111111">
      <UnitNodes type="1" index="0" channelnum="1" streamType="1" subType="1">
        <Channel id="2000002$1$0$1" name="Gate" status="2" channelType="1" rights="1111111111111111" cameraType="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)";

} // namespace

class PcsSimTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterPcsModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        pcs = dynamic_cast<PCSClientMdl*>(entity->GetServerModule(PAVO_MDL_PCS));
        ASSERT_NE(nullptr, pcs);
        pcs->SetTimerSource(&timers);
        orgPath = testing::TempDir() + "pcs-org.xml";
        std::ofstream(orgPath) << kOrg;
        int port = sim.Start({"--port", "0", "--password", "demo123", "--quiet", "--org", orgPath});
        ASSERT_GT(port, 0);
        loginPort = port;
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        if (a.result == 1000443) {
            ASSERT_TRUE(Login(5, "demo123", a));
        }
        ASSERT_EQ(0, a.result);
        LoadOrganisation();
        ASSERT_TRUE(WaitUntil([&] { return pcs->IsLoggedIn(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
        std::remove(orgPath.c_str());
    }
    int Peer(const std::string& counter)
    {
        std::string line = sim.Command("peer pcs-01 status");
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" " + counter + "=([0-9]+)")))
            return -1;
        return std::stoi(m[1]);
    }
    // A refresh of the checkpoint devices' states, as the SDK asks after the
    // organisation loaded (the login's own refresh comes before it); its result.
    // With the module itself as the reply-to (as after its login) the answer
    // comes back to it, and -1 stands for "sent".
    int Refresh(bool toSelf = false)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GET_GROUP);
        PavoCBMessage* record = msg->GetInnerMsg();
        record->nKind = PAVO_KIND_REQUEST;
        record->nSequence = entity->GetSequence();
        if (toSelf)
            return msg->SendTo(pcs, pcs, false) == 0 ? -1 : -998;
        size_t from = replies->Size();
        Seen answer;
        if (msg->SendTo(replies.get(), pcs, false) != 0 || !replies->WaitForRecord(record, answer, 10000, from))
            return -999;
        return answer.result;
    }
    int DeviceStatus(const char* id)
    {
        int status = -1;
        entity->GetGroupParser(2)->GetDeviceStatus(id, &status);
        return status;
    }
    int CheckpointChannelStatus(const char* id)
    {
        int status = -1;
        entity->GetGroupParser(2)->GetSecondChnlStatus(id, status);
        return status;
    }

    SimProcess sim;
    ManualTimers timers;
    PCSClientMdl* pcs = nullptr;
    std::string orgPath;
};

TEST_F(PcsSimTest, LogsInAndRefreshesTheCheckpointDevices)
{
    EXPECT_TRUE(pcs->HasPictureServer());
    EXPECT_EQ(1, Peer("logins"));
    // The status list names the checkpoint device and its channel, not the
    // camera (the simulated server reports every asked id online).
    // (The login's own refresh may have found the organisation loaded already.)
    int lists = Peer("status-lists");
    size_t from = CallbackCount();
    ASSERT_EQ(0, Refresh());
    EXPECT_GE(Peer("status-lists"), lists + 1);
    ASSERT_TRUE(WaitUntil([&] { return DeviceStatus("2000001") == 1 && CheckpointChannelStatus("2000001$1$0$1") == 1; }));
    EXPECT_EQ(2, DeviceStatus("2000002"));
    // Answered to the module itself, the refresh tells the tree to redraw its states.
    OrgChangeMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    from = CallbackCount();
    ASSERT_EQ(-1, Refresh(true));
    Seen refreshed;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ORG_CHANGE, PAVO_KIND_NOTIFY, refreshed, 10000, from));
    OrgChangeMsg* change = dynamic_cast<OrgChangeMsg*>(refreshed.record.get());
    ASSERT_NE(nullptr, change);
    EXPECT_EQ(13, change->changeKind);
}

TEST_F(PcsSimTest, HeartBeatsAtAQuarterOfTheGrantedKeepAlive)
{
    // The simulated server grants 60 s: a heart-beat every 15 s.
    EXPECT_EQ(std::vector<int>{15000}, timers.Periods());
    EXPECT_EQ(0, Peer("heartbeats"));
    timers.Advance(14999);
    EXPECT_TRUE(FlushCallbacks());
    EXPECT_EQ(0, Peer("heartbeats"));
    timers.Advance(1);
    ASSERT_TRUE(WaitUntil([&] { return Peer("heartbeats") == 1; }));
    timers.Advance(30000);
    ASSERT_TRUE(WaitUntil([&] { return Peer("heartbeats") == 3; }));
}

TEST_F(PcsSimTest, DeviceStatusReportsReachTheStoreAndTheCallbacks)
{
    ASSERT_EQ(0, Refresh());
    ASSERT_EQ(1, DeviceStatus("2000001"));
    DevStatusNotifyMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok device-status sent=1", sim.Command("peer pcs-01 device-status 2000001 0"));
    Seen report;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DEV_STATUS_NOTIFY, PAVO_KIND_NOTIFY, report, 10000, from));
    DevStatusNotifyMsg* r = dynamic_cast<DevStatusNotifyMsg*>(report.record.get());
    ASSERT_NE(nullptr, r);
    EXPECT_STREQ("2000001", r->szDeviceId);
    // Any status but 1 is offline, for the record and the store.
    EXPECT_EQ(2, r->nStatus);
    EXPECT_EQ(2, DeviceStatus("2000001"));
}

TEST_F(PcsSimTest, ALostServerIsLoggedInAgainOnTheReconnectTick)
{
    PcsCloseMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    size_t from = CallbackCount();
    sim.Command("peer pcs-01 stop");
    Seen closed;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_PCS_CLOSE, PAVO_KIND_NOTIFY, closed, 10000, from));
    EXPECT_FALSE(pcs->IsLoggedIn());
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000, 60000}; }));
    // A tick while the server is away finds nobody and keeps the timer.
    timers.Advance(60000);
    EXPECT_TRUE(FlushCallbacks());
    EXPECT_FALSE(pcs->IsLoggedIn());
    ASSERT_EQ(0, sim.Command("peer pcs-01 start").compare(0, 2, "ok"));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return pcs->IsLoggedIn(); }));
    EXPECT_EQ(2, Peer("logins"));
    // The login of a reconnect stops the reconnect timer.
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000}; }));
}
