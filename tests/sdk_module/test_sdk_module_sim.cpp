// The central server client against the simulator tolva-sim: both login
// kinds, the refusal of a wrong password, the organisation tree plain and
// compressed, server lists, a tree notification, a killed and restarted
// simulator and dropped sessions.
#include "CmsFixture.h"
#include "SimProcess.h"
#include "model/DGroupParser.h"
#include "sdk/Src/PavoRet.h"
#include <signal.h>
#include <functional>
#include <thread>

using namespace cmstest;
using namespace Pavo;

class CmsSimTest : public CmsFixture {
protected:
    void StartSim(std::vector<std::string> extra = {})
    {
        std::vector<std::string> args = {"--port", "0", "--password", "demo123", "--quiet"};
        args.insert(args.end(), extra.begin(), extra.end());
        loginPort = sim.Start(args);
        ASSERT_GT(loginPort, 0);
    }
    // Pre-login, then the kind the answer asks for, as the login component does.
    int LoginAsComponent(const char* password)
    {
        Seen a;
        if (!Login(3, password, a))
            return -1;
        if (a.result == 1000443 || a.result == 1000424) {
            if (!Login(a.result == 1000443 ? 5 : 4, password, a))
                return -1;
        }
        return a.result;
    }
    SimProcess sim;
};

TEST_F(CmsSimTest, LoginKindsAndRefusal)
{
    struct Case {
        bool plainOnly;
        const char* password;
        bool ok;
    } cases[] = {
        {false, "demo123", true}, // digest after 443
        {true, "demo123", true},  // plain login after 424
        {false, "nope", false},
        {true, "nope", false},
    };
    for (const Case& c : cases) {
        StartSim(c.plainOnly ? std::vector<std::string>{"--plain-only"} : std::vector<std::string>{});
        int result = LoginAsComponent(c.password);
        if (c.ok) {
            EXPECT_EQ(0, result) << c.plainOnly;
            EXPECT_TRUE(cms->IsLogined());
            EXPECT_EQ(!c.plainOnly, cms->IsEncryptedLogin());
            Seen a;
            ASSERT_TRUE(Ask<LogoutMsg>(
                6, [](LogoutMsg&) {}, a));
            EXPECT_EQ(0, a.result);
        } else {
            EXPECT_GT(result, PAVO_RET_SERVER_BASE) << c.plainOnly;
            EXPECT_FALSE(cms->IsLogined());
        }
        sim.Kill();
    }
}

// Without the local setting, a plain login is refused before anything is
// sent: the simulator receives the pre-login and no password in clear text.
TEST_F(CmsSimTest, PlainLoginIsRefusedByDefault)
{
    entity->SetPlainLoginAllowed(false);
    StartSim({"--plain-only"});
    Seen a;
    ASSERT_TRUE(Login(3, "demo123", a));
    EXPECT_EQ(1000424, a.result);
    ASSERT_TRUE(Login(4, "demo123", a));
    EXPECT_EQ(PAVO_RET_PLAIN_LOGIN_REFUSED, a.result);
    EXPECT_FALSE(cms->IsLogined());
    EXPECT_EQ("ok logins plain=0 cleartext=0 prelogin=1 digest=0", sim.Command("logins"));
    sim.Kill();
}

class CmsSimTreeTest : public CmsSimTest, public ::testing::WithParamInterface<int> {};

TEST_P(CmsSimTreeTest, OrganisationOfTheSimulatorIsLoaded)
{
    entity->SetDevInfoCompress(GetParam());
    StartSim();
    ASSERT_EQ(0, LoginAsComponent("demo123"));
    Seen a;
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        a, 20000));
    ASSERT_EQ(0, a.result);
    Zqo::DGroupParser* org = entity->GetGroupParser(2);
    EXPECT_EQ(22, org->GetDevIdCount());
    Zqo::DepInfo dep;
    ASSERT_EQ(0, org->GetDepInfo("001002001", dep));
    EXPECT_STREQ("Warehouse A", dep.strName.c_str());
    Zqo::DeviceInfo device;
    EXPECT_EQ(0, org->GetDeviceInfo(&device, "1000001"));
    EXPECT_EQ(4, org->GetChnlCount("1000001", 1, 0));
    EXPECT_EQ(0, org->GetDevIdCount() - 22 + entity->GetGroupParser(1)->GetDevIdCount() - 22);

    // Server lists reach the module that asked for them.
    Seen list;
    ASSERT_TRUE(ManagerSlot(PAVO_MDL_SERVER_MGR)->WaitFor(5107, list));
    EXPECT_EQ(0, list.result);

    // A tree notification reloads and tells the callback.
    size_t from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("notify tree").find("ok"));
    Seen note;
    ASSERT_TRUE(WaitCallback(8, PAVO_KIND_NOTIFY, note, 10000, from));
    EXPECT_EQ(7, dynamic_cast<OrgChangeMsg*>(note.record.get())->changeKind);
}

// A simulator that packs a device-tree answer when its request asks for it:
// the details after the tree and those of command 51 load, with compression
// on or off; unknown and long ids get an empty tree.
TEST_P(CmsSimTreeTest, DeviceDetailsFromAServerThatPacksThemOnRequest)
{
    entity->SetDevInfoCompress(GetParam());
    StartSim({"--packed-details"});
    ASSERT_EQ(0, LoginAsComponent("demo123"));
    Seen tree;
    ASSERT_TRUE(Ask<GetGroupMsg>(
        7,
        [](GetGroupMsg& r) {
            strcpy(r.orgCode, "001");
            r.subType = -1;
        },
        tree, 20000));
    ASSERT_EQ(0, tree.result);
    EXPECT_EQ(4, entity->GetGroupParser(2)->GetChnlCount("1000001", 1, 0));
    const std::string chinese = [] {
        std::string t;
        while (t.size() < 63)
            t += "\xe8\xbd\xa6";
        return t;
    }();
    struct Case {
        std::vector<std::string> ids;
        int channels; // of 1000001 in the devices-info store, -1: not there
    } cases[] = {
        {{"1000001", "1000002"}, 4},
        {{"1000002"}, -1},
        {{chinese, "1000001"}, 4},
        {{"4294967296"}, -1},
    };
    for (const Case& c : cases) {
        Seen a;
        ASSERT_TRUE(Ask<GetDevicesInfoMsg>(
            51,
            [&](GetDevicesInfoMsg& r) {
                for (const std::string& id : c.ids) {
                    std::array<char, 64> one{};
                    memcpy(one.data(), id.data(), std::min(id.size(), one.size() - 1));
                    r.deviceIds.push_back(one);
                }
                r.deviceCount = int(c.ids.size());
            },
            a, 20000));
        EXPECT_EQ(0, a.result) << c.ids.front();
        Zqo::DGroupParser* info = entity->GetGroupParser(4);
        Zqo::DeviceInfo device;
        if (c.channels < 0) {
            EXPECT_NE(0, info->GetDeviceInfo(&device, "1000001")) << c.ids.front();
        } else {
            EXPECT_EQ(0, info->GetDeviceInfo(&device, "1000001")) << c.ids.front();
            EXPECT_EQ(c.channels, info->GetChnlCount("1000001", 1, 0)) << c.ids.front();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, CmsSimTreeTest, ::testing::Values(0, 1));

TEST_F(CmsSimTest, KilledAndRestartedSimulator)
{
    StartSim();
    cms->SetReconnectPeriodMs(500);
    ASSERT_EQ(0, LoginAsComponent("demo123"));
    int port = loginPort;
    size_t from = CallbackCount();
    sim.Kill();
    Seen close;
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from));
    EXPECT_FALSE(cms->IsLogined());
    // A request while the simulator is away is refused, not parked for ever.
    Seen a;
    ASSERT_TRUE(Ask<GetServerInfoMsg>(
        45, [](GetServerInfoMsg& r) { r.serverType = 4; }, a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGOUT, a.result);
    std::this_thread::sleep_for(std::chrono::milliseconds(1200)); // a few failing re-logins
    ASSERT_EQ(port, sim.Start({"--port", std::to_string(port), "--password", "demo123", "--quiet"}));
    Seen relogin;
    ASSERT_TRUE(WaitCallback(5, PAVO_KIND_NOTIFY, relogin, 15000, from)); // digest re-login
    EXPECT_TRUE(cms->IsLogined());

    // Dropped sessions come back the same way.
    from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("kick").find("ok"));
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from));
    ASSERT_TRUE(WaitCallback(5, PAVO_KIND_NOTIFY, relogin, 15000, from));
    // The simulator closes the kicked session on its own thread: wait for it to settle.
    std::string sessions;
    for (int i = 0; i < 50; ++i) {
        sessions = sim.Command("sessions");
        if (sessions.find("ok sessions=1 loggedin=1") == 0)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_EQ(0u, sessions.find("ok sessions=1 loggedin=1")) << sessions;
}

// A server that hangs with its connection open (the process stopped), or
// that keeps the connection and stops answering heartbeats: once a heartbeat
// has gone unanswered for the login answer's keep-alive time (2 s here), the
// server counts as lost as a closed connection does, and the client logs in
// again by itself once the server answers again.
struct SilentServerCase {
    const char* name;
    std::function<void(SimProcess&)> silence, revive;
};
void PrintTo(const SilentServerCase& c, std::ostream* os)
{
    *os << c.name;
}

class CmsSilentServerTest : public CmsSimTest, public ::testing::WithParamInterface<SilentServerCase> {};

TEST_P(CmsSilentServerTest, LostAfterTheKeepAliveTimeAndBackByItself)
{
    const SilentServerCase& c = GetParam();
    StartSim({"--expires", "2"});
    cms->SetReconnectPeriodMs(500);
    ASSERT_EQ(0, LoginAsComponent("demo123"));
    // Answered heartbeats (every 500 ms) keep the session for longer than the keep-alive time.
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    EXPECT_TRUE(cms->IsLogined());
    Seen close;
    EXPECT_FALSE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 0));

    const size_t from = CallbackCount();
    const auto silent = std::chrono::steady_clock::now();
    c.silence(sim);
    ASSERT_TRUE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 10000, from)) << c.name;
    const auto noticed = std::chrono::steady_clock::now() - silent;
    // Not before a heartbeat went unanswered for the keep-alive time (the
    // client's clock counts whole milliseconds, so its 2000 may be 1999.x here).
    EXPECT_GE(noticed, std::chrono::milliseconds(1999));
    EXPECT_FALSE(cms->IsLogined());
    // A request meanwhile is refused, not parked for ever.
    Seen a;
    ASSERT_TRUE(Ask<GetServerInfoMsg>(
        45, [](GetServerInfoMsg& r) { r.serverType = 4; }, a));
    EXPECT_EQ(PAVO_RET_ALREADY_LOGOUT, a.result);

    std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // a few re-logins
    c.revive(sim);
    Seen relogin;
    ASSERT_TRUE(WaitCallback(5, PAVO_KIND_NOTIFY, relogin, 20000, from)) << c.name;
    EXPECT_EQ(0, relogin.result);
    // (A server deaf to heartbeats only may take the re-login before it is
    // revived, and be lost once more.) Revived, it keeps the session.
    ASSERT_TRUE(WaitUntil([&] { return cms->IsLogined(); }, 20000));
    const size_t back = CallbackCount();
    std::this_thread::sleep_for(std::chrono::milliseconds(3500));
    EXPECT_TRUE(cms->IsLogined());
    EXPECT_FALSE(WaitCallback(10, PAVO_KIND_NOTIFY, close, 0, back));
}

INSTANTIATE_TEST_SUITE_P(
    HungOrDeaf, CmsSilentServerTest,
    ::testing::Values(SilentServerCase{"stopped", [](SimProcess& s) { ASSERT_EQ(0, ::kill(s.Pid(), SIGSTOP)); },
                                       [](SimProcess& s) { ASSERT_EQ(0, ::kill(s.Pid(), SIGCONT)); }},
                      SilentServerCase{
                          "heartbeats unanswered",
                          [](SimProcess& s) { ASSERT_EQ(0u, s.Command("heartbeats silent").find("ok")); },
                          [](SimProcess& s) { ASSERT_EQ(0u, s.Command("heartbeats answer").find("ok")); }}),
    [](const ::testing::TestParamInfo<SilentServerCase>& i) {
        return i.index == 0 ? "Stopped" : "HeartbeatsUnanswered";
    });
