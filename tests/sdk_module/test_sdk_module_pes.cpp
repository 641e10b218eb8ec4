// The peripheral-device server client against the simulator's peripheral
// server, through the server manager: door, road-gate, alarm-host, power-grid
// and meter requests, the zone and door lists of its queries, its environment
// reports, and the server going away and coming back.
#include "WaitUntil.h"
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "sdk/Module/PESClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoRet.h"
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <regex>

using namespace cmstest;
using namespace Pavo;

namespace {

// The simulator stamps a connection when it takes it, a little after the
// client's connect returned and its wait began.
const int kAcceptLagMs = 100;

// A door controller (701), an alarm host (601), a road gate (1401) and a
// power meter (1201), all of the peripheral-device server, and an encoder of a
// device management server.
const char kOrg[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Site" modifytime="1735000000" deptype="1" depsort="0" isPlatform="1">
    <Device id="3000001"/>
    <Device id="3000002"/>
    <Device id="3000003"/>
    <Device id="3000004"/>
    <Device id="3000005"/>
  </Department>
  <Devices MaxDevID="3000005">
    <Device id="3000001" type="524289" name="Door Controller" ip="127.0.0.1" port="37801" user="admin" status="1" unitnum="1">
      <UnitNodes type="7" index="0" DoorController="1">
        <Channel id="3000001$7$0$1" name="Front Door" status="1"/>
        <Channel id="3000001$7$0$2" name="Back Door" status="1"/>
      </UnitNodes>
    </Device>
    <Device id="3000002" type="196609" name="Alarm Host" ip="127.0.0.1" port="37802" user="admin" status="1" unitnum="2">
      <UnitNodes type="3" index="0">
        <Channel id="3000002$3$0$1" name="Zone 1" status="1" alarmType="1" alarmLevel="1"/>
        <Channel id="3000002$3$0$2" name="Zone 2" status="1" alarmType="1" alarmLevel="1"/>
      </UnitNodes>
      <UnitNodes type="4" index="0">
        <Channel id="3000002$4$0$1" name="Siren" status="1" alarmType="1"/>
      </UnitNodes>
    </Device>
    <Device id="3000003" type="1048577" name="Road Gate" ip="127.0.0.1" port="37803" user="admin" status="1" unitnum="1">
      <UnitNodes type="14" index="0">
        <Channel id="3000003$14$0$1" name="Barrier" status="1"/>
      </UnitNodes>
    </Device>
    <Device id="3000004" type="917505" name="Power Meter" ip="127.0.0.1" port="37804" user="admin" status="1" unitnum="0"/>
    <Device id="3000005" type="65537" name="Gate Encoder" ip="127.0.0.1" port="37805" user="admin" status="1" unitnum="1" rights="1111111111111111">
      <UnitNodes type="1" index="0" channelnum="1" streamType="1" subType="1">
        <Channel id="3000005$1$0$1" name="Gate Camera" status="1" channelType="1" rights="1111111111111111" cameraType="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)";

} // namespace

class PesSimTest : public CmsFixture {
protected:
    void RegisterMore() override { RegisterServerMgrModule(); }
    void SetUp() override
    {
        CmsFixture::SetUp();
        mgr = dynamic_cast<ServerMgrMdl*>(entity->GetServerModule(PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetTimerSource(&timers);
        orgPath = testing::TempDir() + "pes-org-" + std::to_string(getpid()) + ".xml";
        std::ofstream(orgPath) << kOrg;
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim, {"--org", orgPath}));
        LoadOrganisation();
        SetDoorCmdMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        PowerEnergyCtrlMsg energy;
        ASSERT_GT(ListenToCategoryOf(energy), 0);
        ASSERT_TRUE(WaitUntil([&] { return PesLoggedIn(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
        std::remove(orgPath.c_str());
    }
    bool PesLoggedIn()
    {
        qbx::DRef<ServerClientMdl> m = mgr->PesModuleOf("pes-01");
        PESClientMdl* pes = dynamic_cast<PESClientMdl*>(m.get());
        return pes && pes->IsLoggedIn();
    }
    std::string PeerText(const std::string& counter)
    {
        std::string line = sim.Command("peer pes-01 status");
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" " + counter + "=([^ ]*)")))
            return "?";
        return m[1];
    }
    // A request through the server manager; its answer's result (-999: none).
    int Ask(qbx::DRef<PavoMessage> msg, int ms = 10000)
    {
        PavoCBMessage* record = msg->GetInnerMsg();
        if (record->nSequence == 0)
            record->nSequence = entity->GetSequence();
        return AnswerOf(mgr, msg, ms);
    }
    template <class R>
    qbx::DRef<PavoMessage> Make(R*& record)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PavoCmdOf<R>::value);
        record = dynamic_cast<R*>(msg->GetInnerMsg());
        return msg;
    }

    ManualTimers timers;
    SimProcess sim;
    ServerMgrMdl* mgr = nullptr;
    std::string orgPath;
};

// The login leaves "clientname" at its default (empty), whoever the operator
// is, and comes 2000 ms after the connection the server list opened.
TEST_F(PesSimTest, TheLoginLeavesTheClientNameAtItsDefault)
{
    EXPECT_EQ("1", PeerText("logins"));
    EXPECT_EQ("", PeerText("login-name"));
    int wait = std::stoi(PeerText("login-wait-ms"));
    EXPECT_GE(wait, PESClientMdl::kLoginWaitAfterChangeMs - kAcceptLagMs);
}

// An alarm host's ability is its first item split at "^"; a refused query
// answers 43, a successful one whose body does not read 51.
TEST_F(PesSimTest, AbilityQueriesAreSplitAndTheirFailuresMapped)
{
    QueryAHostAbilityMsg* ability = nullptr;
    auto a = Make(ability);
    qbx::DStr::strcpy_x(ability->deviceId, sizeof ability->deviceId, "3000002");
    ASSERT_EQ(0, Ask(a));
    EXPECT_STREQ("Zones", ability->abilityText);
    EXPECT_EQ(8, ability->abilityValue1);
    EXPECT_EQ(1, ability->abilityFlag);
    EXPECT_EQ(2, ability->abilityValue2);

    struct Case {
        const char* mode;
        int result;
    } cases[] = {
        {"refuse", PAVO_RET_PES_ERROR}, // the server answers 404
        {"unreadable", PAVO_RET_DECODE_PDU_FAILED},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(0u, sim.Command(std::string("peer pes-01 env-answer ") + c.mode).find("ok"));
        QueryAHostAbilityMsg* q = nullptr;
        auto qa = Make(q);
        qbx::DStr::strcpy_x(q->deviceId, sizeof q->deviceId, "3000002");
        EXPECT_EQ(c.result, Ask(qa));
        EXPECT_STREQ("", q->abilityText);
        QueryDoorInfoMsg* doors = nullptr;
        auto dq = Make(doors);
        qbx::DStr::strcpy_x(doors->deviceId, sizeof doors->deviceId, "3000001");
        EXPECT_EQ(c.result, Ask(dq));
        EXPECT_EQ(0, doors->doorCount);
    }

    // An empty first item fills nothing and is never answered.
    EXPECT_EQ(0u, sim.Command("peer pes-01 env-answer empty").find("ok"));
    QueryAHostAbilityMsg* blank = nullptr;
    auto b = Make(blank);
    qbx::DStr::strcpy_x(blank->deviceId, sizeof blank->deviceId, "3000002");
    EXPECT_EQ(-999, Ask(b, 1000));
    const QueryAHostAbilityMsg untouched;
    EXPECT_STREQ("", blank->abilityText);
    EXPECT_EQ(untouched.abilityValue1, blank->abilityValue1);
    EXPECT_EQ(untouched.abilityValue2, blank->abilityValue2);
    EXPECT_EQ(0u, sim.Command("peer pes-01 env-answer usual").find("ok"));
}

TEST_F(PesSimTest, DoorGateHostAndGridCommandsCarryTheirTargets)
{
    SetDoorCmdMsg* door = nullptr;
    auto d = Make(door);
    qbx::DStr::strcpy_x(door->deviceId, sizeof door->deviceId, "3000001$7$0$2");
    door->pesParam = 4;
    door->startTime = 0x100000005LL; // only the low 32 bits travel
    door->endTime = 9;
    EXPECT_EQ(0, Ask(d));

    SetRoadGateCmdMsg* gate = nullptr;
    auto g = Make(gate);
    qbx::DStr::strcpy_x(gate->deviceId, sizeof gate->deviceId, "3000003$14$0$1");
    gate->pesParam = 1;
    EXPECT_EQ(0, Ask(g));

    SetAHostMsg* zone = nullptr;
    auto z = Make(zone);
    qbx::DStr::strcpy_x(zone->deviceId, sizeof zone->deviceId, "3000002$3$0$1");
    zone->pesParam = 2;
    zone->ahostType = 7;
    EXPECT_EQ(0, Ask(z));

    SetAHostMsg* host = nullptr;
    auto h = Make(host);
    qbx::DStr::strcpy_x(host->deviceId, sizeof host->deviceId, "3000002");
    host->ahostType = 3;
    EXPECT_EQ(0, Ask(h));

    PowerGridControlMsg* grid = nullptr;
    auto p = Make(grid);
    qbx::DStr::strcpy_x(grid->deviceId, sizeof grid->deviceId, "3000004");
    grid->pesParam = 2;
    EXPECT_EQ(0, Ask(p));

    // door:DeviceId:Type:Start:End; the grid's "Start" slot shows its user id.
    std::string commands = PeerText("commands");
    std::regex expected("door:3000001\\$2:4:5:9,door:3000003\\$1:1:0:0,host:3000002\\$1:7:0:0,host:3000002:3:0:0,"
                        "grid:3000004:2:[0-9]+:0");
    EXPECT_TRUE(std::regex_match(commands, expected)) << commands;

    // A channel the store does not know is refused before anything is sent.
    SetDoorCmdMsg* unknown = nullptr;
    auto u = Make(unknown);
    qbx::DStr::strcpy_x(unknown->deviceId, sizeof unknown->deviceId, "3000001$7$0$9");
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, Ask(u));
    SetAHostMsg* output = nullptr;
    auto o = Make(output);
    qbx::DStr::strcpy_x(output->deviceId, sizeof output->deviceId, "3000002$4$0$5");
    output->pesParam = 3;
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, Ask(o));
    EXPECT_EQ(commands, PeerText("commands"));
}

TEST_F(PesSimTest, ZoneAndDoorListsNameTheirChannels)
{
    QueryDefInfoMsg* def = nullptr;
    auto q = Make(def);
    qbx::DStr::strcpy_x(def->deviceId, sizeof def->deviceId, "3000002");
    ASSERT_EQ(0, Ask(q));
    ASSERT_EQ(4, def->defCount);
    ASSERT_EQ(4u, def->defEntries.size());
    // "dev$N" names the zone at position N; one the store lacks stays as sent.
    struct Zone {
        const char* id;
        int value, special, armed, bypassed;
    } zones[] = {
        {"3000002$3$0$1", 5, 0, 1, 0}, {"3000002$3$0$2", 0, 83, 0, 1}, {"3000002$9", 2, 0, 1, 1}, {"", 0, 0, 0, 0}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_STREQ(zones[i].id, def->defEntries[i].channelId);
        EXPECT_EQ(zones[i].value, def->defEntries[i].defValue);
        EXPECT_EQ(zones[i].special, def->defEntries[i].defSpecial);
        EXPECT_EQ(zones[i].armed, def->defEntries[i].armState);
        EXPECT_EQ(zones[i].bypassed, def->defEntries[i].bypassState);
    }

    QueryDoorInfoMsg* doors = nullptr;
    auto dq = Make(doors);
    qbx::DStr::strcpy_x(doors->deviceId, sizeof doors->deviceId, "3000001");
    ASSERT_EQ(0, Ask(dq));
    ASSERT_EQ(2, doors->doorCount);
    EXPECT_STREQ("3000001$7$0$1", doors->doorData[0].channelId);
    EXPECT_EQ(1, doors->doorData[0].doorStatus);
    EXPECT_STREQ("3000001$7$0$2", doors->doorData[1].channelId);
    EXPECT_EQ(0, doors->doorData[1].doorStatus);
}

TEST_F(PesSimTest, MeterControlAndStatus)
{
    PowerEnergyCtrlMsg* ctrl = nullptr;
    auto c = Make(ctrl);
    qbx::DStr::strcpy_x(ctrl->id, sizeof ctrl->id, "3000004");
    qbx::DStr::strcpy_x(ctrl->_ctrID, sizeof ctrl->_ctrID, "3000004");
    ctrl->op = 1;
    ctrl->label = 3;
    EXPECT_EQ(0, Ask(c));
    EXPECT_EQ("meter-3000004:3000004:1:3:0", PeerText("commands"));

    PowerEnergyGetStatusMsg* st = nullptr;
    auto s = Make(st);
    qbx::DStr::strcpy_x(st->deviceId, sizeof st->deviceId, "3000004");
    qbx::DStr::strcpy_x(st->chnId, sizeof st->chnId, "3000004$1");
    st->label = 2;
    ASSERT_EQ(0, Ask(s));
    EXPECT_EQ(1, st->res);
    EXPECT_EQ(4, st->devType);
    EXPECT_STREQ("2026-12-29 07:00:00", st->time);
    EXPECT_STREQ("222", st->var);
    EXPECT_STREQ("on", st->des);
}

TEST_F(PesSimTest, EnvironmentReportsBecomeNotifications)
{
    DCtrlReportMsg d;
    ASSERT_GT(ListenToCategoryOf(d), 0);
    AHostReportMsg a;
    ASSERT_GT(ListenToCategoryOf(a), 0);
    PowerGridReportMsg g;
    ASSERT_GT(ListenToCategoryOf(g), 0);
    PecDevStatusNotifyMsg s;
    ASSERT_GT(ListenToCategoryOf(s), 0);

    size_t from = CallbackCount();
    // Door 23 and 25 (dropped), zone 103 of an unknown position (dropped), then
    // zone 101, a grid reading, a door of an unknown position and, last, a
    // meter state (heard last, as the reports are handled in order).
    for (const char* line : {"3000001$2 1 25 1 1767000000", "3000002$7 2 103 1 1767000000",
                             "3000001$2 1 23 1 1767000001", "3000002$1 2 103 4 1767000002",
                             "3000004 4 5 230V 1767000003", "3000001$9 1 24 0 1767000005", "3000004 4 7 x 1767000004"})
        EXPECT_EQ("ok env-report sent=1", sim.Command(std::string("peer pes-01 env-report ") + line));
    Seen keep;
    DCtrlReportMsg* door = Note<DCtrlReportMsg>(PAVO_CMD_DCTRL_REPORT, from, keep);
    ASSERT_NE(nullptr, door);
    EXPECT_STREQ("3000001$7$0$2", door->deviceId);
    EXPECT_EQ(1, door->doorState);
    EXPECT_EQ(1767000001, door->eventTime);
    Seen keep2;
    AHostReportMsg* zone = Note<AHostReportMsg>(PAVO_CMD_AHOST_REPORT, from, keep2);
    ASSERT_NE(nullptr, zone);
    EXPECT_STREQ("3000002$3$0$1", zone->deviceId);
    EXPECT_EQ(2, zone->reportKind);
    EXPECT_EQ(2, zone->reportState);
    EXPECT_EQ(4, zone->reportValue);
    Seen keep3;
    PowerGridReportMsg* grid = Note<PowerGridReportMsg>(PAVO_CMD_POWER_GRID_REPORT, from, keep3);
    ASSERT_NE(nullptr, grid);
    EXPECT_STREQ("3000004", grid->deviceId);
    EXPECT_EQ(5, grid->reportValue);
    EXPECT_STREQ("230V", grid->reportText);
    Seen keep4;
    PecDevStatusNotifyMsg* meter = Note<PecDevStatusNotifyMsg>(PAVO_CMD_PEC_DEVICE_STATUS, from, keep4);
    ASSERT_NE(nullptr, meter);
    EXPECT_EQ(7 * 256, meter->devStatus);
    ASSERT_TRUE(FlushCallbacks());
    int doorsHeard = 0, zonesHeard = 0;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i) {
            doorsHeard += callbacks[i].cmd == PAVO_CMD_DCTRL_REPORT;
            zonesHeard += callbacks[i].cmd == PAVO_CMD_AHOST_REPORT;
        }
    }
    // A door the store does not know is still told, with an empty id; only a
    // zone that cannot be named is dropped.
    EXPECT_EQ(2, doorsHeard);
    EXPECT_EQ(1, zonesHeard);
    Seen keep5;
    DCtrlReportMsg* unknownDoor = nullptr;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (auto* d = dynamic_cast<DCtrlReportMsg*>(callbacks[i].record.get()))
                if (d->eventTime == 1767000005) {
                    keep5 = callbacks[i];
                    unknownDoor = d;
                }
    }
    ASSERT_NE(nullptr, unknownDoor);
    EXPECT_STREQ("", unknownDoor->deviceId);
    EXPECT_EQ(0, unknownDoor->doorState);
}

// "%[^$]$%d": what follows the position is not read; an id without a
// position after its "$" is told as it came.
TEST_F(PesSimTest, ReportIdsAreReadUpToTheirPosition)
{
    DCtrlReportMsg d;
    ASSERT_GT(ListenToCategoryOf(d), 0);
    PecDevStatusNotifyMsg s;
    ASSERT_GT(ListenToCategoryOf(s), 0);
    struct Case {
        const char* id;
        const char* told;
    } cases[] = {
        {"3000001$2$9", "3000001$7$0$2"}, {"3000001$1abc", "3000001$7$0$1"},
        {"3000001$x", "3000001$x"},       {"$2", "$2"},                      {"3000001$", "3000001$"},
        {"3000001$99999999999", ""},
    };
    size_t from = CallbackCount();
    int64_t time = 1767100000;
    for (const Case& c : cases)
        EXPECT_EQ("ok env-report sent=1",
                  sim.Command(std::string("peer pes-01 env-report ") + c.id + " 1 23 1 " + std::to_string(time++)));
    // Reports are handled in order: the meter state comes last.
    EXPECT_EQ("ok env-report sent=1", sim.Command("peer pes-01 env-report 3000004 4 6 x 1767000004"));
    Seen last;
    ASSERT_NE(nullptr, Note<PecDevStatusNotifyMsg>(PAVO_CMD_PEC_DEVICE_STATUS, from, last));
    ASSERT_TRUE(FlushCallbacks());
    std::map<int64_t, std::string> told;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (auto* r = dynamic_cast<DCtrlReportMsg*>(callbacks[i].record.get()))
                told[r->eventTime] = r->deviceId;
    }
    time = 1767100000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(1u, told.count(time));
        EXPECT_EQ(c.told, told[time++]);
    }
}

TEST_F(PesSimTest, AllDeviceStatesAreNotifiedInIdOrderAndStored)
{
    PecDevStatusNotifyMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok all-status sent=1", sim.Command("peer pes-01 all-status 3000003=0 3000001=1 =1 3000002=7"));
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        size_t n = 0;
        for (size_t i = from; i < callbacks.size(); ++i)
            n += callbacks[i].cmd == PAVO_CMD_PEC_DEVICE_STATUS;
        return n >= 3;
    }));
    ASSERT_TRUE(FlushCallbacks());
    std::vector<std::pair<std::string, int>> heard;
    {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (auto* n = dynamic_cast<PecDevStatusNotifyMsg*>(callbacks[i].record.get()))
                heard.emplace_back(n->deviceId, n->devStatus);
    }
    EXPECT_EQ((std::vector<std::pair<std::string, int>>{{"3000001", 1}, {"3000002", 2}, {"3000003", 2}}), heard);
    int status = -1;
    entity->GetGroupParser(2)->GetDeviceStatus("3000003", &status);
    EXPECT_EQ(2, status);
    entity->GetGroupParser(2)->GetDeviceStatus("3000001", &status);
    EXPECT_EQ(1, status);
}

TEST_F(PesSimTest, MeterDataReportsAreNotifiedItemByItem)
{
    PowerEnergyDataReportMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok meter-data sent=1",
              sim.Command("peer pes-01 meter-data mcd-7 m1:kWh:5000000000:3:-4:12.5:ok m2:V::0:1:230:"));
    Seen keep;
    PowerEnergyDataReportMsg* r = Note<PowerEnergyDataReportMsg>(PAVO_CMD_POWER_ENERGY_DATA_REPORT, from, keep);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ("mcd-7", r->reportText);
    EXPECT_EQ(2, r->reportNumber);
    ASSERT_EQ(2u, r->items.size());
    EXPECT_STREQ("m1", r->items[0].text1);
    EXPECT_STREQ("kWh", r->items[0].text2);
    EXPECT_EQ(5000000000LL, r->items[0].value);
    EXPECT_EQ(3, r->items[0].number1);
    EXPECT_EQ(-4, r->items[0].number2);
    EXPECT_STREQ("12.5", r->items[0].data);
    EXPECT_STREQ("ok", r->items[0].text3);
    EXPECT_STREQ("230", r->items[1].data);
    EXPECT_STREQ("", r->items[1].text3);
}

TEST_F(PesSimTest, AServerThatGoesAwayIsLoggedInAgainAndItsParkedRequestTimesOut)
{
    QueryDoorInfoMsg* doors = nullptr;
    auto first = Make(doors);
    qbx::DStr::strcpy_x(doors->deviceId, sizeof doors->deviceId, "3000001");
    ASSERT_EQ(0, Ask(first));

    // A query the server reads and never answers stays parked until the clean-up.
    EXPECT_EQ(0u, sim.Command("peer pes-01 mute").find("ok"));
    QueryDoorInfoMsg* waiting = nullptr;
    auto parked = Make(waiting);
    qbx::DStr::strcpy_x(waiting->deviceId, sizeof waiting->deviceId, "3000001");
    EXPECT_EQ(-999, Ask(parked, 300));
    EXPECT_EQ(0u, sim.Command("peer pes-01 stop").find("ok"));
    ASSERT_TRUE(WaitUntil([&] { return !PesLoggedIn(); }));
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    qbx::DRef<ServerClientMdl> pes = mgr->PesModuleOf("pes-01");
    ASSERT_NE(nullptr, pes.get());
    size_t from = CallbackCount();
    ASSERT_EQ(0, cleanup->SendTo(nullptr, pes.get(), true));
    Seen expired;
    ASSERT_TRUE(WaitUntil([&] {
        std::lock_guard<std::mutex> l(cbMutex);
        for (size_t i = from; i < callbacks.size(); ++i)
            if (callbacks[i].record.get() == waiting) {
                expired = callbacks[i];
                return true;
            }
        return false;
    }));
    EXPECT_EQ(PAVO_RET_REQUEST_TIMEOUT, expired.result);

    // Away: refused at once.
    auto away = Make(doors);
    qbx::DStr::strcpy_x(doors->deviceId, sizeof doors->deviceId, "3000001");
    EXPECT_EQ(PAVO_RET_PES_NOT_LOGIN, Ask(away));
    // Still away at the next tick.
    timers.Advance(60000);
    ASSERT_TRUE(FlushCallbacks());
    EXPECT_FALSE(PesLoggedIn());

    // Back, answering again: the next reconnect tick logs in and the heart-beat restarts.
    EXPECT_EQ(0u, sim.Command("peer pes-01 unmute").find("ok"));
    EXPECT_EQ(0u, sim.Command("peer pes-01 start").find("ok"));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return PesLoggedIn(); }));
    // The login came 3000 ms after its connection, not at once.
    EXPECT_GE(std::stoi(PeerText("login-wait-ms")), PESClientMdl::kLoginWaitAfterReconnectMs - kAcceptLagMs);
    auto again = Make(doors);
    qbx::DStr::strcpy_x(doors->deviceId, sizeof doors->deviceId, "3000001");
    EXPECT_EQ(0, Ask(again));
    EXPECT_EQ(2, doors->doorCount);
    int before = std::stoi(PeerText("heartbeats"));
    timers.Advance(PESClientMdl::kHeartbeatPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return std::stoi(PeerText("heartbeats")) == before + 1; }));
}

// A JSON request names its device; the lookup asks for the server type that
// the device's kind implies: peripheral devices of the peripheral-device
// server, any other device of a device management server.
TEST_F(PesSimTest, JsonRequestsGoToTheServerTypeOfTheirDevice)
{
    struct Case {
        const char* method;
        const char* device;
        const char* server; // "" when no server holds it
    };
    GeneralJsonTransportMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    const Case cases[] = {
        {"dmsPolice.getPoliceInfo", "3000002", "pes-01"}, // alarm host
        {"dmsPolice.getPoliceInfo", "3000001", "pes-01"}, // door controller
        {"pesLED.controlLED", "3000003", "pes-01"},       // road gate
        {"pesLED.controlLED", "3000004", "pes-01"},       // power meter
        {"dmsPolice.getPoliceInfo", "3000005", "dms"},    // encoder
        {"pesSluice.controlSluice", "3000005", "dms"},    // the device decides, not the method
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.method) + " " + c.device);
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GENERAL_JSON_TRANSPORT);
        GeneralJsonTransportMsg* r = dynamic_cast<GeneralJsonTransportMsg*>(msg->GetInnerMsg());
        // A request whose answer is matched by its id.
        r->transMode = 0;
        r->nSequence = entity->GetSequence();
        r->requestJson["id"] = r->nSequence;
        r->requestJson["method"] = c.method;
        r->requestJson["params"]["DevID"] = c.device;
        ASSERT_EQ(0, Ask(msg));
        std::string server = r->responseJson["server"].asString();
        EXPECT_EQ(0, server.compare(0, std::strlen(c.server), c.server)) << server;
        EXPECT_EQ(c.method, r->responseJson["request"]["method"].asString());
    }
}
