// General requests against tolva-sim: rights, leaders, information entries,
// the PTZ lock of an organisation channel, owner files, the e-map address,
// password change after the digest login, the clock exchange both ways,
// sleep periods, platform flow, the server configuration, the people-count
// report, a video share, the picture query over JSON transport and a car-park
// function message.
#include "EveryCallback.h"
#include "SimLoginFixture.h"
#include "qbx/DTime.h"
#include "sdk/Src/PavoRecordsConfig.h"
#include "sdk/Src/PavoRecordsGeneral.h"
#include "sdk/Src/PavoRecordsLink.h"
#include "sdk/Src/PavoRecordsPtz.h"
#include "sdk/Src/PavoRecordsUsers.h"
#include "sdk/Src/PavoRet.h"
#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

using namespace cmstest;
using namespace Pavo;

namespace {

// Keeps the computer's clock out of reach: the module sets this one.
class TestClock : public qbx::DClock {
public:
    int64_t NowMs() const override
    {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count() -
               7000;
    }
    int SetNowMs(int64_t ms) override
    {
        set = ms;
        return 0;
    }
    std::atomic<int64_t> set{-1};
};

class GeneralSim : public SimLoginOn<EveryCallbackFixture> {
protected:
    void SetUp() override
    {
        qbx::DClock::Install(&clock);
        SimLoginOn::SetUp();
    }
    void TearDown() override
    {
        SimLoginOn::TearDown();
        qbx::DClock::Install(nullptr);
    }
    TestClock clock;
};

} // namespace

TEST_F(GeneralSim, RightsAndLeaders)
{
    Seen a;
    ASSERT_TRUE(Ask<GetMenuRightMsg>(
        16, [](GetMenuRightMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    GetMenuRightMsg* menu = dynamic_cast<GetMenuRightMsg*>(a.record.get());
    EXPECT_EQ(6, menu->menuRightCount);
    EXPECT_EQ("RealVideo", menu->menuRights[0]);

    ASSERT_TRUE(Ask<GetFunRightMsg>(
        17,
        [](GetFunRightMsg& m) {
            strcpy(m.userName, "admin");
            strcpy(m.password, "demo123");
            m.right = 150;
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(150, dynamic_cast<GetFunRightMsg*>(a.record.get())->right);
    EXPECT_EQ(0, dynamic_cast<GetFunRightMsg*>(a.record.get())->enable);

    ASSERT_TRUE(Ask<AskForUserAuthorityMsg>(
        29, [](AskForUserAuthorityMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(16, dynamic_cast<AskForUserAuthorityMsg*>(a.record.get())->videoLimit);
    EXPECT_EQ(3600, dynamic_cast<AskForUserAuthorityMsg*>(a.record.get())->videoLenLimit);
    ASSERT_TRUE(Ask<AskForSystemTimeMsg>(
        30, [](AskForSystemTimeMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(2, dynamic_cast<AskForSystemTimeMsg*>(a.record.get())->dbType);

    ASSERT_TRUE(Ask<GetMemberBelogToLeaderMsg>(
        40, [](GetMemberBelogToLeaderMsg&) {}, a));
    ASSERT_EQ(0, a.result);
    GetMemberBelogToLeaderMsg* lead = dynamic_cast<GetMemberBelogToLeaderMsg*>(a.record.get());
    EXPECT_EQ(1, lead->isLeader);
    EXPECT_EQ((std::vector<int32_t>{4002, 4003}), lead->memberIds);
    EXPECT_EQ("Operator Gate", lead->memberNames[1]);
}

TEST_F(GeneralSim, InformationPlatformFlowAndPtzLock)
{
    Seen a;
    ASSERT_TRUE(Ask<GetGroupByTypeMsg>(
        44, [](GetGroupByTypeMsg& m) { strcpy(m.orgCode, "001002"); }, a));
    ASSERT_EQ(0, a.result);
    GetGroupByTypeMsg* g = dynamic_cast<GetGroupByTypeMsg*>(a.record.get());
    ASSERT_EQ(2, g->resultCount);
    EXPECT_STREQ("Group 2 of 001002", reinterpret_cast<const char*>(g->infoEntries.data()) + 1880 + 32);
    ASSERT_TRUE(Ask<GetGroupByTypeMsg>(
        44, [](GetGroupByTypeMsg& m) { strcpy(m.orgCode, "999"); }, a));
    EXPECT_EQ(PAVO_RET_CMS_ERR_NOT_FOUND, a.result);

    ASSERT_TRUE(Ask<HDPlatformFlowMsg>(
        35, [](HDPlatformFlowMsg& m) { strcpy(m.orgCode, "001"); }, a));
    ASSERT_EQ(0, a.result);
    EXPECT_STREQ("Tolva Demo Group", dynamic_cast<HDPlatformFlowMsg*>(a.record.get())->platformName);

    // The lock names a channel of the organisation once the tree is in.
    ASSERT_TRUE(Ask<PtzLockCameraMsg>(
        213, [](PtzLockCameraMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, a));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, a.result);
    ASSERT_NO_FATAL_FAILURE(LoadOrganisation());
    ASSERT_TRUE(Ask<PtzLockCameraMsg>(
        213, [](PtzLockCameraMsg& m) { strcpy(m.szCameraId, "1000002$1$0$1"); }, a));
    EXPECT_EQ(0, a.result);
}

TEST_F(GeneralSim, FilesAddressesAndPassword)
{
    Seen a;
    ASSERT_TRUE(Ask<GetOwnerFileMsg>(
        11, [](GetOwnerFileMsg& m) { strcpy(m.fileName, "layout.xml"); }, a));
    ASSERT_EQ(0, a.result);
    GetOwnerFileMsg* f = dynamic_cast<GetOwnerFileMsg*>(a.record.get());
    EXPECT_STREQ("<Layout name=\"layout.xml\" owner=\"1001\"><Window split=\"4\"/></Layout>", f->data.data());
    EXPECT_EQ(int32_t(strlen(f->data.data()) + 1), f->dataLen);

    ASSERT_TRUE(Ask<GetConfigInfoMsg>(
        13, [](GetConfigInfoMsg&) {}, a, 15000));
    ASSERT_EQ(0, a.result);
    EXPECT_STREQ("127.0.0.1", dynamic_cast<GetConfigInfoMsg*>(a.record.get())->configAddr);
    // The port of the simulator's map server, which accepts connections.
    EXPECT_GT(dynamic_cast<GetConfigInfoMsg*>(a.record.get())->configPort, 0);

    // After the digest login the simulator checks the digests of both passwords.
    ASSERT_TRUE(Ask<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "demo123");
            strcpy(m.newPassword, "demo456");
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ("demo456", cms->GetPassword());
    ASSERT_TRUE(Ask<ChangeUserPswMsg>(
        32,
        [](ChangeUserPswMsg& m) {
            strcpy(m.oldPassword, "demo123");
            strcpy(m.newPassword, "demo789");
        },
        a));
    EXPECT_EQ(1000424, a.result);
    EXPECT_EQ("demo456", cms->GetPassword());
}

TEST_F(GeneralSim, ClockExchangeBothWays)
{
    Seen a;
    ASSERT_TRUE(Ask<SyncTimeToCmsMsg>(
        61, [](SyncTimeToCmsMsg&) {}, a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(-1, clock.set.load());

    ASSERT_TRUE(Ask<SetSyncTimeMsg>(
        14, [](SetSyncTimeMsg& m) { m.syncEnable = 1; }, a));
    EXPECT_EQ("ok sync-time sent=1", sim.Command("notify sync-time"));
    for (int i = 0; i < 100 && clock.set == -1; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The local clock runs 7 s behind the simulator's: it is set forward by about that.
    int64_t now =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    EXPECT_NEAR(double(now), double(clock.set.load()), 3000.0);
}

TEST_F(GeneralSim, ReportsPicturesAndCarPark)
{
    Seen a;
    ASSERT_TRUE(Ask<ReportPeopleNumMsg>(
        65,
        [](ReportPeopleNumMsg& m) {
            strcpy(m.param1Text, "5");
            strcpy(m.param2Text, "9");
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(1, dynamic_cast<ReportPeopleNumMsg*>(a.record.get())->reportResult);

    ASSERT_TRUE(Ask<GetServerSPMConfigMsg>(
        54, [](GetServerSPMConfigMsg&) {}, a));
    EXPECT_EQ(0, a.result);

    ASSERT_TRUE(Ask<ShareVideoMsg>(
        23,
        [](ShareVideoMsg& m) {
            ShareVideoInfo v;
            strcpy(v.channelId, "1000001$1$0$1");
            m.shareItems = {v};
            m.shareCount = 1;
            m.targetUserIds = {4002};
            m.targetCount = 1;
            strcpy(m.shareText, "north gate");
        },
        a));
    EXPECT_EQ(0, a.result);

    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(48);
    QueryRequFtpPicMsg* q = dynamic_cast<QueryRequFtpPicMsg*>(msg->GetInnerMsg());
    q->nSequence = entity->GetSequence();
    strcpy(q->channelIds[0], "1000001$1$0$2");
    strcpy(q->channelIds[1], "NOPE$1$0$1");
    q->itemCount = 2;
    q->queryParam1 = 1766908800;
    q->queryParam3 = 1766912400;
    ASSERT_EQ(0, msg->SendTo(replies.get(), cms, false));
    Seen note;
    ASSERT_TRUE(WaitCallback(49, PAVO_KIND_NOTIFY, note, 5000, from));
    QueryRespFtpPicMsg* r = dynamic_cast<QueryRespFtpPicMsg*>(note.record.get());
    EXPECT_EQ(q->nSequence, r->nSequence);
    ASSERT_EQ(2, r->entryCount);
    EXPECT_STREQ("1000001", r->entries[0].deviceId);
    EXPECT_EQ(2, r->entries[1].channelNo);
    EXPECT_STREQ("/pictures/1000001/2-2.jpg", r->entries[1].picPath);

    from = CallbackCount();
    EXPECT_EQ("ok fun sent=1", sim.Command("notify fun 541 north-lot full"));
    ASSERT_TRUE(WaitCallback(9, PAVO_KIND_RESPONSE, note, 5000, from));
    ParkingLotChangeMsg* p = dynamic_cast<ParkingLotChangeMsg*>(note.record.get());
    EXPECT_EQ(2, p->changeKind);
    EXPECT_STREQ("north-lotfull", p->changeText);
}

TEST_F(GeneralSim, SleepPeriods)
{
    // The simulator answers with what it was sent: the periods read back.
    Seen a;
    ASSERT_TRUE(Ask<SleepMsg>(
        38,
        [](SleepMsg& m) {
            m.iParam1 = 2;
            strcpy(m.strMsg1, "3");
            strcpy(m.strMsg2, "22:30-6:00,12:00-13:15");
        },
        a));
    ASSERT_EQ(0, a.result);
    SleepMsg* r = dynamic_cast<SleepMsg*>(a.record.get());
    EXPECT_EQ(2, r->ansParam1);
    EXPECT_EQ(3, r->ansValue);
    ASSERT_EQ(2u, r->ansList.size());
    EXPECT_EQ(22, r->ansList[0].startHour);
    EXPECT_EQ(30, r->ansList[0].startMinute);
    EXPECT_EQ(6, r->ansList[0].endHour);
    EXPECT_EQ(15, r->ansList[1].endMinute);
    // Saving is answered by the server but not replied to the caller.
    EXPECT_FALSE(Ask<SaveSleepMsg>(
        39, [](SaveSleepMsg& m) { strcpy(m.strMsg2, "1:00-2:00"); }, a, 500));
}
