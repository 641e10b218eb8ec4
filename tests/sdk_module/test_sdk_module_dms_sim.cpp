// Device requests beside the camera moves through the server manager to the
// device management servers of tolva-sim: what the server keeps comes back
// (channel views, combined screens, PTZ tasks), answers fill the request,
// the requests that get no answer reach the server, and each device's
// requests go to its own server.
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <unistd.h>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "WaitUntil.h"
#include "sdk/Module/DMSClientMdl.h"
#include "sdk/Module/ExtraModule.h"
#include "sdk/Module/ServerMgrMdl.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PersonCountRecord.h"

using namespace cmstest;
using namespace Pavo;

namespace {

class DmsSimTest : public CmsFixture {
protected:
    void RegisterMore() override
    {
        RegisterServerMgrModule();
        RegisterExtraModule();
    }
    void SetUp() override
    {
        CmsFixture::SetUp();
        mgr = dynamic_cast<ServerMgrMdl*>(entity->GetServerModule(PAVO_MDL_SERVER_MGR));
        ASSERT_NE(nullptr, mgr);
        mgr->SetTimerSource(&timers);
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"});
        ASSERT_GT(loginPort, 0);
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        if (a.result == 1000443) {
            ASSERT_TRUE(Login(5, "demo123", a));
        }
        ASSERT_EQ(0, a.result);
        LoadOrganisation();
        for (const PavoCBMessage* probe :
             std::initializer_list<const PavoCBMessage*>{&ptz, &sub, &screen, &gbt, &people, &burner, &clear})
            ListenToCategoryOf(*probe);
        ASSERT_TRUE(WaitUntil([&] { return LoggedIn("dms-01") && LoggedIn("dms-02"); }));
        ASSERT_EQ(0u, sim.Command("ptz clear").find("ok"));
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
    // The request of cmd filled by fill through the server manager; its answer.
    template <class R>
    bool Ask(int cmd, const std::function<void(R&)>& fill, Seen& answer, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        R* r = dynamic_cast<R*>(msg->GetInnerMsg());
        if (!r)
            return false;
        r->nSequence = entity->GetSequence();
        fill(*r);
        size_t from = CallbackCount();
        if (msg->SendTo(replies.get(), mgr, false) != 0)
            return false;
        // From the server's module through the callbacks, or from the server manager itself.
        return WaitUntil(
            [&] {
                {
                    std::lock_guard<std::mutex> l(cbMutex);
                    for (size_t i = from; i < callbacks.size(); ++i)
                        if (callbacks[i].record.get() == r && callbacks[i].kind == PAVO_KIND_RESPONSE) {
                            answer = callbacks[i];
                            return true;
                        }
                }
                for (const Seen& s : replies->Items())
                    if (s.record.get() == r) {
                        answer = s;
                        return true;
                    }
                return false;
            },
            ms);
    }
    // The simulator's last recorded request begins with want.
    bool LastRecorded(const std::string& want)
    {
        return WaitUntil([&] {
            const std::string line = sim.Command("ptz");
            const size_t at = line.find(" last=");
            return at != std::string::npos && line.compare(at + 6, want.size(), want) == 0;
        });
    }

    ManualTimers timers;
    SimProcess sim;
    ServerMgrMdl* mgr = nullptr;
    // Records of the callback kinds the test hears.
    PtzSitAlarmInfoMsg ptz;
    SubPtzSitInfoMsg sub;
    SetCombinedScreenMsg screen;
    GetDeviceInfoExMsg gbt;
    QueryPersonCountByPageMsg people;
    GetDevBurnerInfoMsg burner;
    ClearDevAlarmMsg clear;
    DeviceSnapNotifyMsg snap;
};

} // namespace

TEST_F(DmsSimTest, WhatTheServerKeepsComesBack)
{
    Seen a;
    ASSERT_TRUE(Ask<SetChannelViewInfoMsg>(
        PAVO_CMD_SET_CHANNEL_VIEW_INFO,
        [](SetChannelViewInfoMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$2");
            r.nViewAzimuth = 270;
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_STREQ("dms-01", static_cast<SetChannelViewInfoMsg*>(a.record.get())->serverId);
    ASSERT_TRUE(Ask<QueryChannelViewInfoMsg>(
        PAVO_CMD_QUERY_CHANNEL_VIEW_INFO, [](QueryChannelViewInfoMsg& r) { strcpy(r.szCameraId, "1000001$1$0$2"); },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(270, static_cast<QueryChannelViewInfoMsg*>(a.record.get())->nViewAzimuth);
    EXPECT_EQ(120, static_cast<QueryChannelViewInfoMsg*>(a.record.get())->nDistance);

    ASSERT_TRUE(Ask<SetCombinedScreenMsg>(
        PAVO_CMD_SET_COMBINED_SCREEN,
        [](SetCombinedScreenMsg& r) {
            strcpy(r.deviceId, "1000001");
            r.channelId = 1;
            r.combineMode = 4;
            r.detail = {2, 1};
        },
        a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<GetCombinedScreenMsg>(
        PAVO_CMD_GET_COMBINED_SCREEN,
        [](GetCombinedScreenMsg& r) {
            strcpy(r.deviceId, "1000001");
            r.channelId = 1;
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(4, static_cast<GetCombinedScreenMsg*>(a.record.get())->combineMode);
    EXPECT_EQ((std::vector<int32_t>{2, 1}), static_cast<GetCombinedScreenMsg*>(a.record.get())->detail);

    ASSERT_TRUE(Ask<PtzTimeTaskSetMsg>(
        PAVO_CMD_PTZ_TIME_TASK_SET,
        [](PtzTimeTaskSetMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$1");
            strcpy(r.szTaskText, "mon 08:00 preset 2");
        },
        a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(Ask<PtzTimeTaskQueryMsg>(
        PAVO_CMD_PTZ_TIME_TASK_QUERY, [](PtzTimeTaskQueryMsg& r) { strcpy(r.szCameraId, "1000001$1$0$1"); }, a));
    ASSERT_EQ(0, a.result);
    EXPECT_STREQ("mon 08:00 preset 2", static_cast<PtzTimeTaskQueryMsg*>(a.record.get())->szTaskText);
}

TEST_F(DmsSimTest, AnswersFillTheRequest)
{
    Seen a;
    ASSERT_TRUE(Ask<GetDeviceInfoExMsg>(
        PAVO_CMD_GET_DEVICE_INFO_EX,
        [](GetDeviceInfoExMsg& r) {
            strcpy(r.szDeviceId, "1000002");
            strcpy(r.szExtText, "SN-2");
        },
        a));
    ASSERT_EQ(0, a.result);
    auto* info = static_cast<GetDeviceInfoExMsg*>(a.record.get());
    EXPECT_STREQ("dms-02", info->szServerId);
    EXPECT_STREQ("SN-2", info->szSN);
    EXPECT_STREQ("Tolva", info->szManu);
    EXPECT_STREQ("990", info->szDiskRemained);

    // Two hourly slots: a session of two records, read in one page.
    ASSERT_TRUE(Ask<QueryPersonCountMsg>(
        PAVO_CMD_QUERY_PERSON_COUNT,
        [](QueryPersonCountMsg& r) {
            strcpy(r.cameraId, "1000001$1$0$1");
            r.startTime = 36000;
            r.endTime = 36000 + 7199;
            r.granularity = 1;
        },
        a));
    ASSERT_EQ(0, a.result);
    auto* started = static_cast<QueryPersonCountMsg*>(a.record.get());
    EXPECT_EQ(2, started->count);
    const int session = started->querySession;
    ASSERT_TRUE(Ask<QueryPersonCountByPageMsg>(
        PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE,
        [session](QueryPersonCountByPageMsg& r) {
            strcpy(r.cameraId, "1000001$1$0$1");
            r.querySession = session;
            r.count = 100;
        },
        a));
    ASSERT_EQ(0, a.result);
    EXPECT_EQ(2, static_cast<QueryPersonCountByPageMsg*>(a.record.get())->entryCount);

    // A day's people are the sum of its hours, the same day asked by the hour and by the day.
    const auto people = [&](int granularity, int slots, uint32_t* in, uint32_t* out) {
        const time_t noon = 20 * 86400 + 12 * 3600;
        struct tm local {};
        localtime_r(&noon, &local);
        local.tm_hour = local.tm_min = local.tm_sec = 0;
        const int32_t midnight = int32_t(mktime(&local));
        Seen s;
        if (!Ask<QueryPersonCountMsg>(
                PAVO_CMD_QUERY_PERSON_COUNT,
                [&](QueryPersonCountMsg& r) {
                    strcpy(r.cameraId, "1000001$1$0$1");
                    r.startTime = midnight;
                    r.endTime = midnight + 86399;
                    r.granularity = granularity;
                },
                s) ||
            s.result != 0)
            return false;
        auto* start = static_cast<QueryPersonCountMsg*>(s.record.get());
        EXPECT_EQ(slots, start->count);
        const int id = start->querySession;
        if (!Ask<QueryPersonCountByPageMsg>(
                PAVO_CMD_QUERY_PERSON_COUNT_BY_PAGE,
                [id](QueryPersonCountByPageMsg& r) {
                    strcpy(r.cameraId, "1000001$1$0$1");
                    r.querySession = id;
                    r.count = 100;
                },
                s) ||
            s.result != 0)
            return false;
        *in = *out = 0;
        for (const std::vector<char>& entry : static_cast<QueryPersonCountByPageMsg*>(s.record.get())->entries) {
            PersonCountRecord r;
            if (!PersonCountRecord::Read(entry, &r))
                return false;
            *in += r.enteredSubTotal;
            *out += r.exitedSubtotal;
        }
        return true;
    };
    uint32_t hoursIn = 0, hoursOut = 0, dayIn = 0, dayOut = 0;
    ASSERT_TRUE(people(1, 24, &hoursIn, &hoursOut));
    ASSERT_TRUE(people(2, 1, &dayIn, &dayOut));
    EXPECT_GT(hoursIn, 24u * 3u);
    EXPECT_EQ(hoursIn, dayIn);
    EXPECT_EQ(hoursOut, dayOut);

    ASSERT_TRUE(Ask<GetDevBurnerInfoMsg>(
        PAVO_CMD_GET_DEV_BURNER_INFO, [](GetDevBurnerInfoMsg& r) { strcpy(r.deviceId, "1000001"); }, a));
    ASSERT_EQ(0, a.result);
    auto* burners = static_cast<GetDevBurnerInfoMsg*>(a.record.get());
    ASSERT_EQ(2u, burners->burners.size());
    EXPECT_STREQ("DVD-B", burners->burners[1].burnerName);

    size_t from = CallbackCount();
    ASSERT_TRUE(Ask<SubPtzSitInfoMsg>(
        PAVO_CMD_SUB_PTZ_SIT_INFO,
        [](SubPtzSitInfoMsg& r) {
            strcpy(r.szCameraId, "1000001$1$0$1");
            r.nSubFlag = 1;
        },
        a));
    ASSERT_EQ(0, a.result);
    Seen note;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_SUB_PTZ_SIT_INFO, PAVO_KIND_NOTIFY, note, 10000, from));
    EXPECT_EQ(0, static_cast<SubPtzSitInfoMsg*>(note.record.get())->nSubResult);
}

TEST_F(DmsSimTest, RequestsWithoutAnswerReachTheServer)
{
    const struct {
        const char* what;
        int cmd;
        std::function<void(PavoCBMessage*)> fill;
        const char* recorded;
    } cases[] = {
        {"PTZ state", PAVO_CMD_PTZ_STATUS_QUERY,
         [](PavoCBMessage* r) { strcpy(dynamic_cast<PtzStatusQueryMsg*>(r)->szDeviceId, "1000001"); },
         "cuOption QueryDevPTZStatusInfo DevId=1000001"},
        {"master-slave track", PAVO_CMD_INTELLIGENT_MASTER_SLAVE_TRACK,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<IntelligentMasterSlaveTrackMsg*>(r);
             ASSERT_NE(m, nullptr);
             strcpy(m->cameraId, "1000001$1$0$1");
             m->object = 5;
         },
         "cuOption MasterSlaveManualTrack ChannelNo=0 DevId=1000001 DwObject=5"},
        {"fixed-point track", PAVO_CMD_INTELLIGENT_FIXED_POINT_TRACK,
         [](PavoCBMessage* r) {
             auto* m = dynamic_cast<IntelligentFixedPointTrackMsg*>(r);
             ASSERT_NE(m, nullptr);
             strcpy(m->cameraId, "1000002$1$0$1");
             m->pointX = 30;
             m->pointY = 40;
         },
         "cuOption MasterSlavePointTrack ChannelNo=0 DevId=1000002 PointX=30 PointY=40"},
    };
    for (const auto& c : cases) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        c.fill(msg->GetInnerMsg());
        ASSERT_EQ(0, msg->SendTo(replies.get(), mgr, false)) << c.what;
        EXPECT_TRUE(LastRecorded(c.recorded)) << c.what << ": " << sim.Command("ptz");
    }
    // The cluster state, one of the options the PTZ side needs, is answered.
    Seen a;
    ASSERT_TRUE(Ask<QueryDeviceClusterStatusMsg>(
        PAVO_CMD_QUERY_DEVICE_CLUSTER_STATUS, [](QueryDeviceClusterStatusMsg& r) { strcpy(r.szDeviceId, "1000002"); },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_EQ(1, static_cast<QueryDeviceClusterStatusMsg*>(a.record.get())->nState);
    EXPECT_TRUE(LastRecorded("cuOption QueryClusterState DevId=1000002"));
}

TEST_F(DmsSimTest, EachDeviceGoesToItsOwnServer)
{
    Seen a;
    ASSERT_TRUE(Ask<DeviceRebootMsg>(
        PAVO_CMD_DEVICE_REBOOT,
        [](DeviceRebootMsg& r) {
            strcpy(r.szDeviceId, "1000002");
            strcpy(r.szExtText, "SN-2");
        },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("dms-02", static_cast<DeviceRebootMsg*>(a.record.get())->szServerId);
    EXPECT_TRUE(LastRecorded("cuOption DeviceReboot DevId=1000002 SN=SN-2"));
    ASSERT_TRUE(Ask<ClearDevAlarmMsg>(
        PAVO_CMD_CLEAR_DEV_ALARM,
        [](ClearDevAlarmMsg& r) {
            strcpy(r.deviceId, "1000001");
            r.alarmDeviceId = "1000001";
            r.channel = 1;
            r.alarmType = 3;
        },
        a));
    EXPECT_EQ(0, a.result);
    EXPECT_STREQ("dms-01", static_cast<ClearDevAlarmMsg*>(a.record.get())->serverId);
    EXPECT_TRUE(LastRecorded("cuOption ClearAlarm AlarmType=3 Channel=1 DevId=1000001"));
    // A device no server holds: 19.
    ASSERT_TRUE(Ask<DeviceRebootMsg>(
        PAVO_CMD_DEVICE_REBOOT, [](DeviceRebootMsg& r) { strcpy(r.szDeviceId, "9999999"); }, a));
    EXPECT_EQ(PAVO_RET_DMSSESSION_NOT_FOUND, a.result);
}

TEST_F(DmsSimTest, ARemoteSnapshotIsStoredWhenTheServerPushesIt)
{
    char dirTemplate[] = "/tmp/dmssnapXXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dirTemplate));
    const std::string folder = std::string(dirTemplate) + "/";
    PavoModule* extra = entity->GetServerModule(PAVO_MDL_EXTRA);
    ASSERT_NE(nullptr, extra);
    size_t from = CallbackCount();
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_REMOTE_DEVICE_SNAP);
    auto* r = dynamic_cast<RemoteDeviceSnapMsg*>(msg->GetInnerMsg());
    r->nSequence = entity->GetSequence();
    r->channelId = "1000001$1$0$2";
    qbx::DStr::strcpy_x(r->deviceId, sizeof r->deviceId, "1000001$1$0$2");
    r->pictureFolder = folder.c_str();
    ASSERT_EQ(0, msg->SendTo(replies.get(), extra, false));
    Seen note;
    ASSERT_TRUE(WaitCallback(PAVO_CMD_DEVICE_SNAP_NOTIFY, PAVO_KIND_NOTIFY, note, 10000, from));
    auto* stored = static_cast<DeviceSnapNotifyMsg*>(note.record.get());
    EXPECT_STREQ("1000001", stored->snapDeviceId.c_str());
    EXPECT_EQ(2, stored->channel);
    ASSERT_EQ(0u, std::string(stored->picturePath.c_str()).find(folder)) << stored->picturePath.c_str();
    std::ifstream in(stored->picturePath.c_str(), std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    EXPECT_EQ(std::string("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\xFF\xD9", 13), bytes.str());
    EXPECT_TRUE(LastRecorded("cuSnapPic camera=1000001$2"));
    std::remove(stored->picturePath.c_str());
    rmdir(dirTemplate);
}
