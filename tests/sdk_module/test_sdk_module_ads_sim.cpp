// The alarm server client against the simulator's alarm server, through the
// server manager: every alarm request answered from the alarms the server
// holds, the alarms it sends, its refusals, and a server that goes away with
// a request parked and comes back.
#include "WaitUntil.h"
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "sdk/Module/ADSClientMdl.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/IPavoAlarm.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRet.h"
#include <cstring>
#include <functional>
#include <regex>

using namespace cmstest;
using namespace Pavo;

namespace {

// The text at offset of record i of size bytes.
std::string TextAt(const std::vector<unsigned char>& records, size_t i, size_t size, size_t offset)
{
    if ((i + 1) * size > records.size())
        return "?";
    return std::string(reinterpret_cast<const char*>(&records[i * size + offset]));
}

} // namespace

class AdsSimTest : public CmsFixture {
protected:
    void RegisterMore() override
    {
        RegisterServerMgrModule();
        RegisterFuncModules();
    }
    void SetUp() override
    {
        CmsFixture::SetUp();
        mgr = dynamic_cast<ServerMgrMdl*>(entity->GetServerModule(PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetTimerSource(&timers);
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim));
        LoadOrganisation();
        ADSReportAlarmMsg probe;
        ASSERT_GT(ListenToCategoryOf(probe), 0);
        TodayVideoAlarmMsg business;
        ASSERT_GT(ListenToCategoryOf(business), 0);
        ASSERT_TRUE(WaitUntil([&] { return AdsLoggedIn(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
    }
    bool AdsLoggedIn()
    {
        qbx::DRef<ServerClientMdl> m = mgr->AdsModuleOf("ads-01");
        ADSClientMdl* ads = dynamic_cast<ADSClientMdl*>(m.get());
        return ads && ads->IsLoggedIn("ads-01");
    }
    std::string AlarmStatus(const std::string& key)
    {
        std::string line = sim.Command("peer ads-01 alarm-status");
        std::smatch m;
        // "last" ends the line and may hold spaces.
        std::string value = key == "last" ? "(.*)$" : "([^ ]*)";
        if (!std::regex_search(line, m, std::regex(" " + key + "=" + value)))
            return "?";
        return m[1];
    }
    // Alarms of the simulator's store, each seen by the callbacks.
    void Report(const char* device, int channel, int type, const std::string& id)
    {
        size_t from = CallbackCount();
        ASSERT_EQ("ok alarm sent=1", sim.Command(std::string("peer ads-01 alarm ") + device + " " +
                                                 std::to_string(channel) + " " + std::to_string(type) + " " + id));
        Seen seen;
        ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY, seen, 10000, from));
    }

    // A request through the server manager; its answer's result (-999: none).
    int Ask(const qbx::DRef<PavoMessage>& msg, int ms = 10000) { return AnswerOf(mgr, msg, ms); }

    ManualTimers timers;
    SimProcess sim;
    ServerMgrMdl* mgr = nullptr;
};

TEST_F(AdsSimTest, QueriesAreAnsweredFromTheAlarmsTheServerHolds)
{
    Report("1000001", 2, 1, "E1");
    Report("1000001", 2, 1, "E2");
    Report("1000006", 1, 2, "H1");

    // A count of one channel, and over every channel with the counts of levels 1 to 7.
    QueryAlarmCountMsg* count = nullptr;
    auto countOf = [&](const char* channel, int type, uint8_t every) {
        return Make<QueryAlarmCountMsg>(PAVO_CMD_QUERY_ALARM_COUNT, [&](QueryAlarmCountMsg& r) {
            strcpy(r.stCondition.szChannelId, channel);
            r.stCondition.nAlarmType = type;
            r.stCondition.bDetail = every;
            count = &r;
        });
    };
    ASSERT_EQ(0, Ask(countOf("1000001$1$0$2", 1, 0)));
    EXPECT_EQ(2, count->nTotal);
    ASSERT_EQ(0, Ask(countOf("", 0, 1)));
    EXPECT_EQ(3, count->nTotal);
    EXPECT_EQ(3, count->nItemCount[1]); // the simulator's alarms are of level 2
    EXPECT_EQ(0, count->nItemCount[0]);

    // The alarms of a channel, page by page.
    QueryAlarmMsg* query = nullptr;
    ASSERT_EQ(0, Ask(Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [&](QueryAlarmMsg& r) {
                  strcpy(r.stCondition.szChannelId, "1000001$1$0$2");
                  r.stCondition.nAlarmType = 1;
                  r.nFirstNo = 1;
                  r.nCount = 10;
                  query = &r;
              })));
    ASSERT_EQ(1, query->nRecordCount);
    EXPECT_EQ("E2", TextAt(query->pRecords, 0, 4776, 4456));
    // The extended query of every channel.
    ASSERT_EQ(0, Ask(Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [&](QueryAlarmMsg& r) {
                  r.stCondition.nExQuery = 1;
                  query = &r;
              })));
    ASSERT_EQ(3, query->nRecordCount);
    EXPECT_EQ("H1", TextAt(query->pExRecords, 2, 5096, 4456));

    // The video-alarm queries of the alarm business go to the first alarm server.
    TodayVideoAlarmMsg* today = nullptr;
    ASSERT_EQ(0, Ask(Make<TodayVideoAlarmMsg>(PAVO_CMD_TODAY_VIDEO_ALARM, [&](TodayVideoAlarmMsg& r) {
                  r.nCount = 500;
                  today = &r;
              })));
    ASSERT_EQ(3, today->nRecordCount);
    EXPECT_EQ("E1", TextAt(today->pRecords, 0, 4784, 4464));
    VideoAlarmCountMsg* videoCount = nullptr;
    ASSERT_EQ(
        0, Ask(Make<VideoAlarmCountMsg>(PAVO_CMD_VIDEO_ALARM_COUNT, [&](VideoAlarmCountMsg& r) { videoCount = &r; })));
    EXPECT_EQ(3, videoCount->nAnswerCount);

    QueryZhAlarmMsg* zh = nullptr;
    ASSERT_EQ(0, Ask(Make<QueryZhAlarmMsg>(PAVO_CMD_QUERY_ZH_ALARM, [&](QueryZhAlarmMsg& r) {
                  r.nFirstNum = 1;
                  r.nQueryCount = 1;
                  zh = &r;
              })));
    ASSERT_EQ(1, zh->nRecordCount);
    EXPECT_EQ("E2", TextAt(zh->pRecords, 0, 5624, 4456));

    QueryDoorInAndOutMsg* doors = nullptr;
    ASSERT_EQ(0, Ask(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT,
                                                [&](QueryDoorInAndOutMsg& r) { doors = &r; })));
    EXPECT_EQ(12, doors->nInCount);
    EXPECT_EQ(7, doors->nOutCount);
}

TEST_F(AdsSimTest, HandlingRequestsReachTheAlarmServer)
{
    struct Case {
        const char* what;
        std::function<qbx::DRef<PavoMessage>(AdsSimTest&)> make;
        std::string last; // the fields the server kept
    } cases[] = {
        {"confirmation",
         [](AdsSimTest& t) {
             return t.Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
                 strcpy(r.stParam.szChannelId, "1000001$1$0$2");
                 r.stParam.nAlarmType = 1;
                 strcpy(r.stParam.szAlarmId, "E1");
                 strcpy(r.stParam.szMessage, "checked");
                 strcpy(r.stParam.szUserName, "carol");
             });
         },
         "E1:carol:checked"},
        {"confirmation only",
         [](AdsSimTest& t) {
             return t.Make<ConfirmAlarmMsg>(PAVO_CMD_CONFIRM_ALARM, [](ConfirmAlarmMsg& r) {
                 strcpy(r.stParam.szChannelId, "1000001$3$0$1");
                 r.stParam.nAlarmType = 2;
                 r.stParam.bConfirmOnly = 1;
                 strcpy(r.stParam.szMessage, "seen");
             });
         },
         "1000001:1:seen"},
        {"transfer",
         [](AdsSimTest& t) {
             return t.Make<ADSTransferAlarmMsg>(PAVO_CMD_ADS_TRANSFER_ALARM, [](ADSTransferAlarmMsg& r) {
                 strcpy(r.szSourceId, "1000001$1$0$4");
                 r.nAlarmType = 1;
                 strcpy(r.szAlarmId, "E2");
                 r.nDstId = 12;
             });
         },
         "E2:1000001:HQ Roof Encoder:12"},
        {"client alarm",
         [](AdsSimTest& t) {
             return t.Make<ClientAlarmToServerMsg>(PAVO_CMD_CLIENT_ALARM_TO_SERVER, [](ClientAlarmToServerMsg& r) {
                 strcpy(r.szChannelId, "1000001$1$0$3");
                 strcpy(r.szMessage, "help");
             });
         },
         "1000001:3:help"},
        {"picture path",
         [](AdsSimTest& t) {
             return t.Make<AlarmPicPathMsg>(PAVO_CMD_ALARM_PIC_PATH, [](AlarmPicPathMsg& r) {
                 strcpy(r.szAlarmId, "E1");
                 strcpy(r.szPicPath, "a/e1.jpg");
             });
         },
         "E1:a/e1.jpg"},
        {"capacity",
         [](AdsSimTest& t) {
             return t.Make<SetAlarmAcceptCapacityMsg>(PAVO_CMD_SET_ALARM_ACCEPT_CAPACITY,
                                                      [](SetAlarmAcceptCapacityMsg& r) { r.nCount = 0; });
         },
         "0:0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(0, Ask(c.make(*this))) << c.what;
        EXPECT_EQ(c.last, AlarmStatus("last")) << c.what;
    }
    // A scheme change goes to every alarm server as a copy; its answer reaches the callbacks.
    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> change = Make<NotifySchemeInvalidateMsg>(
        PAVO_CMD_NOTIFY_SCHEME_INVALIDATE, [](NotifySchemeInvalidateMsg& r) { r.nSchemeId = 3; });
    ASSERT_EQ(0, change->SendTo(replies.get(), mgr, false));
    Seen answer;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_NOTIFY_SCHEME_INVALIDATE, PAVO_KIND_RESPONSE, answer, 10000, from));
    EXPECT_EQ(0, answer.result);
    EXPECT_NE(std::string::npos, AlarmStatus("requests").find("NotifyAlarmSchemeChange:1"));
}

TEST_F(AdsSimTest, AlarmsTheServerSendsReachTheCallbacks)
{
    size_t from = CallbackCount();
    EXPECT_EQ("ok transfer sent=1", sim.Command("peer ads-01 transfer 1000001 1 1 T9 dave"));
    Seen t;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_TRANSFER_ALARM, PAVO_KIND_NOTIFY, t, 10000, from));
    ADSTransferAlarmMsg* tr = dynamic_cast<ADSTransferAlarmMsg*>(t.record.get());
    EXPECT_STREQ("1000001$1$0$1", tr->szSourceId);
    EXPECT_STREQ("T9", tr->szAlarmId);
    EXPECT_STREQ("dave", tr->szUserName);
    EXPECT_STREQ("please check", tr->szCheckMessage);
    EXPECT_EQ(4, tr->data.Length());

    from = CallbackCount();
    EXPECT_EQ("ok alarm-dealt sent=1", sim.Command("peer ads-01 alarm-dealt T9 erin false-alarm"));
    Seen d;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_CONFIRM_ALARM, PAVO_KIND_NOTIFY, d, 10000, from));
    ConfirmAlarmParam& p = dynamic_cast<ConfirmAlarmMsg*>(d.record.get())->stParam;
    EXPECT_STREQ("T9", p.szAlarmId);
    EXPECT_STREQ("erin", p.szDealUser);
    EXPECT_STREQ("false-alarm", p.szMemo);
    EXPECT_EQ(2, p.nDealState);

    // An option of the server is a patrol alarm, whatever its name.
    from = CallbackCount();
    EXPECT_EQ("ok option-notify sent=1",
              sim.Command("peer ads-01 option-notify PatrolReport alarmID=PT1 lineName=North watchDate=20261229 "
                          "watchTurn=night planBeginTime=3600 turnTime=2 RealTurnTime=3 chargePerson=frank "
                          "detailInfo=missed"));
    Seen patrol;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_REPORT_ALARM, PAVO_KIND_NOTIFY, patrol, 10000, from));
    ADSReportAlarmMsg* pr = dynamic_cast<ADSReportAlarmMsg*>(patrol.record.get());
    EXPECT_EQ(2702, pr->nAlarmType);
    EXPECT_STREQ("PT1", pr->szAlarmId);
    EXPECT_STREQ("North", pr->szLineName);
    EXPECT_EQ(20261229, pr->nWatchDate);
    EXPECT_STREQ("night", pr->szWatchTurn);
    EXPECT_EQ(3600, pr->nPlanBeginTime);
    EXPECT_EQ(2, pr->nTurnTime);
    EXPECT_EQ(3, pr->nRealTurnTime);
    EXPECT_STREQ("frank", pr->szChargePerson);
    EXPECT_STREQ("missed", pr->szMessage);

    from = CallbackCount();
    EXPECT_EQ("ok peccancy sent=1", sim.Command("peer ads-01 peccancy D7 95 60"));
    Seen v;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_PECCANCY_ALARM, PAVO_KIND_NOTIFY, v, 10000, from));
    ADSPeccancyAlarmMsg* pe = dynamic_cast<ADSPeccancyAlarmMsg*>(v.record.get());
    EXPECT_STREQ("D7", pe->szDriverId);
    EXPECT_EQ(35, pe->nDiffSpeed);
}

TEST_F(AdsSimTest, RefusalsOfTheServerGiveTheirOwnResultCodes)
{
    auto transfer = [this] {
        return Make<ADSTransferAlarmMsg>(PAVO_CMD_ADS_TRANSFER_ALARM, [](ADSTransferAlarmMsg& r) {
            strcpy(r.szSourceId, "1000001$1$0$1");
            r.nAlarmType = 1;
        });
    };
    auto query = [this] {
        return Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM,
                                   [](QueryAlarmMsg& r) { strcpy(r.stCondition.szChannelId, "1000001$1$0$1"); });
    };
    EXPECT_EQ("ok", sim.Command("peer ads-01 alarm-refuse 428"));
    EXPECT_EQ(1004730, Ask(transfer()));
    EXPECT_EQ(1000556, Ask(query()));
    EXPECT_EQ("ok", sim.Command("peer ads-01 alarm-refuse 200"));
    EXPECT_EQ(0, Ask(transfer()));
    // Refused by the module itself, before anything is sent.
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, Ask(Make<QueryAlarmMsg>(PAVO_CMD_QUERY_ALARM, [](QueryAlarmMsg& r) {
                  strcpy(r.stCondition.szChannelId, "1000001$1$0$9");
              })));
}

TEST_F(AdsSimTest, AServerThatGoesAwayLeavesNoRequestWaitingForEver)
{
    EXPECT_EQ("ok", sim.Command("peer ads-01 mute").substr(0, 2));
    QueryDoorInAndOutMsg* waiting = nullptr;
    qbx::DRef<PavoMessage> parked =
        Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [&](QueryDoorInAndOutMsg& r) { waiting = &r; });
    EXPECT_EQ(-999, Ask(parked, 300));
    size_t from = CallbackCount();
    EXPECT_EQ(0u, sim.Command("peer ads-01 stop").find("ok"));
    Seen down;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_ADS_COMM_STATUS, PAVO_KIND_NOTIFY, down, 10000, from));
    ASSERT_TRUE(WaitUntil([&] { return !AdsLoggedIn(); }));
    qbx::DRef<ServerClientMdl> ads = mgr->AdsModuleOf("ads-01");
    ASSERT_NE(nullptr, ads.get());
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    ASSERT_EQ(0, cleanup->SendTo(nullptr, ads.get(), true));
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
    EXPECT_EQ(PAVO_RET_ADSSESSION_NOT_FOUND,
              Ask(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {})));

    // Back and answering: the next reconnect tick logs in again.
    EXPECT_EQ(0u, sim.Command("peer ads-01 unmute").find("ok"));
    EXPECT_EQ(0u, sim.Command("peer ads-01 start").find("ok"));
    timers.Advance(ADSClientMdl::kReconnectPeriodMs);
    ASSERT_TRUE(WaitUntil([&] { return AdsLoggedIn(); }));
    EXPECT_EQ(0, Ask(Make<QueryDoorInAndOutMsg>(PAVO_CMD_QUERY_DOOR_IN_AND_OUT, [](QueryDoorInAndOutMsg&) {})));
}

TEST_F(AdsSimTest, TheSdksAlarmFunctionsAreAnsweredThroughTheCallbacks)
{
    Report("1000001", 2, 1, "F1");
    IPavoAlarm* alarm = dynamic_cast<IPavoAlarm*>(entity->GetFuncMdl(PAVO_FUNC_ALARM));
    ASSERT_NE(nullptr, alarm);
    AlarmQueryParam cond;
    strcpy(cond.szChannelId, "1000001$1$0$2");
    cond.nAlarmType = 1;
    size_t from = CallbackCount();
    int sequence = alarm->QueryAlarm(&cond, 0, 10, "");
    ASSERT_GT(sequence, 0);
    Seen answer;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_QUERY_ALARM, PAVO_KIND_RESPONSE, answer, 10000, from));
    EXPECT_EQ(0, answer.result);
    QueryAlarmMsg* q = dynamic_cast<QueryAlarmMsg*>(answer.record.get());
    EXPECT_EQ(sequence, q->nSequence);
    ASSERT_EQ(1, q->nRecordCount);
    EXPECT_EQ("F1", TextAt(q->pRecords, 0, 4776, 4456));

    ConfirmAlarmParam confirm;
    strcpy(confirm.szChannelId, "1000001$1$0$2");
    confirm.nAlarmType = 1;
    strcpy(confirm.szAlarmId, "F1");
    strcpy(confirm.szUserName, "gina");
    strcpy(confirm.szMessage, "dealt");
    from = CallbackCount();
    ASSERT_GT(alarm->ConfirmAlarm(&confirm), 0);
    ASSERT_TRUE(WaitCallback(PAVO_CMD_CONFIRM_ALARM, PAVO_KIND_RESPONSE, answer, 10000, from));
    EXPECT_EQ(0, answer.result);
    EXPECT_EQ("F1:gina:dealt", AlarmStatus("last"));
}
