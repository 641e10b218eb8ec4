// The picture server client against the simulator tolva-sim: after the
// central login it logs in to the listed picture server, keeps the session
// alive at a quarter of the granted keep-alive, refreshes the checkpoint
// devices' online state, takes the server's device status reports, and logs
// in again on the reconnect tick after the server went away.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <fstream>
#include <functional>
#include <regex>
#include <thread>
#include <unistd.h>
#include <dirent.h>
#include <algorithm>
#include <iterator>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>

#include "WaitUntil.h"
#include "CmsFixture.h"
#include "ManualTimers.h"
#include "SimProcess.h"
#include "model/DGroupParser.h"
#include "protocol/messages/CFLCUFaceRecognitionAlarm.h"
#include "sdk/Module/PCSClientMdl.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRet.h"

using namespace cmstest;
using namespace Pavo;

namespace {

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

// The same organisation without its checkpoint device.
const char kOrgWithoutCheckpoints[] = R"(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="Roads" modifytime="1735000000" deptype="1" depsort="0" isPlatform="1">
    <Device id="2000002"/>
  </Department>
  <Devices MaxDevID="2000002">
    <Device id="2000002" type="65538" name="Gate IPC" manufacturer="Tolva" model="TI-2231" ip="127.0.0.1" port="37791" user="admin" status="2" unitnum="1" rights="1111111111111111">
      <UnitNodes type="1" index="0" channelnum="1" streamType="1" subType="1">
        <Channel id="2000002$1$0$1" name="Gate" status="2" channelType="1" rights="1111111111111111" cameraType="1"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)";

// The payloads a picture session delivered, with their kinds (0 car
// information, 1 picture chunk, 2 last chunk of a picture).
struct PictureSink {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> pictures;
    std::vector<int> types;
    std::string cameraId;
    int kind = 0;
    int closed = 0;

    static void OnData(int32_t, int32_t kind, const char* cameraId, int32_t type, const unsigned char* data,
                       int32_t length, void* user)
    {
        PictureSink* sink = static_cast<PictureSink*>(user);
        std::lock_guard<std::mutex> l(sink->mutex);
        sink->pictures.emplace_back(reinterpret_cast<const char*>(data), size_t(length));
        sink->types.push_back(type);
        sink->closed += type == 2;
        sink->cameraId = cameraId ? cameraId : "";
        sink->kind = kind;
        sink->cv.notify_all();
    }
    // Until count pictures were closed.
    bool WaitFor(int count, int ms = 10000)
    {
        std::unique_lock<std::mutex> l(mutex);
        return cv.wait_for(l, std::chrono::milliseconds(ms), [&] { return closed >= count; });
    }
};

// Hand-driven timers whose next start, once held, waits until a timer is
// destroyed (2 s at most): a start on the module thread then falls inside the
// module's stop.
class HeldStartTimers : public ManualTimers {
public:
    int StartTimer(qbx::DTimerHandler* handler, int periodMs) override
    {
        {
            std::unique_lock<std::mutex> l(m_holdMutex);
            if (m_hold) {
                m_hold = false;
                m_holding = true;
                m_holdCv.wait_for(l, std::chrono::seconds(2), [&] { return m_destroyed; });
                m_holding = false;
            }
        }
        return ManualTimers::StartTimer(handler, periodMs);
    }
    void DestroyTimer(int id) override
    {
        ManualTimers::DestroyTimer(id);
        std::lock_guard<std::mutex> l(m_holdMutex);
        m_destroyed = true;
        m_holdCv.notify_all();
    }
    void HoldNextStart()
    {
        std::lock_guard<std::mutex> l(m_holdMutex);
        m_hold = true;
        m_destroyed = false;
    }
    // Whether a start waits now.
    bool Holding()
    {
        std::lock_guard<std::mutex> l(m_holdMutex);
        return m_holding;
    }

private:
    std::mutex m_holdMutex;
    std::condition_variable m_holdCv;
    bool m_hold = false;
    bool m_holding = false;
    bool m_destroyed = false;
};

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
        orgPath = testing::TempDir() + "pcs-org-" + std::to_string(getpid()) + ".xml";
        std::ofstream(orgPath) << Org();
        loginIp = ListenAddress();
        ASSERT_NO_FATAL_FAILURE(StartSimAndLogin(sim, {"--org", orgPath, "--listen", loginIp}));
        LoadOrganisation();
        ASSERT_TRUE(WaitUntil([&] { return pcs->IsLoggedIn(); }));
    }
    void TearDown() override
    {
        CmsFixture::TearDown();
        sim.Kill();
        std::remove(orgPath.c_str());
    }
    virtual const char* Org() const { return kOrg; }
    // Where the simulated central server and its side servers listen.
    virtual const char* ListenAddress() const { return "127.0.0.1"; }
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
    int Refresh(bool toSelf = false, int ms = 10000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_GET_GROUP);
        PavoCBMessage* record = msg->GetInnerMsg();
        record->nKind = PAVO_KIND_REQUEST;
        record->nSequence = entity->GetSequence();
        if (toSelf)
            return msg->SendTo(pcs, pcs, false) == 0 ? -1 : -998;
        size_t from = replies->Size();
        Seen answer;
        if (msg->SendTo(replies.get(), pcs, false) != 0 || !replies->WaitForRecord(record, answer, ms, from))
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

    // Sends the request record to the module and waits for its answer; the
    // answer's result (-999: none came).
    int Ask(qbx::DRef<PavoMessage> msg, int ms = 10000)
    {
        PavoCBMessage* record = msg->GetInnerMsg();
        record->nKind = PAVO_KIND_REQUEST;
        record->nSequence = entity->GetSequence();
        size_t from = replies->Size();
        Seen answer;
        if (msg->SendTo(replies.get(), pcs, false) != 0 || !replies->WaitForRecord(record, answer, ms, from))
            return -999;
        return answer.result;
    }
    qbx::DRef<PavoMessage> StartPictures(PictureSink& sink, const char* camera = "2000001$1$0$1")
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_START_PIC_MONITOR_EX);
        StartPicMonitorExMsg* start = dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg());
        qbx::DStr::strcpy_x(start->szCameraId, sizeof start->szCameraId, camera);
        start->pDataCallback = &PictureSink::OnData;
        start->pUserParam = &sink;
        start->nPicMode = 1;
        return msg;
    }
    int StopPictures(int sessionId)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_STOP_PIC_MONITOR_EX);
        dynamic_cast<StopPicMonitorExMsg*>(msg->GetInnerMsg())->nSessionId = sessionId;
        return Ask(msg);
    }
    std::string PeerText(const std::string& counter)
    {
        std::string line = sim.Command("peer pcs-01 status");
        std::smatch m;
        if (!std::regex_search(line, m, std::regex(" " + counter + "=([^ ]*)")))
            return "?";
        return m[1];
    }

    SimProcess sim;
    HeldStartTimers timers;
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
    ASSERT_TRUE(
        WaitUntil([&] { return DeviceStatus("2000001") == 1 && CheckpointChannelStatus("2000001$1$0$1") == 1; }));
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

// The simulated servers listen at another loopback address than 127.0.0.1,
// where the server list still names the picture server.
class PcsAtAnotherAddressTest : public PcsSimTest {
protected:
    const char* ListenAddress() const override { return "127.0.0.2"; }
};

// Listed at "127.0.0.1", the picture server is reached at the central server's
// address (nothing listens at 127.0.0.1 itself): the module logs in there.
TEST_F(PcsAtAnotherAddressTest, APictureServerListedAtTheLoopbackIsReachedAtTheCentralServersAddress)
{
    EXPECT_TRUE(pcs->IsLoggedIn());
    EXPECT_EQ(1, Peer("logins"));
    EXPECT_EQ(0, Refresh());
}

class PcsWithoutCheckpointsTest : public PcsSimTest {
protected:
    const char* Org() const override { return kOrgWithoutCheckpoints; }
};

// Without checkpoint devices a refresh sends no status list and is left unanswered.
TEST_F(PcsWithoutCheckpointsTest, ARefreshSendsNoStatusList)
{
    const int lists = Peer("status-lists");
    ASSERT_GE(lists, 0);
    EXPECT_EQ(-999, Refresh(false, 1000));
    EXPECT_EQ(lists, Peer("status-lists"));
    EXPECT_EQ(2, DeviceStatus("2000002"));
}

TEST_F(PcsSimTest, HeartBeatsAtAQuarterOfTheGrantedKeepAlive)
{
    // The simulated server grants 60 s: a heart-beat every 15 s. Its timer starts
    // after the login state is set, on the module's thread.
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000}; }))
        << timers.Periods().size() << " timers";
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

    // Only the low 8 bits of the reported status count: 257 is 1 (online),
    // 256 is 0 (offline).
    struct Case {
        const char* status;
        int heard;
    } cases[] = {{"257", 1}, {"256", 2}, {"4294967041", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        size_t at = CallbackCount();
        EXPECT_EQ("ok device-status sent=1", sim.Command(std::string("peer pcs-01 device-status 2000001 ") + c.status));
        Seen next;
        ASSERT_TRUE(WaitCallback(PAVO_CMD_DEV_STATUS_NOTIFY, PAVO_KIND_NOTIFY, next, 10000, at));
        EXPECT_EQ(c.heard, dynamic_cast<DevStatusNotifyMsg*>(next.record.get())->nStatus);
        EXPECT_EQ(c.heard, DeviceStatus("2000001"));
    }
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

// The server goes away as the entity is released: the reconnect timer that
// the close notice starts on the module thread does not outlive the module.
TEST_F(PcsSimTest, AServerLostAsTheEntityIsReleasedLeavesNoTimer)
{
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods() == std::vector<int>{15000}; }));
    timers.HoldNextStart();
    sim.Command("peer pcs-01 stop");
    ASSERT_TRUE(WaitUntil([&] { return timers.Holding(); }));
    CmsFixture::TearDown();
    entity = nullptr;
    EXPECT_EQ(std::vector<int>{}, timers.Periods());
}

TEST_F(PcsSimTest, PicturesAreFetchedFromThePictureServerOverRtp)
{
    // The checkpoint channel must be online for a picture request.
    ASSERT_EQ(0, Refresh());
    PictureSink sink;
    qbx::DRef<PavoMessage> msg = StartPictures(sink);
    ASSERT_EQ(0, Ask(msg));
    StartPicMonitorExMsg* start = dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg());
    // The session id is the request's sequence; the server's handle is kept.
    EXPECT_EQ(start->nSequence, start->nSessionId);
    EXPECT_EQ(1, start->nSessionForCMS);
    EXPECT_EQ(1u, pcs->PictureSessionCount());
    ASSERT_TRUE(sink.WaitFor(3));
    {
        std::lock_guard<std::mutex> l(sink.mutex);
        // One car record, then three JPEG pictures in chunks.
        ASSERT_FALSE(sink.pictures.empty());
        EXPECT_EQ(1128u, sink.pictures[0].size());
        EXPECT_EQ(0, sink.types[0]);
        std::vector<std::string> jpegs(1);
        for (size_t i = 1; i < sink.pictures.size(); ++i) {
            ASSERT_TRUE(sink.types[i] == 1 || sink.types[i] == 2) << i;
            jpegs.back() += sink.pictures[i];
            if (sink.types[i] == 2)
                jpegs.emplace_back();
        }
        ASSERT_EQ(4u, jpegs.size());
        EXPECT_TRUE(jpegs.back().empty());
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(0, jpegs[i].compare(0, 2, "\xFF\xD8")) << i;
            EXPECT_EQ(0, jpegs[i].compare(jpegs[i].size() - 2, 2, "\xFF\xD9")) << i;
        }
        EXPECT_EQ("2000001$1$0$1", sink.cameraId);
        EXPECT_EQ(4, sink.kind);
    }
    EXPECT_EQ(1, Peer("picture-starts"));
    // Stopping answers at once and ends the server's stream with its handle.
    ASSERT_EQ(0, StopPictures(start->nSessionId));
    EXPECT_EQ(0u, pcs->PictureSessionCount());
    ASSERT_TRUE(WaitUntil([&] { return Peer("picture-stops") == 1 && Peer("pictures") == 0; }));
}

TEST_F(PcsSimTest, APictureStreamThatEndsIsReportedWithItsSession)
{
    ASSERT_EQ(0, Refresh());
    PicRtpCloseMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    PictureSink sink;
    qbx::DRef<PavoMessage> msg = StartPictures(sink);
    ASSERT_EQ(0, Ask(msg));
    ASSERT_TRUE(sink.WaitFor(3));
    size_t from = CallbackCount();
    // The server goes away with its streams.
    sim.Command("peer pcs-01 stop");
    Seen keep;
    PicRtpCloseMsg* closed = Note<PicRtpCloseMsg>(PAVO_CMD_PIC_RTP_CLOSE, from, keep, 10000);
    ASSERT_NE(nullptr, closed);
    EXPECT_EQ(dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg())->nSessionId, closed->nSessionId);
    // The session stays until its owner stops it.
    EXPECT_EQ(1u, pcs->PictureSessionCount());
    EXPECT_EQ(0, StopPictures(closed->nSessionId));
    EXPECT_EQ(0u, pcs->PictureSessionCount());
}

namespace {

// The threads of this process.
int ProcessThreads()
{
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (dirent* e = readdir(d))
            n += e->d_name[0] != '.';
        closedir(d);
    }
    return n;
}

// The JPEG pictures a sink got (the chunks after the car records, joined at each last chunk).
std::vector<std::string> Jpegs(PictureSink& sink)
{
    std::lock_guard<std::mutex> l(sink.mutex);
    std::vector<std::string> jpegs(1);
    for (size_t i = 0; i < sink.pictures.size(); ++i) {
        if (sink.types[i] == 0)
            continue;
        jpegs.back() += sink.pictures[i];
        if (sink.types[i] == 2)
            jpegs.emplace_back();
    }
    jpegs.pop_back();
    return jpegs;
}

bool WholeJpeg(const std::string& p)
{
    return p.size() > 4 && p.compare(0, 2, "\xFF\xD8") == 0 && p.compare(p.size() - 2, 2, "\xFF\xD9") == 0;
}

} // namespace

TEST_F(PcsSimTest, PictureSessionsShareOneReceiveThread)
{
    ASSERT_EQ(0, Refresh());
    const int kSessions = 5;
    PictureSink sinks[kSessions];
    std::vector<int> ids;
    // The first stream runs before the threads are counted.
    auto start = [&](int i) {
        qbx::DRef<PavoMessage> msg = StartPictures(sinks[i]);
        ASSERT_EQ(0, Ask(msg));
        ids.push_back(dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg())->nSessionId);
        ASSERT_TRUE(sinks[i].WaitFor(3)) << i;
    };
    ASSERT_NO_FATAL_FAILURE(start(0));
    const int threads = ProcessThreads();
    for (int i = 1; i < kSessions; ++i)
        ASSERT_NO_FATAL_FAILURE(start(i));
    EXPECT_EQ(kSessions, int(pcs->PictureSessionCount()));
    ASSERT_EQ("ok car-burst sessions=5", sim.Command("peer pcs-01 car-burst 2"));
    for (int i = 0; i < kSessions; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(sinks[i].WaitFor(9));
        std::vector<std::string> jpegs = Jpegs(sinks[i]);
        ASSERT_EQ(9u, jpegs.size());
        for (const std::string& j : jpegs)
            EXPECT_TRUE(WholeJpeg(j));
    }
    // No thread came with the four later streams.
    EXPECT_EQ(threads, ProcessThreads());
    for (int id : ids)
        EXPECT_EQ(0, StopPictures(id));
    EXPECT_EQ(0u, pcs->PictureSessionCount());
    ASSERT_TRUE(WaitUntil([&] { return Peer("picture-stops") == kSessions && Peer("pictures") == 0; }));
}

TEST_F(PcsSimTest, ASessionStoppedWhilePicturesArriveGoesAndTheOthersGoOn)
{
    ASSERT_EQ(0, Refresh());
    PictureSink steady;
    qbx::DRef<PavoMessage> keep = StartPictures(steady);
    ASSERT_EQ(0, Ask(keep));
    ASSERT_TRUE(steady.WaitFor(3));
    // A set every millisecond to every stream, each picture in 64-byte frames.
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 3 64 0").compare(0, 2, "ok"));
    ASSERT_EQ(0, sim.Command("peer pcs-01 car-timer 1").compare(0, 2, "ok"));
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        PictureSink sink;
        qbx::DRef<PavoMessage> msg = StartPictures(sink);
        ASSERT_EQ(0, Ask(msg));
        ASSERT_TRUE(sink.WaitFor(6));
        ASSERT_EQ(0, StopPictures(dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg())->nSessionId));
        size_t got;
        {
            std::lock_guard<std::mutex> l(sink.mutex);
            got = sink.pictures.size();
        }
        EXPECT_EQ(1u, pcs->PictureSessionCount());
        // Nothing reaches a stopped session's callback (the sink goes with this round).
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        std::lock_guard<std::mutex> l(sink.mutex);
        EXPECT_EQ(got, sink.pictures.size());
    }
    sim.Command("peer pcs-01 car-timer 0");
    // The stream that stayed on still delivers whole pictures.
    int closed;
    {
        std::lock_guard<std::mutex> l(steady.mutex);
        closed = steady.closed;
    }
    ASSERT_TRUE(WaitUntil([&] { return Peer("pictures") == 1; }));
    ASSERT_EQ("ok car-burst sessions=1", sim.Command("peer pcs-01 car-burst 1"));
    ASSERT_TRUE(steady.WaitFor(closed + 3));
    for (const std::string& j : Jpegs(steady))
        ASSERT_TRUE(WholeJpeg(j));
    EXPECT_EQ(0, StopPictures(dynamic_cast<StartPicMonitorExMsg*>(keep->GetInnerMsg())->nSessionId));
    ASSERT_TRUE(WaitUntil([&] { return Peer("picture-stops") == 13 && Peer("pictures") == 0; }));
}

TEST_F(PcsSimTest, FramesOfTheLargestLengthAreDroppedAndTheStreamGoesOn)
{
    ASSERT_EQ(0, Refresh());
    PictureSink sink;
    qbx::DRef<PavoMessage> msg = StartPictures(sink);
    ASSERT_EQ(0, Ask(msg));
    ASSERT_TRUE(sink.WaitFor(3));
    struct Case {
        const char* pictures; // car-pictures COUNT CHUNK BYTES
        size_t frame;         // the picture frames' length
        bool delivered;
    } cases[] = {
        // A frame of 5120 bytes, as much as a packet holds.
        {"1 5100 5100", 5120, true},
        // The frame length's largest value is more than a packet holds.
        {"1 65515 65515", 65535, false},
        {"2 65515 131030", 65535, false},
        {"1 5101 5101", 5121, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pictures);
        size_t from;
        {
            std::lock_guard<std::mutex> l(sink.mutex);
            from = sink.pictures.size();
        }
        ASSERT_EQ(0, sim.Command(std::string("peer pcs-01 car-pictures ") + c.pictures).compare(0, 2, "ok"));
        sim.Command("peer pcs-01 car-burst 1");
        // A set of plain pictures follows: the connection still reads whole frames.
        ASSERT_EQ(0, sim.Command("peer pcs-01 car-pictures 1 256 0").compare(0, 2, "ok"));
        sim.Command("peer pcs-01 car-burst 1");
        ASSERT_TRUE(WaitUntil([&] {
            std::lock_guard<std::mutex> l(sink.mutex);
            return sink.types.size() >= from + 2 && sink.types.back() == 2 &&
                   std::count(sink.types.begin() + long(from), sink.types.end(), 0) == 2;
        }));
        std::lock_guard<std::mutex> l(sink.mutex);
        std::vector<std::string> got(sink.pictures.begin() + long(from), sink.pictures.end());
        std::vector<int> types(sink.types.begin() + long(from), sink.types.end());
        ASSERT_EQ(0, types[0]);
        EXPECT_EQ(1128u, got[0].size());
        size_t second = size_t(std::find(types.begin() + 1, types.end(), 0) - types.begin());
        if (c.delivered) {
            ASSERT_EQ(2u, second);
            EXPECT_EQ(2, types[1]);
            EXPECT_EQ(c.frame - 20, got[1].size());
            EXPECT_EQ(0, got[1].compare(0, 2, "\xFF\xD8"));
        } else {
            EXPECT_EQ(1u, second);
        }
        // The plain set after it: a car record and one whole picture.
        std::string last;
        for (size_t i = second + 1; i < got.size(); ++i)
            last += got[i];
        EXPECT_TRUE(WholeJpeg(last));
    }
    EXPECT_EQ(1u, pcs->PictureSessionCount());
    EXPECT_EQ(0, StopPictures(dynamic_cast<StartPicMonitorExMsg*>(msg->GetInnerMsg())->nSessionId));
}

TEST_F(PcsSimTest, APictureRequestOfAnUnknownOrOfflineChannelIsRefusedBeforeSending)
{
    ASSERT_EQ(0, Refresh());
    ASSERT_EQ(0, entity->GetGroupParser(2)->SetDeviceStatus("2000001", 2));
    PictureSink sink;
    // The device-online check refuses.
    EXPECT_EQ(PAVO_RET_DEVICE_OFFLINE, Ask(StartPictures(sink)));
    EXPECT_EQ(PAVO_RET_UNKNOW_CHANNEL, Ask(StartPictures(sink, "9999999$1$0$1")));
    EXPECT_EQ(0u, pcs->PictureSessionCount());
    EXPECT_EQ(0, Peer("picture-starts"));
}

TEST_F(PcsSimTest, APictureRequestThatCannotBeSentKeepsNoSession)
{
    ASSERT_EQ(0, Refresh());
    sim.Command("peer pcs-01 stop");
    ASSERT_TRUE(WaitUntil([&] { return !pcs->IsLoggedIn(); }));
    PictureSink sink;
    int result = Ask(StartPictures(sink));
    EXPECT_NE(0, result);
    EXPECT_NE(-999, result);
    EXPECT_EQ(0u, pcs->PictureSessionCount());
}

TEST_F(PcsSimTest, AStartAnswerAfterTheSessionWasStoppedAnswersAlreadyCanceled)
{
    ASSERT_EQ(0, Refresh());
    sim.Command("peer pcs-01 picture-hold");
    PictureSink sink;
    qbx::DRef<PavoMessage> msg = StartPictures(sink);
    PavoCBMessage* record = msg->GetInnerMsg();
    record->nKind = PAVO_KIND_REQUEST;
    record->nSequence = entity->GetSequence();
    size_t from = replies->Size();
    ASSERT_EQ(0, msg->SendTo(replies.get(), pcs, false));
    ASSERT_TRUE(WaitUntil([&] { return Peer("picture-starts") == 1; }));
    ASSERT_EQ(0, StopPictures(record->nSequence));
    // The server never handed out a stream for the stop: its refusal is consumed.
    ASSERT_TRUE(WaitUntil([&] { return sim.Command("peer pcs-01 picture-release") == "ok picture-release sent=1"; }));
    Seen answer;
    ASSERT_TRUE(replies->WaitForRecord(record, answer, 10000, from));
    EXPECT_EQ(PAVO_RET_ALREADY_CANCELED, answer.result);
    EXPECT_EQ(0u, pcs->PictureSessionCount());
    std::lock_guard<std::mutex> l(sink.mutex);
    EXPECT_TRUE(sink.pictures.empty());
}

TEST_F(PcsSimTest, RefusedRequestsMapTheServerStatus)
{
    ASSERT_EQ(0, Refresh());
    struct Case {
        int status;
        int picture; // cuStartCarInfo: always 1006000 + status
        int winding; // the general mapping
    } cases[] = {{404, 1006404, 1006404},
                 {406, 1006406, 1006406},
                 {715, 1006715, 1006715},
                 {500, 1006500, PAVO_RET_PCS_RET_ERROR},
                 {401, 1006401, PAVO_RET_PCS_RET_ERROR}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        sim.Command("peer pcs-01 picture-status " + std::to_string(c.status));
        PictureSink sink;
        EXPECT_EQ(c.picture, Ask(StartPictures(sink)));
        EXPECT_EQ(0u, pcs->PictureSessionCount());
        EXPECT_EQ(c.winding, Ask(PavoMessage::Create(PAVO_CMD_QUERY_ALL_WINDING)));
    }
}

TEST_F(PcsSimTest, ParkingStatusWindingsAndSubscriptionsAreAnswered)
{
    qbx::DRef<PavoMessage> parking = PavoMessage::Create(PAVO_CMD_PARKING_STATUS_QUERY);
    ParkingStatusQueryMsg* q = dynamic_cast<ParkingStatusQueryMsg*>(parking->GetInnerMsg());
    qbx::DStr::strcpy_x(q->szDevId, sizeof q->szDevId, "2000001");
    ASSERT_EQ(0, Ask(parking));
    EXPECT_EQ("ParkingStatusRequest:2000001", PeerText("options"));
    ASSERT_EQ(2, q->nParkingCount);
    ASSERT_EQ(2u, q->pParkingStatus.size());
    EXPECT_STREQ("2000001", q->szDevId);
    EXPECT_STREQ("1", q->pParkingStatus[0].szChnlId);
    EXPECT_STREQ("A12345", q->pParkingStatus[0].szPlateNumber);
    EXPECT_EQ(1, q->pParkingStatus[0].nParkingStatus);
    EXPECT_EQ(1800, q->pParkingStatus[0].nParkTime);
    EXPECT_STREQ("http://127.0.0.1/parking/1.jpg", q->pParkingStatus[0].szCarImgUrl);
    // Keys the server left out stay 0.
    EXPECT_STREQ("", q->pParkingStatus[1].szPlateNumber);
    EXPECT_EQ(0, q->pParkingStatus[1].nParkTime);

    qbx::DRef<PavoMessage> windings = PavoMessage::Create(PAVO_CMD_QUERY_ALL_WINDING);
    ASSERT_EQ(0, Ask(windings));
    QueryAllWindingMsg* w = dynamic_cast<QueryAllWindingMsg*>(windings->GetInnerMsg());
    ASSERT_EQ(2, w->nWindingCount);
    EXPECT_STREQ("2000001$1$0$1", w->pWindings[1].szChnlId);
    EXPECT_EQ(2, w->pWindings[1].nDriveWayId);
    EXPECT_EQ(12, w->pWindings[1].nWindingId);
    EXPECT_STREQ("2026-12-29 08:05:00", w->pWindings[1].szAlarmTime);
    EXPECT_EQ(1, w->pWindings[0].nStatus);

    qbx::DRef<PavoMessage> flow = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_TRAFFIC_FLOW);
    dynamic_cast<SubscribeTrafficFlowMsg*>(flow->GetInnerMsg())->nSubscribe = 1;
    EXPECT_EQ(0, Ask(flow));
    qbx::DRef<PavoMessage> speed = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_AREA_SPEED_DETECT);
    dynamic_cast<SubscribeAreaSpeedDetectMsg*>(speed->GetInnerMsg())->nSubscribe = 5;
    EXPECT_EQ(0, Ask(speed));
    EXPECT_EQ("1:0,5:0", PeerText("subscriptions"));
}

TEST_F(PcsSimTest, SubscriptionsAreRenewedAfterALostServerLogsInAgain)
{
    qbx::DRef<PavoMessage> flow = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_TRAFFIC_FLOW);
    dynamic_cast<SubscribeTrafficFlowMsg*>(flow->GetInnerMsg())->nSubscribe = 1;
    ASSERT_EQ(0, Ask(flow));
    qbx::DRef<PavoMessage> speed = PavoMessage::Create(PAVO_CMD_SUBSCRIBE_AREA_SPEED_DETECT);
    dynamic_cast<SubscribeAreaSpeedDetectMsg*>(speed->GetInnerMsg())->nSubscribe = 2;
    ASSERT_EQ(0, Ask(speed));
    ASSERT_EQ("1:0,2:0", PeerText("subscriptions"));
    sim.Command("peer pcs-01 stop");
    ASSERT_TRUE(WaitUntil([&] { return !pcs->IsLoggedIn(); }));
    ASSERT_EQ(0, sim.Command("peer pcs-01 start").compare(0, 2, "ok"));
    ASSERT_TRUE(WaitUntil([&] { return timers.Periods().size() == 2; }));
    timers.Advance(60000);
    ASSERT_TRUE(WaitUntil([&] { return PeerText("subscriptions") == "1:0,2:0,1:0,2:0"; }));
}

TEST_F(PcsSimTest, CheckpointAlarmsCarryTheCheckpointChannelAndTheAlarmType)
{
    PicDpAlarmMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    struct Case {
        int code;
        int alarmType;
    } cases[] = {{56, 327}, {66, 0}, {90, 0}, {21, 562}, {72, 708}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        size_t from = CallbackCount();
        EXPECT_EQ("ok dp-alarm sent=1", sim.Command("peer pcs-01 dp-alarm 2000001 0 " + std::to_string(c.code)));
        Seen keep;
        PicDpAlarmMsg* r = Note<PicDpAlarmMsg>(PAVO_CMD_PIC_DP_ALARM, from, keep);
        ASSERT_NE(nullptr, r);
        ASSERT_TRUE(r->alarm);
        EXPECT_EQ(c.alarmType, r->alarm->nAlarmType);
        EXPECT_STREQ("2000001$1$0$1", r->alarm->szChannelId);
        EXPECT_STREQ("2000001", r->alarm->szDeviceId);
        EXPECT_STREQ("/pictures/checkpoint/0001.jpg", r->alarm->szImgPath[0]);
        EXPECT_EQ(62, r->alarm->nCarSpeed);
        EXPECT_EQ(9000, r->alarm->nPicPort);
    }
}

TEST_F(PcsSimTest, WantedAlarmsTakeAShortNumberInParentheses)
{
    PicWantedAlarmMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    struct Case {
        const char* message;
        int number;
    } cases[] = {{"watch list hit (12)", 12}, {"watch list hit (123456789)", 0}, {"no number", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        size_t from = CallbackCount();
        EXPECT_EQ("ok wanted-alarm sent=1",
                  sim.Command(std::string("peer pcs-01 wanted-alarm 2000001 0 ") + c.message));
        Seen keep;
        PicWantedAlarmMsg* r = Note<PicWantedAlarmMsg>(PAVO_CMD_PIC_WANTED_ALARM, from, keep);
        ASSERT_NE(nullptr, r);
        ASSERT_TRUE(r->alarm);
        EXPECT_EQ(c.number, r->alarm->messageNumber);
        EXPECT_STREQ("2000001$1$0$1", r->alarm->channelId);
        EXPECT_STREQ("B67890", r->alarm->carNum);
    }
}

TEST_F(PcsSimTest, ParkingNotificationsNameTheEncoderChannelAtTheGivenIndex)
{
    ParkingStatusNotifyMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    struct Case {
        const char* device;
        const char* chnlNo;
        const char* channel;
    } cases[] = {{"2000002", "0", "0"},
                 {"2000002", "1", "2000002$1$0$1"},
                 {"2000002", "3", "3"},
                 {"2000002", "x", "x"},
                 {"2000001", "1", "1"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chnlNo);
        size_t from = CallbackCount();
        EXPECT_EQ("ok parking-notify sent=1",
                  sim.Command(std::string("peer pcs-01 parking-notify ") + c.device + " " + c.chnlNo + " A12345"));
        Seen keep;
        ParkingStatusNotifyMsg* r = Note<ParkingStatusNotifyMsg>(PAVO_CMD_PARKING_STATUS_NOTIFY, from, keep);
        ASSERT_NE(nullptr, r);
        ASSERT_EQ(1, r->nCount);
        ASSERT_EQ(1u, r->pParkingItems.size());
        EXPECT_STREQ(c.channel, r->pParkingItems[0].szChnlId);
        EXPECT_STREQ("A12345", r->pParkingItems[0].szPlateNumber);
        EXPECT_EQ(600, r->pParkingItems[0].nParkTime);
        EXPECT_STREQ(c.device, r->szDevId);
    }
}

TEST_F(PcsSimTest, OptionNotificationsByName)
{
    ParkingStatusNotifyMsg parking;
    ASSERT_GT(ListenToCategoryOf(parking), 0);
    BayCarInfoNotifyMsg car;
    ASSERT_GT(ListenToCategoryOf(car), 0);
    PicAbnormalNotifyMsg abnormal;
    ASSERT_GT(ListenToCategoryOf(abnormal), 0);
    size_t from = CallbackCount();
    // Without "nCount" only the parking notification is pushed (empty); other
    // names and near names are ignored.
    for (const char* line : {"BayCarInfo strPlateNumber=X1", "omPicReceiveAbnorm strChnId=X2", "bayCarInfo nCount=1",
                             "Unknown nCount=1", "ParkingStatusNotify strDevId=2000002"})
        EXPECT_EQ("ok option-notify sent=1", sim.Command(std::string("peer pcs-01 option-notify ") + line));
    Seen keep;
    ParkingStatusNotifyMsg* p = Note<ParkingStatusNotifyMsg>(PAVO_CMD_PARKING_STATUS_NOTIFY, from, keep);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ(0, p->nCount);
    EXPECT_TRUE(p->pParkingItems.empty());
    ASSERT_TRUE(FlushCallbacks());
    EXPECT_EQ(nullptr, Note<BayCarInfoNotifyMsg>(PAVO_CMD_BAY_CAR_INFO_NOTIFY, from, keep, 0));
    EXPECT_EQ(nullptr, Note<PicAbnormalNotifyMsg>(PAVO_CMD_PIC_ABNORMAL_NOTIFY, from, keep, 0));

    from = CallbackCount();
    EXPECT_EQ("ok option-notify sent=1",
              sim.Command("peer pcs-01 option-notify BayCarInfo nCount=1 strChnlNo=2000001$1$0$1 strPlateNumber=A12345 "
                          "nCarColor=4 nCapTime=1767000000123 strOwnerName=Lee strCarImgUrl2=http://127.0.0.1/c.jpg "
                          "strPTSIP=127.0.0.1 nPicPortY=9100 nCarDirect=x"));
    BayCarInfoNotifyMsg* c = Note<BayCarInfoNotifyMsg>(PAVO_CMD_BAY_CAR_INFO_NOTIFY, from, keep);
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ("2000001$1$0$1", c->strChnlNo);
    EXPECT_STREQ("A12345", c->strPlateNumber);
    EXPECT_EQ(4, c->nCarColor);
    EXPECT_EQ(1767000000123LL, c->nCapTime);
    EXPECT_STREQ("Lee", c->strOwnerName);
    EXPECT_STREQ("http://127.0.0.1/c.jpg", c->strCarImgUrl2);
    EXPECT_STREQ("127.0.0.1", c->strPTSIP);
    EXPECT_EQ(9100, c->nPicPortY);
    // A number that is not whole reads 0.
    EXPECT_EQ(0, c->nCarDirect);

    from = CallbackCount();
    EXPECT_EQ("ok option-notify sent=1",
              sim.Command("peer pcs-01 option-notify omPicReceiveAbnorm nCount=4 strChnId=2000001$1$0$1 "
                          "nAlarmInteval=60 strReportDate=2026-12-29 nStat=2"));
    PicAbnormalNotifyMsg* a = Note<PicAbnormalNotifyMsg>(PAVO_CMD_PIC_ABNORMAL_NOTIFY, from, keep);
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("2000001$1$0$1", a->szChnId);
    EXPECT_EQ(4, a->nCount);
    EXPECT_EQ(60, a->nAlarmInteval);
    EXPECT_STREQ("2026-12-29", a->szReportDate);
    EXPECT_EQ(2, a->nStat);
}

// The answer to "GET target" from a loopback HTTP server, whole.
std::string HttpGet(int port, const std::string& target)
{
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(uint16_t(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (fd >= 0 && connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        const std::string request = "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n";
        if (write(fd, request.data(), request.size()) == ssize_t(request.size())) {
            char buf[4096];
            for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;)
                answer.append(buf, size_t(n));
        }
    }
    if (fd >= 0)
        close(fd);
    return answer;
}

TEST_F(PcsSimTest, EntranceCarNoticeNamesItsOwnerAndAPictureTheSimulatorServes)
{
    BayCarInfoNotifyMsg car;
    ASSERT_GT(ListenToCategoryOf(car), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok entrance-car sent=1",
              sim.Command("peer pcs-01 entrance-car 1000018$1$0$1 A12345 Lee 13800000000 2 2"));
    Seen keep;
    BayCarInfoNotifyMsg* c = Note<BayCarInfoNotifyMsg>(PAVO_CMD_BAY_CAR_INFO_NOTIFY, from, keep);
    ASSERT_NE(nullptr, c);
    EXPECT_STREQ("1000018$1$0$1", c->strChnlNo);
    EXPECT_STREQ("A12345", c->strPlateNumber);
    EXPECT_STREQ("Lee", c->strOwnerName);
    EXPECT_STREQ("13800000000", c->strOwnerTel);
    EXPECT_EQ(2, c->nAlarmType);
    EXPECT_NEAR(double(std::time(nullptr)), double(c->nCapTime), 120);
    EXPECT_STREQ("PTS:/pic/car_blue.jpg", c->strCarImgUrl);
    EXPECT_STREQ("127.0.0.1", c->strPTSIP);
    EXPECT_STREQ("127.0.0.1", c->strPTSIPY);
    ASSERT_GT(c->nPicPort, 0);
    EXPECT_EQ(c->nPicPort, c->nPicPortY);

    // The picture path past its four leading characters, from the address and port of the notice.
    const char* source = getenv("TOLVA_SOURCE_DIR");
    ASSERT_NE(nullptr, source);
    std::ifstream file(std::string(source) + "/simulator/media/car_blue.jpg", std::ios::binary);
    const std::string jpeg((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(jpeg.empty());
    const std::string answer = HttpGet(c->nPicPort, std::string(c->strCarImgUrl + 4));
    EXPECT_EQ(0u, answer.rfind("HTTP/1.1 200 OK\r\n", 0)) << answer.substr(0, 200);
    EXPECT_NE(std::string::npos, answer.find("Content-Type: image/jpeg\r\n"));
    ASSERT_GE(answer.size(), jpeg.size());
    EXPECT_EQ(jpeg, answer.substr(answer.size() - jpeg.size()));
    EXPECT_EQ(0u, HttpGet(c->nPicPort, "/pic/../org.xml").rfind("HTTP/1.1 404", 0));

    for (const char* bad : {"peer pcs-01 entrance-car 1000018$1$0$1 A1 Lee 139 1",
                            "peer pcs-01 entrance-car 1000018$1$0$1 A1 Lee 139 1 3",
                            "peer pcs-01 entrance-car 1000018$1$0$1 A1 Lee 139 x 0"})
        EXPECT_EQ(0u, sim.Command(bad).rfind("error", 0)) << bad;
}

TEST_F(PcsSimTest, PoliceSurveysKeepTheLastElementOfEachIdInIdOrder)
{
    PoliceSurveyMsg probe;
    ASSERT_GT(ListenToCategoryOf(probe), 0);
    size_t from = CallbackCount();
    EXPECT_EQ("ok police-survey sent=1",
              sim.Command("peer pcs-01 police-survey 3 9:C789:3:100:200 7:A123:1:-5:10 7:B456:2:300:400"));
    Seen keep;
    PoliceSurveyMsg* r = Note<PoliceSurveyMsg>(PAVO_CMD_POLICE_SURVEY, from, keep);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(3, r->nOpreateType);
    ASSERT_EQ(2, r->nCount);
    ASSERT_EQ(2u, r->pItems.size());
    EXPECT_STREQ("B456", r->pItems[0].szCarNum);
    EXPECT_EQ(2, r->pItems[0].nCarNumColor);
    EXPECT_EQ(300, r->pItems[0].nSurBeginTime);
    EXPECT_EQ(400, r->pItems[0].nSurEndTime);
    EXPECT_STREQ("C789", r->pItems[1].szCarNum);
}

TEST_F(PcsSimTest, BadNotificationsAreDroppedAndTheSessionGoesOn)
{
    PoliceSurveyMsg survey;
    ASSERT_GT(ListenToCategoryOf(survey), 0);
    PicDpAlarmMsg alarm;
    ASSERT_GT(ListenToCategoryOf(alarm), 0);
    size_t from = CallbackCount();
    // A damaged document, a device without checkpoint channels, an unknown
    // device, a position past the checkpoint list.
    EXPECT_EQ("ok police-survey sent=1", sim.Command("peer pcs-01 police-survey-raw <Survey><PoliceSurvey"));
    EXPECT_EQ("ok police-survey sent=1", sim.Command("peer pcs-01 police-survey-raw not-xml-at-all"));
    EXPECT_EQ("ok dp-alarm sent=1", sim.Command("peer pcs-01 dp-alarm 2000002 0 56"));
    EXPECT_EQ("ok dp-alarm sent=1", sim.Command("peer pcs-01 dp-alarm 7777777 0 56"));
    EXPECT_EQ("ok dp-alarm sent=1", sim.Command("peer pcs-01 dp-alarm 2000001 5 56"));
    EXPECT_EQ("ok dp-alarm sent=1", sim.Command("peer pcs-01 dp-alarm 2000001 0 21"));
    Seen keep;
    PicDpAlarmMsg* r = Note<PicDpAlarmMsg>(PAVO_CMD_PIC_DP_ALARM, from, keep);
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(562, r->alarm->nAlarmType);
    EXPECT_TRUE(FlushCallbacks());
    int dp = 0, surveys = 0;
    for (size_t i = from; i < CallbackCount(); ++i) {
        std::lock_guard<std::mutex> l(cbMutex);
        dp += callbacks[i].cmd == PAVO_CMD_PIC_DP_ALARM;
        surveys += callbacks[i].cmd == PAVO_CMD_POLICE_SURVEY;
    }
    EXPECT_EQ(1, dp);
    EXPECT_EQ(0, surveys);
    EXPECT_TRUE(pcs->IsLoggedIn());
}

TEST_F(PcsSimTest, ServerStatusAndDescriptionsComeFromThePictureServer)
{
    qbx::DRef<PavoMessage> list = PavoMessage::Create(PAVO_CMD_QUERY_SERVER_LIST);
    QueryServerListMsg* l = dynamic_cast<QueryServerListMsg*>(list->GetInnerMsg());
    qbx::DStr::strcpy_x(l->domainId, sizeof l->domainId, "tolva-sim");
    // The picture server's entries follow those the record held.
    l->servers.resize(1);
    qbx::DStr::strcpy_x(l->servers[0].code, sizeof l->servers[0].code, "1");
    ASSERT_EQ(0, Ask(list));
    ASSERT_EQ(2, l->serverCount);
    EXPECT_STREQ("1", l->servers[0].code);
    EXPECT_STREQ("12001", l->servers[1].code);
    EXPECT_EQ(12, l->servers[1].type);
    EXPECT_EQ(1, l->servers[1].status);
    EXPECT_STREQ("pcs-01", l->servers[1].name);
    EXPECT_STREQ("Roads", l->servers[1].organisation);
    EXPECT_STREQ("127.0.0.1", l->servers[1].ip);
    ASSERT_EQ(1, l->subPlatformCount);
    EXPECT_STREQ("sub-01", l->subPlatforms[0].domainId);
    EXPECT_EQ(2, l->subPlatforms[0].status);

    qbx::DRef<PavoMessage> pts = PavoMessage::Create(PAVO_CMD_QUERY_PTS_INFO);
    QueryPTSInfoMsg* p = dynamic_cast<QueryPTSInfoMsg*>(pts->GetInnerMsg());
    qbx::DStr::strcpy_x(p->serverCode, sizeof p->serverCode, "13001");
    p->serverType = 13;
    ASSERT_EQ(0, Ask(pts));
    EXPECT_STREQ("2.1", p->version);
    EXPECT_EQ(7, p->cpu);
    EXPECT_EQ(4, p->activeDevices);
    EXPECT_EQ(5, p->totalDevices);
    EXPECT_EQ(6, p->activeChannels);
    EXPECT_EQ(70, p->pictureInputCount);
    EXPECT_EQ(80, p->pictureStorageCount);
    EXPECT_EQ(90, p->pictureOutputCount);
    EXPECT_EQ(1000, p->networkIn);
    EXPECT_EQ(2000, p->networkOut);
    EXPECT_EQ(250, p->diskUsed);
    EXPECT_EQ(1000, p->diskTotal);
    EXPECT_EQ(4, p->diskQuotient);

    qbx::DRef<PavoMessage> pcsInfo = PavoMessage::Create(PAVO_CMD_QUERY_PCS_INFO);
    QueryPCSInfoMsg* c = dynamic_cast<QueryPCSInfoMsg*>(pcsInfo->GetInnerMsg());
    qbx::DStr::strcpy_x(c->serverCode, sizeof c->serverCode, "12001");
    c->serverType = 12;
    ASSERT_EQ(0, Ask(pcsInfo));
    EXPECT_EQ(3, c->activeUsers);

    qbx::DRef<PavoMessage> restart = PavoMessage::Create(PAVO_CMD_RESTART_SERVER);
    qbx::DStr::strcpy_x(dynamic_cast<RestartServerMsg*>(restart->GetInnerMsg())->serverCode, 64, "12001");
    EXPECT_EQ(0, Ask(restart));

    // Refused descriptions map the status; a refused list is answered 0.
    sim.Command("peer pcs-01 picture-status 404");
    EXPECT_EQ(1006404, Ask(PavoMessage::Create(PAVO_CMD_QUERY_PCS_INFO)));
    EXPECT_EQ(0, Ask(PavoMessage::Create(PAVO_CMD_QUERY_SERVER_LIST)));
    sim.Command("peer pcs-01 picture-status 500");
    EXPECT_EQ(PAVO_RET_PCS_RET_ERROR, Ask(PavoMessage::Create(PAVO_CMD_QUERY_PCS_INFO)));
}

TEST_F(PcsSimTest, StatusReportsJsonAndMultiFunctionAlarmsAreNotified)
{
    ServerStatusNotifyMsg status;
    ASSERT_GT(ListenToCategoryOf(status), 0);
    BayGeneralJsonNotifyMsg json;
    ASSERT_GT(ListenToCategoryOf(json), 0);
    MfAlarmMsg mf;
    ASSERT_GT(ListenToCategoryOf(mf), 0);

    size_t from = CallbackCount();
    EXPECT_EQ("ok server-status sent=1", sim.Command("peer pcs-01 server-status"));
    Seen keep;
    ServerStatusNotifyMsg* s = Note<ServerStatusNotifyMsg>(PAVO_CMD_SERVER_STATUS_NOTIFY, from, keep);
    ASSERT_NE(nullptr, s);
    EXPECT_STREQ("tolva-sim", s->domainId);
    EXPECT_STREQ("1.0", s->platformVersion);
    ASSERT_EQ(1, s->serverCount);
    EXPECT_STREQ("12001", s->servers[0].code);
    EXPECT_EQ(12, s->servers[0].type);
    // Only kind, code and status are filled in a report.
    EXPECT_STREQ("", s->servers[0].name);

    from = CallbackCount();
    EXPECT_EQ("ok json-notify sent=1", sim.Command("peer pcs-01 json-notify {not json"));
    EXPECT_EQ("ok json-notify sent=1", sim.Command("peer pcs-01 json-notify {\"method\":\"bay.notify\",\"v\":7}"));
    BayGeneralJsonNotifyMsg* j = Note<BayGeneralJsonNotifyMsg>(PAVO_CMD_BAY_GENERAL_JSON_NOTIFY, from, keep);
    ASSERT_NE(nullptr, j);
    EXPECT_EQ(7, j->json["v"].asInt());

    qbx::DRef<PavoMessage> face = PavoMessage::Create(PAVO_CMD_FACE_DATA_OPT);
    FaceDataOptMsg* f = dynamic_cast<FaceDataOptMsg*>(face->GetInnerMsg());
    f->jsonRequest["method"] = "face.query";
    f->jsonRequest["id"] = 5;
    ASSERT_EQ(0, Ask(face));
    EXPECT_EQ(5, f->jsonAnswer["request"]["id"].asInt());
    EXPECT_EQ(0, f->jsonAnswer["result"].asInt());

    const uint32_t when = 1767000000;
    from = CallbackCount();
    EXPECT_EQ("ok mf-alarm sent=1", sim.Command("peer pcs-01 mf-alarm 2000001 2 9 " + std::to_string(when)));
    MfAlarmMsg* m = Note<MfAlarmMsg>(PAVO_CMD_MF_ALARM, from, keep);
    ASSERT_NE(nullptr, m);
    EXPECT_STREQ("2000001$1$0$2", m->szChannelId);
    EXPECT_EQ(9, m->nType);
    EXPECT_EQ(11, m->nMfAlarmMsg1);
    EXPECT_EQ(22, m->nMfAlarmMsg2);
    EXPECT_EQ(3, m->nOmType);
    time_t t = time_t(when);
    struct tm local = {};
    ASSERT_TRUE(localtime_r(&t, &local));
    char text[32];
    snprintf(text, sizeof text, "%d-%d-%d %d:%d:%d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
             local.tm_hour, local.tm_min, local.tm_sec);
    EXPECT_STREQ(text, m->szAlarmTime);
}

TEST_F(PcsSimTest, ViolationsAreWrittenAndReadBackWithTheirAlarmTypes)
{
    struct Case {
        int alarmType; // written
        int readBack;  // the alarm type of the code the server kept
    } cases[] = {{556, 556}, {327, 327}, {705, 0}, {1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alarmType);
        qbx::DRef<PavoMessage> write = PavoMessage::Create(PAVO_CMD_WRITE_TRAFFIC_VIOLATION);
        WriteTrafficViolationMsg* w = dynamic_cast<WriteTrafficViolationMsg*>(write->GetInnerMsg());
        TrafficViolationInfo& v = w->violation;
        qbx::DStr::strcpy_x(v.szChannelId, sizeof v.szChannelId, "2000001$1$0$1");
        qbx::DStr::strcpy_x(v.szCarNum, sizeof v.szCarNum, "B7777");
        qbx::DStr::strcpy_x(v.szCaptureDate, sizeof v.szCaptureDate, "2026-12-29 07:00:00");
        qbx::DStr::strcpy_x(v.szPicName[0], sizeof v.szPicName[0], "a.jpg");
        qbx::DStr::strcpy_x(v.szPicName[1], sizeof v.szPicName[1], "b.jpg");
        v.nAlarmType = c.alarmType;
        v.nCarSpeed = 88;
        v.nUrl[3] = 4;
        ASSERT_EQ(0, Ask(write));
        ASSERT_STRNE("", w->szAnsId);
        EXPECT_EQ(2, w->nAnsPicNum);
        EXPECT_EQ(std::string(w->szAnsId) + "-2.jpg", w->szAnsPicName[1]);

        qbx::DRef<PavoMessage> query = PavoMessage::Create(PAVO_CMD_QUERY_TRAFFIC_VIOLATION);
        QueryTrafficViolationMsg* q = dynamic_cast<QueryTrafficViolationMsg*>(query->GetInnerMsg());
        qbx::DStr::strcpy_x(q->szViolationId, sizeof q->szViolationId, w->szAnsId);
        ASSERT_EQ(0, Ask(query));
        ASSERT_TRUE(q->pViolation);
        EXPECT_STREQ(w->szAnsId, q->pViolation->szViolationId);
        EXPECT_STREQ("2000001", q->pViolation->szDeviceId);
        EXPECT_STREQ("B7777", q->pViolation->szCarNum);
        EXPECT_STREQ(w->szAnsPicName[0], q->pViolation->szPicName[0]);
        EXPECT_EQ(88, q->pViolation->nCarSpeed);
        EXPECT_EQ(4, q->pViolation->nUrl[3]);
        EXPECT_EQ(c.readBack, q->pViolation->nAlarmType);
    }
    qbx::DRef<PavoMessage> unknown = PavoMessage::Create(PAVO_CMD_QUERY_TRAFFIC_VIOLATION);
    qbx::DStr::strcpy_x(dynamic_cast<QueryTrafficViolationMsg*>(unknown->GetInnerMsg())->szViolationId, 128, "nope");
    EXPECT_EQ(PavoServerRet(6404), Ask(unknown));
}

TEST_F(PcsSimTest, TrafficFlowSectionSpeedAndFaceAlarmsAreNotified)
{
    ReportTrafficFlowMsg flowProbe;
    ASSERT_GT(ListenToCategoryOf(flowProbe), 0);
    ReportDevTrafficFlowMsg devProbe;
    ASSERT_GT(ListenToCategoryOf(devProbe), 0);
    ReportSpanTestMsg spanProbe;
    ASSERT_GT(ListenToCategoryOf(spanProbe), 0);
    FaceAlarmMsg faceProbe;
    ASSERT_GT(ListenToCategoryOf(faceProbe), 0);
    Seen keep;

    size_t from = CallbackCount();
    EXPECT_EQ("ok traffic-flow sent=1", sim.Command("peer pcs-01 traffic-flow 2000001$1$0$1 N 60 2 1767000000"));
    ReportTrafficFlowMsg* f = Note<ReportTrafficFlowMsg>(PAVO_CMD_REPORT_TRAFFIC_FLOW, from, keep);
    ASSERT_NE(nullptr, f);
    ASSERT_TRUE(f->flow);
    EXPECT_STREQ("2000001$1$0$1", f->flow->szChannelId);
    EXPECT_STREQ("N", f->flow->szDirect);
    EXPECT_EQ(60, f->flow->nInterval);
    EXPECT_EQ(2, f->flow->nType);
    EXPECT_EQ(1767000000, f->flow->nTime);

    // Lanes past the record's eight are not kept.
    struct Lanes {
        int sent, kept;
    } lanes[] = {{3, 3}, {12, 8}, {0, 0}};
    for (const Lanes& l : lanes) {
        SCOPED_TRACE(l.sent);
        from = CallbackCount();
        EXPECT_EQ("ok dev-traffic-flow sent=1",
                  sim.Command("peer pcs-01 dev-traffic-flow 2000001$1$0$1 S " + std::to_string(l.sent)));
        ReportDevTrafficFlowMsg* d = Note<ReportDevTrafficFlowMsg>(PAVO_CMD_REPORT_DEV_TRAFFIC_FLOW, from, keep);
        ASSERT_NE(nullptr, d);
        ASSERT_TRUE(d->flow);
        EXPECT_STREQ("2000001$1$0$1", d->flow->szChannelId);
        EXPECT_STREQ("S", d->flow->szDirect);
        ASSERT_EQ(l.kept, d->flow->nLaneNum);
        for (int i = 0; i < l.kept; ++i) {
            EXPECT_EQ(i + 1, d->flow->lanes[i].DetectorID);
            EXPECT_EQ(10 * (i + 1), d->flow->lanes[i].Volume);
            EXPECT_FLOAT_EQ(42.5f, d->flow->lanes[i].AverageSpeed);
        }
    }

    from = CallbackCount();
    EXPECT_EQ("ok span-test sent=1", sim.Command("peer pcs-01 span-test A7 C1234 95"));
    ReportSpanTestMsg* s = Note<ReportSpanTestMsg>(PAVO_CMD_REPORT_SPAN_TEST, from, keep);
    ASSERT_NE(nullptr, s);
    ASSERT_TRUE(s->span);
    EXPECT_STREQ("A7", s->span->areaId);
    EXPECT_STREQ("Section A7", s->span->areaName);
    EXPECT_STREQ("2000001$1$0$1", s->span->startChnId);
    EXPECT_STREQ("2000001$1$0$2", s->span->endChnId);
    EXPECT_EQ(1060, s->span->endCapTime);
    EXPECT_EQ(100, s->span->endCarSpeed);
    EXPECT_STREQ("C1234", s->span->carNum);
    EXPECT_EQ(95, s->span->carAvgSpeed);
    EXPECT_EQ(1, s->span->isIllegalSpeed);
    EXPECT_STREQ("http://127.0.0.1/span/A7-2.jpg", s->span->picURL[1]);

    // The JSON travels whole, '&' and '=' included.
    const std::string json = "{\"name\":\"a&b=c\",\"score\":97}";
    from = CallbackCount();
    EXPECT_EQ("ok face-alarm sent=1", sim.Command("peer pcs-01 face-alarm 2000001 " + json));
    FaceAlarmMsg* a = Note<FaceAlarmMsg>(PAVO_CMD_FACE_ALARM, from, keep);
    ASSERT_NE(nullptr, a);
    EXPECT_STREQ("2000001", a->alarm.szDeviceId);
    EXPECT_STREQ("127.0.0.1", a->alarm.szPtsIp);
    EXPECT_EQ(9100, a->alarm.nPicPort);
    EXPECT_EQ(int(json.size()), a->alarm.nJsonLen);
    ASSERT_EQ(json.size() + 1, a->alarm.pJsonData.size());
    EXPECT_STREQ(json.c_str(), a->alarm.pJsonData.data());
    EXPECT_TRUE(pcs->IsLoggedIn());
}

TEST(PcsFaceAlarm, BodyPairsAsWrittenAndRead)
{
    CFLCUFaceRecognitionAlarmRequest out;
    qbx::DStr::strcpy_x(out.id, sizeof out.id, "2000001");
    qbx::DStr::strcpy_x(out.ptsIp, sizeof out.ptsIp, "10.1.1.5");
    out.picPort = 9100;
    out.setJson("{\"k\":\"x&y=z\"}");
    ASSERT_EQ(0, out.buildBody());
    EXPECT_EQ("id=2000001&ptsIp=10.1.1.5&ptsIpy=&picPort=9100&picPorty=0&jsonLen=13&jsonData={\"k\":\"x&y=z\"}",
              std::string(out.getBody(), out.getBodyLength()));

    struct Case {
        const char* body;
        int rc;
        const char* json;
    } cases[] = {
        {"id=7&ptsIp=a&ptsIpy=b&picPort=1&picPorty=2&jsonLen=13&jsonData={\"k\":\"x&y=z\"}", 0, "{\"k\":\"x&y=z\"}"},
        // jsonLen shorter than the text: only jsonLen bytes; longer: what there is.
        {"id=7&jsonLen=3&jsonData={\"k\":1}", 0, "{\"k"},
        {"id=7&jsonLen=99&jsonData={}", 0, "{}"},
        {"jsonLen=2&jsonData={}", -1, ""},
        {"", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        CFLCUFaceRecognitionAlarmRequest in;
        ASSERT_EQ(c.rc, in.parseBody(c.body, int(std::strlen(c.body))));
        if (c.rc == 0) {
            EXPECT_EQ(c.json, in.json());
            EXPECT_EQ(std::strlen(c.json), in.jsonLen);
            EXPECT_STREQ("7", in.id);
        }
    }
}

TEST(PcsTables, ViolationCodesAndAlarmTypes)
{
    struct Case {
        int code;
        int alarmType;
    } table[] = {{20, 0},   {21, 562}, {22, 563}, {23, 0},   {24, 556}, {25, 565}, {26, 557}, {27, 558}, {28, 0},
                 {49, 0},   {50, 559}, {51, 560}, {52, 561}, {53, 564}, {54, 566}, {55, 567}, {56, 327}, {57, 582},
                 {58, 570}, {59, 583}, {60, 580}, {61, 700}, {62, 701}, {63, 702}, {64, 703}, {65, 704}, {66, 0},
                 {67, 0},   {68, 0},   {69, 705}, {70, 706}, {71, 707}, {72, 708}, {73, 0},   {90, 0},   {-1, 0}};
    for (const Case& c : table) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(c.alarmType, PCSClientMdl::ViolationAlarmType(c.code));
        // Written back, every type with a code of its own gives that code.
        if (c.alarmType != 0 && c.alarmType < 705) {
            EXPECT_EQ(c.code, PCSClientMdl::ViolationCode(c.alarmType));
        }
    }
    // 705 to 708 and unknown types are written as 20.
    for (int type : {705, 706, 707, 708, 0, 1, 555, 9999})
        EXPECT_EQ(20, PCSClientMdl::ViolationCode(type)) << type;
}

TEST(PcsTables, NumberInParentheses)
{
    struct Case {
        const char* text;
        int number;
    } table[] = {
        {"hit (12)", 12},     {"(123456)", 123456}, {"(1234567)", -1}, {"(123456789)", -1},
        {"a (1) b (22)", 22}, {"(3) and (x)", -1},  {")12(", -1},      {"(12", -1},
        {"12)", -1},          {"()", -1},           {"", -1},          {"(1) tail", 1},
    };
    for (const Case& c : table)
        EXPECT_EQ(c.number, PCSClientMdl::MessageNumber(c.text)) << c.text;
    EXPECT_EQ(-1, PCSClientMdl::MessageNumber(nullptr));
}
