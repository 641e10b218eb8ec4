// Runtime status of tree items kept by the tree message worker: talks, alarm
// hosts and their zones, doors and peripheral devices, fed by SDK messages.
#include <gtest/gtest.h>

#include <functional>

#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"

namespace treetest {
namespace {

// The small organisation with a door controller (30, type 701) and its two doors.
std::string OrgWithDoors()
{
    std::string org = kSmallOrg;
    const std::string door = R"XML(    <Device id="30" type="524289" name="Doors" status="1">
      <UnitNodes type="7" index="0">
        <Channel id="30$7$0$1" name="Door 1"/>
        <Channel id="30$7$0$2" name="Door 2"/>
      </UnitNodes>
    </Device>
)XML";
    org.insert(org.find("  </Devices>"), door);
    return org;
}

template <class M>
void Deliver(Wyn::CTreeMsgTransfer* w, M* msg)
{
    Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, msg, w);
    msg->release();
}

class Status : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string org = OrgWithDoors();
        entity = NewOrgEntity(org.c_str());
        ASSERT_NE(entity, nullptr);
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
        worker->AddListener(&org1, 1, "");
        worker->AddListener(&fav, 2, "");
    }
    void TearDown() override
    {
        worker->UnInit();
        worker->release();
        ReleaseOrgEntity(entity);
    }
    template <class M>
    void Send(M* m)
    {
        Deliver(worker, m);
        ASSERT_TRUE(worker->WaitIdle(5000));
    }
    void HostReport(const char* id, int kind, int state, int zoneState)
    {
        auto* m = new Pavo::AHostReportMsg;
        qbx::DStr::strcpy_x(m->deviceId, sizeof m->deviceId, id);
        m->reportKind = kind;
        m->reportState = state;
        m->reportValue = zoneState;
        Send(m);
    }
    void PecStatus(const char* id, int status)
    {
        auto* m = new Pavo::PecDevStatusNotifyMsg;
        qbx::DStr::strcpy_x(m->deviceId, sizeof m->deviceId, id);
        m->devStatus = status;
        Send(m);
    }
    // The status the documents write for an item whose device reports -1.
    int Held(const char* id) { return worker->GetItemStatus(id, -1, -1); }

    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
    RecordingListener org1, fav;
};

TEST_F(Status, TalkMarksTheDeviceAndItsEndUnmarksIt)
{
    auto* open = new Pavo::StartTalkExMsg;
    open->nSessionId = 7;
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "10");
    Send(open);
    std::vector<ListenerCall> c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ("StatusChange", c[0].name);
    EXPECT_EQ(0, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Device id=\"10\" status=\"5\" />"));
    EXPECT_EQ(1u, fav.Take().size()); // every listener, whatever its kind
    EXPECT_EQ(4, Held("10"));

    auto* stop = new Pavo::StopTalkExMsg;
    stop->nSessionId = 8; // never opened
    Send(stop);
    EXPECT_TRUE(org1.Take().empty());
    stop = new Pavo::StopTalkExMsg;
    stop->nSessionId = 7;
    Send(stop);
    c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(0, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Device id=\"10\" type=\"2\" status=\"1\">"));
    EXPECT_EQ(0, Held("10"));
}

TEST_F(Status, OfflineMarkHoldsOnlyForSomeDeviceTypes)
{
    auto* off = new Pavo::ChnlStatusNotifyMsg;
    qbx::DStr::strcpy_x(off->szChannelId, sizeof off->szChannelId, "10$1$0$2");
    off->nStatus = 0;
    Send(off);
    struct Case {
        int deviceStatus, deviceType, expected;
    };
    // Types 6, 10, 14 and -1 keep the mark; the first other type clears it for good.
    const Case cases[] = {{1, 6, 0}, {1, 10, 0}, {1, 14, 0}, {1, -1, 0}, {1, 2, 1}, {1, 6, 1}, {-1, 6, 0}};
    for (const Case& k : cases)
        EXPECT_EQ(k.expected, worker->GetItemStatus("10$1$0$2", k.deviceStatus, k.deviceType))
            << k.deviceStatus << "/" << k.deviceType;
    // Unknown items give the device status, -1 read as 0.
    EXPECT_EQ(0, worker->GetItemStatus("nothing", -1, 2));
    EXPECT_EQ(3, worker->GetItemStatus("nothing", 3, 2));
}

TEST_F(Status, AlarmHostReportsSetTheHostAndItsZonesAndKeepAZoneInAlarm)
{
    HostReport("20$3$0$1", 2, 1, 1); // zone armed, created with 2
    EXPECT_EQ(2, Held("20$3$0$1"));
    std::vector<ListenerCall> c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(1, c[0].code);
    HostReport("20$3$0$1", 2, 1, 2); // zone alarm
    EXPECT_EQ(8, Held("20$3$0$1"));
    HostReport("20$3$0$9", 2, 2, 2); // zone state 2 with state 2 never creates
    EXPECT_EQ(0, Held("20$3$0$9"));
    org1.Take();

    HostReport("20", 1, 2, 0); // host disarmed
    EXPECT_EQ(16, Held("20"));
    EXPECT_EQ(8, Held("20$3$0$1")); // an alarm outlives a host report
    EXPECT_EQ(4, Held("20$3$0$2"));
    c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(0, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Device id=\"20\" status=\"17\">"));

    HostReport("20", 1, 1, 0); // host armed
    EXPECT_EQ(8, Held("20"));
    EXPECT_EQ(2, Held("20$3$0$2"));
    // A zone alarm ending under an armed host goes back to armed, else disarmed.
    HostReport("20$3$0$1", 2, 2, 2);
    EXPECT_EQ(2, Held("20$3$0$1"));
    HostReport("20", 1, 2, 0);
    HostReport("20$3$0$2", 2, 2, 2);
    EXPECT_EQ(4, Held("20$3$0$2"));
    org1.Take();
    HostReport("20", 3, 1, 1); // no such report kind
    EXPECT_TRUE(org1.Take().empty());
}

TEST_F(Status, DefenceAnswerSetsZonesFromTheirFlagsAndAFailedOneIsDropped)
{
    auto answer = [&](int error, std::vector<std::pair<int, int>> flags) {
        auto* m = new Pavo::QueryDefInfoMsg;
        qbx::DStr::strcpy_x(m->deviceId, sizeof m->deviceId, "20");
        m->pesParam = error;
        for (size_t i = 0; i < flags.size(); ++i) {
            Pavo::PecDefenceEntry e;
            snprintf(e.channelId, sizeof e.channelId, "20$3$0$%zu", i + 1);
            e.armState = uint8_t(flags[i].first);
            e.bypassState = uint8_t(flags[i].second);
            m->defEntries.push_back(e);
        }
        m->defCount = int(flags.size());
        Send(m);
    };
    answer(3, {{1, 1}, {1, 1}});
    EXPECT_TRUE(org1.Take().empty());
    EXPECT_EQ(0, Held("20"));

    answer(0, {{1, 0}, {0, 0}});
    EXPECT_EQ(8, Held("20$3$0$1"));
    EXPECT_EQ(4, Held("20$3$0$2"));
    EXPECT_EQ(16, Held("20")); // the last record's second flag decides the host
    std::vector<ListenerCall> c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(0, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Device id=\"20\" status=\"17\">"));

    answer(0, {{0, 0}, {0, 1}});
    EXPECT_EQ(4, Held("20$3$0$1"));
    EXPECT_EQ(2, Held("20$3$0$2"));
    EXPECT_EQ(8, Held("20"));
    answer(0, {});
    EXPECT_EQ(8, Held("20"));
}

TEST_F(Status, DoorStatesFromAnswersAndReports)
{
    auto* info = new Pavo::QueryDoorInfoMsg;
    qbx::DStr::strcpy_x(info->deviceId, sizeof info->deviceId, "30");
    for (int state : {0, 1, 5}) {
        Pavo::PecDoorEntry d;
        snprintf(d.channelId, sizeof d.channelId, "30$7$0$%d", state + 1);
        d.doorStatus = state;
        info->doorData.push_back(d);
    }
    info->doorCount = 3;
    Send(info);
    EXPECT_EQ(4, Held("30$7$0$1"));
    EXPECT_EQ(2, Held("30$7$0$2"));
    EXPECT_EQ(0, Held("30$7$0$6")); // other states leave the door
    std::vector<ListenerCall> c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(0, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Device id=\"30\""));

    auto* report = new Pavo::DCtrlReportMsg;
    qbx::DStr::strcpy_x(report->deviceId, sizeof report->deviceId, "30$7$0$1");
    report->doorState = 1;
    Send(report);
    EXPECT_EQ(2, Held("30$7$0$1"));
    c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(1, c[0].code);
    EXPECT_NE(std::string::npos, c[0].text.find("<Channel id=\"30$7$0$1\""));
}

// Each request the worker makes takes one sequence number of the entity.
TEST_F(Status, PeripheralsOnlineBeforeTheOrganisationAreQueriedOnceAfterIt)
{
    auto requestsDuring = [&](const std::function<void()>& step) {
        const int before = entity->GetSequence();
        step();
        return entity->GetSequence() - before - 1;
    };
    EXPECT_EQ(0, requestsDuring([&] {
        PecStatus("30", 1);
        PecStatus("20", 1); // the alarm host is asked for its zones
        PecStatus("99", 1); // unknown to the store
        PecStatus("10", 1); // not a door controller
    }));
    EXPECT_TRUE(org1.Take().empty());
    EXPECT_EQ(2, requestsDuring([&] { Send(new Pavo::GetGroupMsg); }));
    EXPECT_EQ(0, requestsDuring([&] { Send(new Pavo::GetGroupMsg); })); // once
    org1.Take();

    auto* open = new Pavo::DCtrlReportMsg;
    qbx::DStr::strcpy_x(open->deviceId, sizeof open->deviceId, "30$7$0$1");
    open->doorState = 1;
    Send(open);
    EXPECT_EQ(2, Held("30$7$0$1"));
    org1.Take();
    EXPECT_EQ(0, requestsDuring([&] { PecStatus("30", 2); })); // offline: its items lose their values
    EXPECT_EQ(0, Held("30$7$0$1"));
    std::vector<ListenerCall> c = org1.Take();
    ASSERT_EQ(1u, c.size());
    EXPECT_EQ(0, c[0].code);
    EXPECT_EQ(1, requestsDuring([&] { PecStatus("30", 1); })); // online again: asked at once
    EXPECT_EQ(0, requestsDuring([&] { PecStatus("10", 1); }));
    EXPECT_EQ(0, requestsDuring([&] { PecStatus("20", 1); })); // only doors are asked once loaded
    EXPECT_EQ(3u, org1.Take().size());
}

} // namespace
} // namespace treetest
