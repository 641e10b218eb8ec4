// The server manager and the device management server client against the
// simulator tolva-sim: every listed server logged in and kept alive on a
// hand-driven clock, device requests answered by the server of the device,
// and servers that go away, come back or never answer their login.
#include "WaitUntil.h"
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/PESClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoRet.h"
#include <chrono>
#include <regex>
#include <thread>

using namespace cmstest;
using namespace Pavo;

class ServersSimTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterServerMgrModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        mgr = dynamic_cast<ServerMgrMdl*>(entity->GetServerModule(PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetTimerSource(&timers);
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim));
        LoadOrganisation();
        PtzDirectionMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        ASSERT_TRUE(
            WaitUntil([&] { return LoggedIn("dms-01") && LoggedIn("dms-02") && AdsLoggedIn() && PesLoggedIn(); }));
    }
    bool PesLoggedIn()
    {
        qbx::DRef<ServerClientMdl> m = mgr->PesModuleOf("pes-01");
        PESClientMdl* pes = dynamic_cast<PESClientMdl*>(m.get());
        return pes && pes->IsLoggedIn();
    }
    bool AdsLoggedIn()
    {
        qbx::DRef<ServerClientMdl> m = mgr->AdsModuleOf("ads-01");
        ADSClientMdl* ads = dynamic_cast<ADSClientMdl*>(m.get());
        return ads && ads->IsLoggedIn("ads-01");
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
    }
    bool LoggedIn(const char* serverId)
    {
        qbx::DRef<ServerClientMdl> m = mgr->DmsModuleOf(serverId);
        DMSClientMdl* dms = dynamic_cast<DMSClientMdl*>(m.get());
        return dms && dms->IsLoggedIn(serverId);
    }
    // A counter of "peer ID status".
    int Peer(const std::string& id, const std::string& counter)
    {
        std::string line = sim.Command("peer " + id + " status");
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" " + counter + "=([0-9]+)")))
            return -1;
        return std::stoi(m[1]);
    }
    // A PTZ move of the channel through the server manager; its answer.
    bool Move(const char* channel, Seen& answer, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PTZ_DIRECTION);
        PtzDirectionMsg* r = dynamic_cast<PtzDirectionMsg*>(msg->GetInnerMsg());
        r->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, channel);
        r->nCommand = 1;
        r->nParam = 5;
        size_t from = CallbackCount();
        if (msg->SendTo(replies.get(), mgr, false) != 0)
            return false;
        return WaitRecord(r, answer, ms, from);
    }
    // The answer of record: from the target module through the callbacks, or
    // from the server manager itself back to the sender.
    bool WaitRecord(const PavoCBMessage* record, Seen& out, int ms, size_t from)
    {
        return WaitUntil(
            [&] {
                {
                    std::lock_guard<std::mutex> l(cbMutex);
                    for (size_t i = from; i < callbacks.size(); ++i)
                        if (callbacks[i].record.get() == record && callbacks[i].kind == PAVO_KIND_RESPONSE) {
                            out = callbacks[i];
                            return true;
                        }
                }
                for (const Seen& s : replies->Items())
                    if (s.record.get() == record) {
                        out = s;
                        return true;
                    }
                return false;
            },
            ms);
    }

    ManualTimers timers;
    SimProcess sim;
    ServerMgrMdl* mgr = nullptr;
};

TEST_F(ServersSimTest, EveryListedServerIsLoggedInAndKeptAlive)
{
    const char* servers[] = {"dms-01", "dms-02", "ads-01"};
    auto heartbeats = [&](int n) {
        for (const char* id : servers)
            if (Peer(id, "heartbeats") != n)
                return false;
        return true;
    };
    for (const char* id : {"dms-01", "dms-02", "ads-01", "pes-01"})
        EXPECT_EQ(1, Peer(id, "logins")) << id;
    EXPECT_TRUE(heartbeats(0));
    // A heart-beat timer per module (the peripheral-device one every 40 s);
    // every module keeps its reconnect timer until a tick finds nothing to
    // reconnect.
    EXPECT_EQ((std::vector<int>{15000, 15000, 15000, 40000, 60000, 60000, 60000, 60000}), timers.Periods());

    timers.Advance(14999);
    EXPECT_TRUE(FlushCallbacks());
    EXPECT_TRUE(heartbeats(0));
    timers.Advance(1);
    ASSERT_TRUE(WaitUntil([&] { return heartbeats(1); }));

    EXPECT_EQ(0, Peer("pes-01", "heartbeats"));
    timers.Advance(45000);
    ASSERT_TRUE(WaitUntil([&] { return heartbeats(4) && Peer("pes-01", "heartbeats") == 1; }));
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000, 15000, 15000, 40000}; }));
    for (const char* id : {"dms-01", "dms-02", "ads-01", "pes-01"})
        EXPECT_EQ(1, Peer(id, "login-requests")) << id;
}

TEST_F(ServersSimTest, DeviceRequestsReachTheServerOfTheirDevice)
{
    struct Case {
        const char* channel;
        const char* server;
        int result;
    } cases[] = {
        {"1000001$1$0$1", "dms-01", 0},
        {"1000002$1$0$1", "dms-02", 0},
        {"1000001$1$0$2", "dms-01", 0},                       // device known by now: no lookup
        {"9999999$1$0$1", "", PAVO_RET_DMSSESSION_NOT_FOUND}, // no server has it
    };
    EXPECT_EQ("ok lookups", sim.Command("lookups"));
    for (const Case& c : cases) {
        int before = c.server[0] ? Peer(c.server, "requests") : 0;
        Seen a;
        ASSERT_TRUE(Move(c.channel, a)) << c.channel;
        EXPECT_EQ(c.result, a.result) << c.channel;
        if (!c.server[0])
            continue;
        EXPECT_STREQ(c.server, dynamic_cast<PtzDirectionMsg*>(a.record.get())->serverId) << c.channel;
        EXPECT_EQ(before + 1, Peer(c.server, "requests")) << c.channel;
    }
    // The server manager asks the central server by device (query mode 1):
    // once per unknown device.
    EXPECT_EQ("ok lookups mode1=3", sim.Command("lookups"));
}

TEST_F(ServersSimTest, TwoRequestsForAnUnknownDeviceShareOneLookup)
{
    qbx::DRef<PavoMessage> msgs[2] = {PavoMessage::Create(PAVO_CMD_PTZ_DIRECTION),
                                      PavoMessage::Create(PAVO_CMD_PTZ_DIRECTION)};
    size_t from = CallbackCount();
    for (auto& m : msgs) {
        PtzDirectionMsg* r = dynamic_cast<PtzDirectionMsg*>(m->GetInnerMsg());
        qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, "1000004$1$0$1");
        ASSERT_EQ(0, m->SendTo(replies.get(), mgr, false));
    }
    for (auto& m : msgs) {
        Seen a;
        ASSERT_TRUE(WaitRecord(m->GetInnerMsg(), a, 10000, from));
        EXPECT_EQ(0, a.result);
        EXPECT_STREQ("dms-02", dynamic_cast<PtzDirectionMsg*>(a.record.get())->serverId);
    }
    EXPECT_EQ(2, Peer("dms-02", "requests"));
}

TEST_F(ServersSimTest, ALostServerIsLoggedInAgainOnTheReconnectTick)
{
    Seen a;
    ASSERT_TRUE(Move("1000002$1$0$1", a));
    ASSERT_EQ(0, a.result);
    size_t from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("peer dms-02 stop").find("ok"));
    Seen lost;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DIS_CONNECT_TO_DMS, PAVO_KIND_NOTIFY, lost, 10000, from));
    EXPECT_STREQ("dms-02", dynamic_cast<DisConnectToDmsMsg*>(lost.record.get())->szServerId);
    ASSERT_TRUE(WaitUntil([&] { return !LoggedIn("dms-02"); }));

    // Away: answered at once, not parked.
    ASSERT_TRUE(Move("1000002$1$0$1", a));
    EXPECT_EQ(PAVO_RET_DMSSESSION_NOT_FOUND, a.result);
    // Still away at the next tick: nothing connects, the timer stays. The tick is handled on the
    // module's queue; a move after it, refused there, is the marker.
    timers.Advance(60000);
    ASSERT_TRUE(Move("1000002$1$0$1", a));
    EXPECT_EQ(PAVO_RET_DMSSESSION_NOT_FOUND, a.result);
    EXPECT_FALSE(LoggedIn("dms-02"));
    EXPECT_EQ(1, Peer("dms-02", "logins"));

    EXPECT_EQ(0u, sim.Command("peer dms-02 start").find("ok"));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return LoggedIn("dms-02"); }));
    EXPECT_EQ(2, Peer("dms-02", "logins"));
    ASSERT_TRUE(Move("1000002$1$0$1", a));
    EXPECT_EQ(0, a.result);
    EXPECT_TRUE(LoggedIn("dms-01"));
}

TEST_F(ServersSimTest, ALoginThatIsNeverAnsweredIsRetriedOnlyEveryMinute)
{
    EXPECT_EQ(0u, sim.Command("peer dms-01 mute").find("ok"));
    EXPECT_EQ(0u, sim.Command("peer dms-01 stop").find("ok"));
    ASSERT_TRUE(WaitUntil([&] { return !LoggedIn("dms-01"); }));
    EXPECT_EQ(0u, sim.Command("peer dms-01 start").find("ok"));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return Peer("dms-01", "login-requests") == 2; }));
    // No answer, and no second try before the next tick: the refused move after a while is the marker.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    Seen a;
    ASSERT_TRUE(Move("1000001$1$0$1", a));
    EXPECT_EQ(PAVO_RET_DMSSESSION_NOT_FOUND, a.result);
    EXPECT_EQ(2, Peer("dms-01", "login-requests"));
    EXPECT_FALSE(LoggedIn("dms-01"));

    // The next tick sends the login again on the same connection.
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return Peer("dms-01", "login-requests") == 3; }));
    EXPECT_EQ(0u, sim.Command("peer dms-01 unmute").find("ok"));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return LoggedIn("dms-01"); }));
    ASSERT_TRUE(Move("1000001$1$0$1", a));
    EXPECT_EQ(0, a.result);
}

TEST_F(ServersSimTest, AlarmSubscriptionsAndReportsFlowFromTheAlarmServer)
{
    ADSReportAlarmMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    auto adsIn = [&] { return AdsLoggedIn(); };
    // The empty subscription right after the login.
    ASSERT_TRUE(WaitUntil([&] { return Peer("ads-01", "schemes") == 1; }));

    // A subscription through the server manager reaches the alarm server; its answer the callbacks.
    qbx::DRef<PavoMessage> enable = PavoMessage::Create(PAVO_CMD_SET_ALARM_ENABLE);
    const char scheme[] = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Alarm><Scheme id=\"7\"/></Alarm>\n";
    dynamic_cast<SetAlarmEnableMsg*>(enable->GetInnerMsg())->data.Set(scheme, int(sizeof scheme - 1));
    size_t from = CallbackCount();
    ASSERT_EQ(0, enable->SendTo(replies.get(), mgr, false));
    Seen answer;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_SET_ALARM_ENABLE, PAVO_KIND_RESPONSE, answer, 10000, from));
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ(2, Peer("ads-01", "schemes"));

    // Reports: the source is the channel the organisation holds; unknown ones are dropped.
    struct Case {
        const char* device;
        const char* channel;
        const char* type;
        const char* source;
    } cases[] = {
        {"1000001", "2", "1", "1000001$1$0$2"}, // encoder channel
        {"1000003", "0", "5", "1000003"},       // the device itself
        {"7777777", "1", "1", nullptr},         // unknown device
    };
    int n = 0;
    for (const Case& c : cases) {
        std::string id = "A" + std::to_string(++n);
        from = CallbackCount();
        std::string reply =
            sim.Command(std::string("peer ads-01 alarm ") + c.device + " " + c.channel + " " + c.type + " " + id);
        EXPECT_EQ("ok alarm sent=1", reply);
        Seen seen;
        bool came = WaitCallback(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY, seen, c.source ? 10000 : 300, from);
        if (!c.source) {
            EXPECT_FALSE(came) << c.device;
            continue;
        }
        ASSERT_TRUE(came) << c.device;
        ADSReportAlarmMsg* r = dynamic_cast<ADSReportAlarmMsg*>(seen.record.get());
        EXPECT_STREQ(c.source, r->szSourceId);
        EXPECT_STREQ(id.c_str(), r->szAlarmId);
        EXPECT_STREQ("simulated alarm", r->szMessage);
        EXPECT_EQ(2, r->nLevel);
    }

    // Connection changes reach the callbacks.
    from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("peer ads-01 stop").find("ok"));
    Seen down;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY, down, 10000, from));
    EXPECT_EQ(2, dynamic_cast<ADSCommStatusMsg*>(down.record.get())->nStatus);
    EXPECT_EQ(0u, sim.Command("peer ads-01 start").find("ok"));
    timers.Advance(60000);
    Seen up;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY, up, 10000, from + 1));
    EXPECT_EQ(1, dynamic_cast<ADSCommStatusMsg*>(up.record.get())->nStatus);
    EXPECT_TRUE(WaitUntil(adsIn));
}

TEST_F(ServersSimTest, ARepeatedServerListMakesNoSecondModule)
{
    qbx::DRef<ServerClientMdl> before = mgr->DmsModuleOf("dms-01");
    qbx::DRef<PavoMessage> list = PavoMessage::Create(PAVO_CMD_GET_SERVER_LIST);
    GetServerListMsg* r = dynamic_cast<GetServerListMsg*>(list->GetInnerMsg());
    r->nServerType = ServerMgrMdl::kServerTypeDms;
    PavoServerEntry e;
    qbx::DStr::strcpy_x(e.serverId, sizeof e.serverId, "dms-01");
    qbx::DStr::strcpy_x(e.serverIp, sizeof e.serverIp, "127.0.0.1");
    e.serverPort = Peer("dms-01", "port");
    r->servers.push_back(e);
    r->nKind = PAVO_KIND_RESPONSE;
    ASSERT_EQ(0, list->SendTo(nullptr, mgr, true));
    // A request queued behind the list is answered once the list was handled.
    Seen a;
    ASSERT_TRUE(Move("1000001$1$0$1", a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(before.get(), mgr->DmsModuleOf("dms-01").get());
    EXPECT_EQ(1, Peer("dms-01", "logins"));
}

TEST(ServerMgrDeviceCut, DeviceIdCutFromTheChannelIdText)
{
    struct Case {
        const char* channel;
        const char* device;
    } cases[] = {
        {"1000001$1$0$12", "1000001"},
        {"a$b$1000001$1$0$3", "a$b$1000001"},
        {"1000001$7", "1000001$7"}, // fewer than two '$'
        {"1000001$0$5", "1000001"}, // exactly two: before the first
        {"", ""},
        {"0123456789012345678901234567890123456789012345678$1$0$1",
         "0123456789012345678901234567890123456789012345678$1$0$1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.device, ServerMgrMdl::CutDeviceId(c.channel)) << c.channel;
}

TEST_F(ServersSimTest, PeripheralRequestsAndDeviceReports)
{
    // An alarm host's query goes by the peripheral-device route.
    QueryAHostAbilityMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_QUERY_AHOST_ABILITY);
    QueryAHostAbilityMsg* q = dynamic_cast<QueryAHostAbilityMsg*>(msg->GetInnerMsg());
    qbx::DStr::strcpy_x(q->deviceId, sizeof q->deviceId, "1000006");
    ASSERT_EQ(0, msg->SendTo(replies.get(), mgr, false));
    Seen a;
    ASSERT_TRUE(WaitRecord(q, a, 10000, 0));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("Zones", q->abilityText);
    EXPECT_EQ(8, q->abilityValue1);
    EXPECT_EQ(1, q->abilityFlag);
    EXPECT_EQ(2, q->abilityValue2);
    EXPECT_EQ(1, Peer("pes-01", "requests"));

    // A device of a device management server is no peripheral device.
    qbx::DRef<PavoMessage> wrong = PavoMessage::Create(PAVO_CMD_QUERY_AHOST_ABILITY);
    QueryAHostAbilityMsg* w = dynamic_cast<QueryAHostAbilityMsg*>(wrong->GetInnerMsg());
    qbx::DStr::strcpy_x(w->deviceId, sizeof w->deviceId, "1000001");
    ASSERT_EQ(0, wrong->SendTo(replies.get(), mgr, false));
    ASSERT_TRUE(WaitRecord(w, a, 10000, 0));
    EXPECT_EQ(PAVO_RET_PESSESSION_NOT_FOUND, a.result);

    // Device status reports of both kinds of server reach the callbacks.
    PecDevStatusNotifyMsg pecProbe;
    ASSERT_GT(ListenToCategoryOf(pecProbe), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok device-status sent=1", sim.Command("peer pes-01 device-status 1000006 0"));
    Seen pec;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_PEC_DEVICE_STATUS, PAVO_KIND_NOTIFY, pec, 10000, from));
    EXPECT_STREQ("1000006", dynamic_cast<PecDevStatusNotifyMsg*>(pec.record.get())->deviceId);
    EXPECT_EQ(2, dynamic_cast<PecDevStatusNotifyMsg*>(pec.record.get())->devStatus);

    from = CallbackCount();
    EXPECT_EQ("ok device-status sent=1", sim.Command("peer dms-02 device-status 1000002 1"));
    Seen dev;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DEV_STATUS_NOTIFY, PAVO_KIND_NOTIFY, dev, 10000, from));
    EXPECT_STREQ("1000002", dynamic_cast<DevStatusNotifyMsg*>(dev.record.get())->szDeviceId);
    EXPECT_EQ(1, dynamic_cast<DevStatusNotifyMsg*>(dev.record.get())->nStatus);
}

TEST_F(ServersSimTest, ARequestToAServerThatStoppedAnsweringGetsATimeOut)
{
    EXPECT_EQ(0u, sim.Command("peer dms-02 mute").find("ok"));
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PTZ_DIRECTION);
    PtzDirectionMsg* r = dynamic_cast<PtzDirectionMsg*>(msg->GetInnerMsg());
    qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, "1000002$1$0$1");
    size_t from = CallbackCount();
    ASSERT_EQ(0, msg->SendTo(replies.get(), mgr, false));
    Seen a;
    // Sent and parked: no answer yet.
    EXPECT_FALSE(WaitRecord(r, a, 300, from));
    // The clean-up round of the module expires what waits longer than its window.
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    qbx::DRef<ServerClientMdl> dms = mgr->DmsModuleOf("dms-02");
    ASSERT_EQ(0, cleanup->SendTo(nullptr, dms.get(), true));
    ASSERT_TRUE(WaitRecord(r, a, 10000, from));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, a.result);
}

// Device-wide queries go to every device management server: the alarm-camera
// status only for alarm cameras, the view query for any device; the
// alarm-camera request of the SDK itself gets no answer.
TEST_F(ServersSimTest, DeviceQueriesReachEveryDeviceServer)
{
    Zqo::DeviceInfo camera;
    camera.nType = 6;
    camera.strName = "Alarm Camera";
    qbx::DStr cameraId;
    ASSERT_EQ(0, entity->GetGroupParser(2)->AddDevice(camera, cameraId));
    const std::string alarmCam = cameraId.c_str();
    auto options = [&](const char* server) {
        std::string line = sim.Command(std::string("peer ") + server + " status");
        std::smatch m;
        return std::regex_search(line, m, std::regex(" options=(\\S*)")) ? m[1].str() : std::string("?");
    };
    struct Case {
        int cmd;
        std::string device;
        std::string seen;
    } cases[] = {
        {PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO, "1000001", ""}, // an encoder: not asked
        {PAVO_CMD_QUERY_NVR_CHNL_STATUS_INFO, alarmCam, "QueryAlarmIPCStatus:" + alarmCam},
        {PAVO_CMD_QUERY_ALARM_CAMERA_STATUS, "1000002", ""},
        {PAVO_CMD_QUERY_ALARM_CAMERA_STATUS, alarmCam, "QueryAlarmIPCStatus:" + alarmCam},
        {PAVO_CMD_QUERY_DEVICE_VIEW_INFO, "1000001", "DevViewInfoRequest:1000001"},
    };
    std::string expected;
    std::vector<qbx::DRef<PavoMessage>> sent;
    for (const Case& c : cases) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        PavoCBMessage* r = msg->GetInnerMsg();
        r->nCmd = c.cmd;
        r->nKind = PAVO_KIND_REQUEST;
        r->nSequence = entity->GetSequence();
        if (auto* q = dynamic_cast<QueryNVRChnlStatusInfoMsg*>(r))
            qbx::DStr::strcpy_x(q->szNvrDeviceId, sizeof q->szNvrDeviceId, c.device.c_str());
        if (auto* v = dynamic_cast<QueryDeviceViewInfoMsg*>(r))
            qbx::DStr::strcpy_x(v->szDeviceId, sizeof v->szDeviceId, c.device.c_str());
        ASSERT_EQ(0, msg->SendTo(replies.get(), mgr, false)) << c.cmd;
        sent.push_back(msg);
        if (!c.seen.empty())
            expected += (expected.empty() ? "" : ",") + c.seen;
        // Each server's options arrive in order: a query that should not go
        // out would show before the next one that does.
        for (const char* server : {"dms-01", "dms-02"})
            ASSERT_TRUE(WaitUntil([&] { return options(server) == expected; }))
                << c.cmd << " " << c.device << " " << server << " " << options(server);
    }
    EXPECT_TRUE(FlushCallbacks());
    for (const Seen& s : replies->Items())
        EXPECT_NE(PAVO_CMD_QUERY_ALARM_CAMERA_STATUS, s.cmd);
}

TEST_F(ServersSimTest, BurnerAndFaceQueriesReachTheServerOfTheirDevice)
{
    GetDevBurnerInfoMsg prison;
    ASSERT_GT(ListenToCategoryOf(prison), 0);
    QueryFaceDataMsg face;
    ASSERT_GT(ListenToCategoryOf(face), 0);
    auto ask = [&](qbx::DRef<PavoMessage>& msg, Seen& answer) {
        size_t from = CallbackCount();
        return msg->SendTo(replies.get(), mgr, false) == 0 && WaitRecord(msg->GetInnerMsg(), answer, 10000, from);
    };
    qbx::DRef<PavoMessage> burners = PavoMessage::Create(PAVO_CMD_GET_DEV_BURNER_INFO);
    auto* info = dynamic_cast<GetDevBurnerInfoMsg*>(burners->GetInnerMsg());
    info->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(info->deviceId, sizeof info->deviceId, "1000001");
    Seen a;
    ASSERT_TRUE(ask(burners, a));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("dms-01", info->serverId);
    ASSERT_EQ(2u, info->burners.size());
    EXPECT_STREQ("DVD-B", info->burners[1].burnerName);
    EXPECT_STREQ("1000001", info->burners[1].deviceId);

    // A face query by channel: the manager names the channel's device.
    qbx::DRef<PavoMessage> start = PavoMessage::Create(PAVO_CMD_QUERY_FACE_COUNT);
    auto* count = dynamic_cast<QueryFaceCountMsg*>(start->GetInnerMsg());
    count->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(count->szChannelId, sizeof count->szChannelId, "1000002$1$0$1");
    count->condition.Set("all", 4);
    ASSERT_TRUE(ask(start, a));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("dms-02", count->szServerId);
    EXPECT_STREQ("1000002", count->szDeviceId);
    EXPECT_EQ(5, count->nQuerySequence);
    EXPECT_EQ(12, count->nTotalCount);

    qbx::DRef<PavoMessage> page = PavoMessage::Create(PAVO_CMD_QUERY_FACE_DATA);
    auto* data = dynamic_cast<QueryFaceDataMsg*>(page->GetInnerMsg());
    data->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(data->szChannelId, sizeof data->szChannelId, "1000002$1$0$1");
    data->nQuerySequence = count->nQuerySequence;
    data->nBeginNum = 1;
    data->nNeedCount = 5;
    ASSERT_TRUE(ask(page, a));
    EXPECT_EQ(0, a.result);
    const std::string want = "face 1 Ann;face 2 Bob";
    EXPECT_EQ(want, std::string(data->result.Data() ? data->result.Data() : ""));
    EXPECT_EQ(int(want.size()) + 1, data->result.Length());
}
