// The transit module end to end against GStreamer's RTSP server: live video
// opened through a central-server stand-in that answers the media-address
// request with the server's URL, media steps in order, payloads at the data
// callback cut into H.264 frames of the camera's size by our stream parser,
// first-data notice, close, the server going away, and many sessions opened
// and closed leaving nothing behind.
#include <dirent.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "RtpDestination.h"
#include "RtspTestPeers.h"
#include "CmsFixture.h"
#include "TransitModuleFixture.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "sdk/Src/PavoTime.h"
#include "tests/fakes/TestLog.h"

using namespace Pavo;
using rtsptest::GstMediaServer;
using rtsptest::ScriptedRtsp;

namespace {

// The URL the stand-in hands out, and what it was told to stop.
std::mutex g_cmsMutex;
std::string g_url;
std::vector<int> g_stopped;
std::condition_variable g_cmsSeen;
std::vector<int> g_urlRequests; // given-URL plays and teardowns passed on to the central server module
std::function<void()> g_onOpen; // run by the stand-in as an open request reaches it

// Central server stand-in: answers 102 with the media URL (no token), takes 103 stops.
class CmsStandIn : public PavoModule, public IPavoLoginState {
public:
    explicit CmsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_CMS, e) {}
    bool IsLogined() const override { return true; }

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        int cmd = m->GetInnerMsg()->nCmd;
        if (cmd == PAVO_CMD_PLAY_RTSP_URL || cmd == PAVO_CMD_TEARDOWN_RTSP_URL) {
            std::lock_guard<std::mutex> g(g_cmsMutex);
            g_urlRequests.push_back(cmd);
            g_cmsSeen.notify_all();
            return 0;
        }
        OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(m->GetInnerMsg());
        if (!open)
            return PAVO_RET_MSG_INVALID_CMD;
        static std::atomic<int> cmsSessions{900};
        {
            std::lock_guard<std::mutex> g(g_cmsMutex);
            open->strUrl = g_url;
            if (g_onOpen)
                g_onOpen();
        }
        open->nSessionForCMS = ++cmsSessions;
        open->nToken = RtstMsg::kNoToken;
        m->Reply(0);
        return 0;
    }
    int DealWithOneNotify(PavoMessage* m) override
    {
        if (CloseVideoExMsg* stop = dynamic_cast<CloseVideoExMsg*>(m->GetInnerMsg())) {
            std::lock_guard<std::mutex> g(g_cmsMutex);
            g_stopped.push_back(stop->nSessionForCMS);
            g_cmsSeen.notify_all();
        }
        return 0;
    }
};

PavoModule* NewCmsStandIn(PavoEntityImpl* e)
{
    return new CmsStandIn(e);
}

// What reaches the caller: the data callback's payloads and the notices.
struct Caller {
    std::mutex mutex;
    std::condition_variable cv;
    std::map<int, std::vector<uint8_t>> stream; // session id -> concatenated payloads
    std::map<int, size_t> packets;
    std::vector<std::pair<int, int>> notices; // (command, session id)
    struct Failure {
        int type;
        int sessionId;
        std::string camera;
        bool operator==(const Failure& o) const
        {
            return type == o.type && sessionId == o.sessionId && camera == o.camera;
        }
    };
    std::vector<Failure> failures; // live-stream failure notices (106)
    size_t Packets(int id)
    {
        std::lock_guard<std::mutex> g(mutex);
        return packets[id];
    }
    bool WaitPackets(int id, size_t n, int ms = 30000)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return packets[id] >= n; });
    }
    bool WaitNotice(int cmd, int id, int ms = 15000)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::milliseconds(ms), [&] {
            for (auto& n : notices)
                if (n.first == cmd && n.second == id)
                    return true;
            return false;
        });
    }
};

void OnMedia(int32_t id, int32_t kind, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    std::lock_guard<std::mutex> g(c->mutex);
    if (kind != MEDIA_KIND_REAL || length <= 0)
        return;
    c->stream[id].insert(c->stream[id].end(), data, data + length);
    ++c->packets[id];
    c->cv.notify_all();
}

int OnNotice(int, PavoCBMessage* msg, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    if (VideoExpctionMsg* n = dynamic_cast<VideoExpctionMsg*>(msg)) {
        std::lock_guard<std::mutex> g(c->mutex);
        c->failures.push_back(Caller::Failure{n->nExceptionType, n->nSessionId, n->szCameraId});
        c->cv.notify_all();
    }
    if (SessionNotfiyMsg* n = dynamic_cast<SessionNotfiyMsg*>(msg)) {
        std::lock_guard<std::mutex> g(c->mutex);
        c->notices.emplace_back(n->nCmd, n->nSessionId);
        c->cv.notify_all();
    }
    return 0;
}

int CountEntries(const char* dir)
{
    int n = 0;
    if (DIR* d = opendir(dir)) {
        while (readdir(d))
            ++n;
        closedir(d);
    }
    return n;
}

class TransitFixture : public cmstest::TransitModuleFixture {
protected:
    void SetUp() override
    {
        RegisterServerModule(PAVO_MDL_CMS, &NewCmsStandIn);
        ASSERT_NO_FATAL_FAILURE(MakeEntity());
        entity->GetCallbackModule()->AddCallbackInfo(2, &OnNotice, &caller);
    }
    void TearDown() override
    {
        {
            std::lock_guard<std::mutex> g(g_cmsMutex);
            g_onOpen = nullptr;
        }
        if (entity)
            entity->GetCallbackModule()->DelCallbackInfo(2, &OnNotice, &caller);
        TransitModuleFixture::TearDown();
    }
    // Opens live video of the camera over the transport; the request's result (-999: no answer).
    int Open(int transport, int& sessionId, int ms = 20000)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
        OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
        open->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
        open->bOutOfOrg = 1;
        open->nTransType = transport;
        open->pDataCallback = &OnMedia;
        open->pUserParam = &caller;
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), transit, true) != 0)
            return -998;
        cmstest::Seen seen;
        if (!replies->WaitForRecord(open, seen, ms, from))
            return -999;
        sessionId = open->nSessionId;
        return seen.result;
    }
    int Close(int sessionId)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
        CloseVideoExMsg* close = dynamic_cast<CloseVideoExMsg*>(msg->GetInnerMsg());
        close->nSessionId = sessionId;
        size_t from = replies->Size();
        if (qbx::DRef<RealSession> s = transit->FindRealSession(sessionId))
            s->SetPauseState(PAUSE_CLOSED); // as the real-time function module does before it queues the close
        msg->SendTo(replies.get(), transit, true);
        cmstest::Seen seen;
        return replies->WaitForRecord(close, seen, 10000, from) ? seen.result : -999;
    }
    void SetUrl(const std::string& url)
    {
        std::lock_guard<std::mutex> g(g_cmsMutex);
        g_url = url;
    }

    Caller caller;
};

TEST_F(TransitFixture, LiveVideoOverUdpAndInterleavedAgainstGStreamer)
{
    GstMediaServer gst({"cam1:Gate 1"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    SetUrl("rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/cam1");
    for (int transport : {0, 1}) {
        int id = 0;
        ASSERT_EQ(Open(transport, id), 0) << "transport " << transport;
        qbx::DRef<RealSession> s = transit->FindRealSession(id);
        ASSERT_TRUE(s.get());
        EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
        // Two seconds of stream (50 frames at 25 fps) from the first key frame on, however long a
        // loaded machine takes to carry them; over UDP the first 200 packets are held back for
        // reordering. The server's stream is shared: one the earlier session left running is
        // joined between key frames.
        std::pair<int, int> frames{0, 0};
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (frames.first < 50 && std::chrono::steady_clock::now() < deadline) {
            caller.WaitPackets(id, caller.Packets(id) + 20, 1000);
            std::vector<uint8_t> bytes;
            {
                std::lock_guard<std::mutex> g(caller.mutex);
                bytes = caller.stream[id];
            }
            frames = cmstest::H264Frames(bytes);
        }
        ASSERT_GE(frames.first, 50) << "transport " << transport << ": " << caller.Packets(id) << " packets";
        EXPECT_TRUE(caller.WaitNotice(PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, id));
        // Over TCP every frame after the first key frame arrives whole; a loaded machine may drop a few
        // UDP datagrams, and a frame cut by a loss can read as another size.
        if (transport == 1)
            EXPECT_EQ(frames.second, frames.first);
        else
            EXPECT_GE(frames.second * 10, frames.first * 9) << frames.second << " of " << frames.first;
        int cms = s->sessionForCMS;
        s.reset();
        EXPECT_EQ(Close(id), 0);
        EXPECT_FALSE(transit->FindRealSession(id).get());
        EXPECT_EQ(transit->RtspModuleCount(), 0u);
        // The stop reaches the central server module on its own thread.
        std::unique_lock<std::mutex> g(g_cmsMutex);
        EXPECT_TRUE(g_cmsSeen.wait_for(g, std::chrono::seconds(10), [&] {
            return std::find(g_stopped.begin(), g_stopped.end(), cms) != g_stopped.end();
        }));
    }
}

bool WaitUrlRequests(size_t n)
{
    std::unique_lock<std::mutex> g(g_cmsMutex);
    return g_cmsSeen.wait_for(g, std::chrono::seconds(20), [&] { return g_urlRequests.size() >= n; });
}

TEST_F(TransitFixture, GivenUrlAgainstGStreamerDirectly)
{
    GstMediaServer gst({"cam1:Gate 1"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    {
        std::lock_guard<std::mutex> g(g_cmsMutex);
        g_urlRequests.clear();
    }
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PLAY_RTSP_URL);
    PlayRtspUrlMsg* play = dynamic_cast<PlayRtspUrlMsg*>(msg->GetInnerMsg());
    play->nSequence = entity->GetSequence();
    play->serverSeq = 31; // the server's sequence
    play->urlKey = 7;   // the URL key
    std::string url = "rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/cam1";
    qbx::DStr::strcpy_x(play->url, sizeof play->url, url.c_str());
    play->token = uint32_t(-1); // no token: the bare URL goes out
    play->dataCallback = &OnMedia;
    play->userData = &caller;
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    // After PLAY the request goes on to the central server module, which tells the caller.
    ASSERT_TRUE(WaitUrlRequests(1));
    int id = play->sessionId;
    ASSERT_TRUE(caller.WaitPackets(id, 50));
    EXPECT_TRUE(caller.WaitNotice(PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA, id));
    qbx::DRef<RealSession> s = transit->FindRealSession(id);
    ASSERT_TRUE(s.get());
    EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
    s.reset();
    EXPECT_EQ(transit->UrlStreamSession(7), id);

    qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_TEARDOWN_RTSP_URL);
    dynamic_cast<TeardownRtspUrlMsg*>(stop->GetInnerMsg())->urlKey = 7;
    ASSERT_EQ(stop->SendTo(replies.get(), transit, true), 0);
    ASSERT_TRUE(WaitUrlRequests(2));
    EXPECT_FALSE(transit->FindRealSession(id).get());
    EXPECT_EQ(transit->UrlStreamSession(7), -1);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TransitFixture, GivenUrlRefusedBySetup)
{
    ScriptedRtsp refusing(
        [](const std::string&) { return std::string("RTSP/1.0 404 Not Found\r\nCSeq: {cseq}\r\n\r\n"); });
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_PLAY_RTSP_URL);
    PlayRtspUrlMsg* play = dynamic_cast<PlayRtspUrlMsg*>(msg->GetInnerMsg());
    play->nSequence = entity->GetSequence();
    play->urlKey = 8;
    std::string url = "rtsp://127.0.0.1:" + std::to_string(refusing.Port()) + "/gone";
    qbx::DStr::strcpy_x(play->url, sizeof play->url, url.c_str());
    play->token = 99;
    const testkit::OwnLogFolder logFolder("test_transit_url_refused");
    const testkit::LogMark mark;
    size_t from = replies->Size();
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(play, seen, 15000, from));
    EXPECT_EQ(seen.result, 1003404);
    // The live-video handler's texts.
    const std::string failed = "TransitModule::OnRealSetupResponse Failed : sessionId[" +
                               std::to_string(play->sessionId) + "],cameraId[";
    EXPECT_TRUE(mark.Since().contains(failed.c_str())) << mark.Since().constData();
    ASSERT_TRUE(refusing.WaitRequests(1));
    EXPECT_EQ(refusing.Requests()[0].compare(0, 6 + url.size() + 10, "SETUP " + url + "?token=99 "), 0)
        << refusing.Requests()[0];
    EXPECT_EQ(transit->UrlStreamSession(8), -1);
    EXPECT_EQ(transit->RealSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TransitFixture, ServerClosingMidStreamGivesTheDisconnectNotice)
{
    std::unique_ptr<GstMediaServer> gst(new GstMediaServer({"cam1:Gate 1"}));
    ASSERT_GT(gst->Port(), 0) << "the GStreamer RTSP server did not start";
    SetUrl("rtsp://127.0.0.1:" + std::to_string(gst->Port()) + "/cam1");
    int id = 0;
    ASSERT_EQ(Open(1, id), 0);
    ASSERT_TRUE(caller.WaitPackets(id, 20));
    gst.reset();
    ASSERT_TRUE(caller.WaitNotice(PAVO_CMD_VIDEO_RTSP_DISCONNECT, id));
    EXPECT_FALSE(transit->FindRealSession(id).get());
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TransitFixture, SetupNeverAnsweredOrRefused)
{
    ScriptedRtsp refusing([](const std::string& req) -> std::string {
        return req.compare(0, 5, "SETUP") == 0 ? "RTSP/1.0 454 Session Not Found\r\nCSeq: {cseq}\r\n\r\n" : "";
    });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(refusing.Port()) + "/cam1");
    int id = 0;
    EXPECT_EQ(Open(1, id), 1003454);
    EXPECT_FALSE(transit->FindRealSession(id).get());
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

// The media steps of a live session as the stream opens: 1 while the central
// server is asked, 2 when the SETUP reaches the server, 3 when the PLAY does,
// 4 once the open is answered.
TEST_F(TransitFixture, MediaStepsInOrder)
{
    const int id = entity->GetSequence();
    std::mutex stepsMutex;
    std::vector<int> steps;
    auto note = [&] {
        qbx::DRef<RealSession> s = transit->FindRealSession(id);
        std::lock_guard<std::mutex> g(stepsMutex);
        steps.push_back(s ? s->m_mediaStep : -1);
    };
    {
        std::lock_guard<std::mutex> g(g_cmsMutex);
        g_onOpen = note;
    }
    ScriptedRtsp server([&](const std::string& req) -> std::string {
        if (req.compare(0, 5, "SETUP") == 0) {
            note();
            return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\nTransport: RTP/AVP/TCP;interleaved=0-1\r\n\r\n";
        }
        if (req.compare(0, 4, "PLAY") == 0)
            note();
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\n\r\n";
    });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam1");
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
    open->nSequence = id;
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
    open->bOutOfOrg = 1;
    size_t from = replies->Size();
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(open, seen, 10000, from));
    ASSERT_EQ(seen.result, 0);
    note();
    {
        std::lock_guard<std::mutex> g(stepsMutex);
        EXPECT_EQ(steps, (std::vector<int>{MEDIA_STEP_REQTOCMS, MEDIA_STEP_SETUP_SENT, MEDIA_STEP_SETUP_DONE,
                                           MEDIA_STEP_PLAYING}));
    }
    EXPECT_EQ(Close(id), 0);
}

// The RTSP module has no request time-out of its own: the SDK's clean-up of
// waiting requests answers the parked open; the caller's close frees the rest.
TEST_F(TransitFixture, SetupNeverAnsweredTimesOut)
{
    ScriptedRtsp silent([](const std::string&) { return std::string(); });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(silent.Port()) + "/cam1");
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
    open->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
    open->bOutOfOrg = 1;
    size_t from = replies->Size();
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    ASSERT_TRUE(silent.WaitRequests(1));
    EXPECT_EQ(silent.Requests()[0].compare(0, 5, "SETUP"), 0);
    // A window of 0 expires what is older than the current millisecond.
    while (PavoTime::GetTickMs() <= msg->GetCreateTick())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    qbx::DRef<PavoMessage> cleanup = PavoMessage::Create(PAVO_CMD_CLEANUP);
    dynamic_cast<CleanupMsg*>(cleanup->GetInnerMsg())->nWindowMs = 0;
    ASSERT_EQ(cleanup->SendTo(nullptr, transit, true), 0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(open, seen, 10000, from));
    EXPECT_EQ(seen.result, PAVO_RET_REQUEST_TIMEOUT);
    EXPECT_EQ(Close(open->nSessionId), 0);
    EXPECT_EQ(transit->RealSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TransitFixture, ManySessionsLeaveNothingBehind)
{
    ScriptedRtsp server([](const std::string& req) -> std::string {
        if (req.compare(0, 5, "SETUP") == 0)
            return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\nTransport: RTP/AVP/TCP;interleaved=0-1\r\n\r\n";
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\n\r\n";
    });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam1");
    // One round first, so that lazily made process-wide things exist before counting.
    int id = 0;
    ASSERT_EQ(Open(1, id), 0);
    ASSERT_EQ(Close(id), 0);
    // Counted once the server has seen the connection end (its socket is in this process too).
    ASSERT_TRUE(cmstest::WaitUntil([&] { return !server.HasClient(); }));
    const int fds = CountEntries("/proc/self/fd");
    const int threads = CountEntries("/proc/self/task");
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(Open(1, id), 0) << "round " << i;
        ASSERT_EQ(Close(id), 0) << "round " << i;
    }
    EXPECT_EQ(transit->RealSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    ASSERT_TRUE(cmstest::WaitUntil([&] { return !server.HasClient(); }));
    EXPECT_TRUE(cmstest::WaitUntil([&] { return CountEntries("/proc/self/fd") == fds; }))
        << CountEntries("/proc/self/fd") << " descriptors, " << fds << " before";
    EXPECT_TRUE(cmstest::WaitUntil([&] { return CountEntries("/proc/self/task") == threads; }))
        << CountEntries("/proc/self/task") << " threads, " << threads << " before";
    // Every stream has its own RTSP module: it is closed by dropping the connection, no TEARDOWN.
    for (const std::string& req : server.Requests())
        ASSERT_NE(req.compare(0, 8, "TEARDOWN"), 0);
}

} // namespace

namespace {

TEST(TransitPorts, EvenPortsThenBackToTheFirst)
{
    int first = TransitModule::AllocRtpPort();
    ASSERT_EQ(first % 2, 0);
    int previous = first;
    for (int i = 0; i < 40000; ++i) {
        int port = TransitModule::AllocRtpPort();
        if (previous == TransitModule::kLastRtpPort) {
            ASSERT_EQ(port, TransitModule::kFirstRtpPort);
            return;
        }
        ASSERT_EQ(port, previous + 2);
        previous = port;
    }
    FAIL() << "the counter never came back to " << TransitModule::kFirstRtpPort;
}

} // namespace

namespace {

bool WaitStopped(int cmsSession)
{
    std::unique_lock<std::mutex> g(g_cmsMutex);
    return g_cmsSeen.wait_for(g, std::chrono::seconds(10), [&] {
        return std::find(g_stopped.begin(), g_stopped.end(), cmsSession) != g_stopped.end();
    });
}

std::string InterleavedSetup(const std::string& req)
{
    if (req.compare(0, 5, "SETUP") == 0)
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\nTransport: RTP/AVP/TCP;interleaved=0-1\r\n\r\n";
    return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\n\r\n";
}

// The central server gives one stream up (106 of kind 1, by its session
// number), or reports a media server failed (kind 0, by URL): the stream is
// closed and its caller told with the session id and camera; a notice that
// matches no stream is dropped. The open's SETUP and PLAY steps are logged
// with the session, the central server's session and the module.
TEST_F(TransitFixture, ServerNoticesEndLiveStreams)
{
    ScriptedRtsp first(InterleavedSetup);
    ScriptedRtsp second(InterleavedSetup);
    const testkit::OwnLogFolder logFolder("test_transit_live_notices");
    const testkit::LogMark mark;
    std::vector<int> ids;
    std::vector<std::string> urls;
    for (ScriptedRtsp* server : {&first, &second}) {
        urls.push_back("rtsp://127.0.0.1:" + std::to_string(server->Port()) + "/cam1");
        SetUrl(urls.back());
        int id = 0;
        ASSERT_EQ(Open(1, id), 0);
        ids.push_back(id);
    }
    qbx::DRef<RealSession> s0 = transit->FindRealSession(ids[0]);
    ASSERT_TRUE(s0.get());
    const int cms0 = s0->sessionForCMS;
    const int module0 = s0->rtspMdlId;
    s0.reset();
    const QByteArray log = mark.Since();
    const std::string setupSent = "[PXK] TransitModule::OnOpenVideoResponse sendMsg to RtspMdl : sessionId[" +
                                  std::to_string(ids[0]) + "],sessionForCMS[" + std::to_string(cms0) + "],rtspMdlId[";
    EXPECT_TRUE(log.contains(setupSent.c_str())) << log.constData();
    const std::string playSent = "TransitModule::OnRealSetupResponse sendMsg to RtspMdl : sessionId[" +
                                 std::to_string(ids[0]) + "],cameraId[1000001$1$0$0],rtspMdlId[" +
                                 std::to_string(module0) + "]";
    EXPECT_TRUE(log.contains(playSent.c_str())) << log.constData();

    auto notify = [&](int type, int sessionId, const std::string& url) {
        qbx::DRef<PavoMessage> n = PavoMessage::Create(PAVO_CMD_VIDEO_EXPCTION);
        VideoExpctionMsg* r = dynamic_cast<VideoExpctionMsg*>(n->GetInnerMsg());
        r->nExceptionType = type;
        r->nSessionId = sessionId;
        qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, url.c_str());
        ASSERT_EQ(n->SendTo(nullptr, transit, true), 0);
    };
    const std::vector<Caller::Failure> none;
    notify(1, cms0 + 5000, ""); // no stream of that number
    notify(0, 0, "rtsp://127.0.0.1:1/none");
    notify(1, cms0, "");
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.failures.empty(); }));
        EXPECT_EQ(caller.failures, (std::vector<Caller::Failure>{{1, ids[0], "1000001$1$0$0"}}));
    }
    EXPECT_TRUE(WaitStopped(cms0));
    EXPECT_TRUE(cmstest::WaitUntil([&] { return !transit->FindRealSession(ids[0]).get(); }));
    EXPECT_TRUE(transit->FindRealSession(ids[1]).get());

    notify(0, 0, urls[1]);
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return caller.failures.size() >= 2; }));
        EXPECT_EQ(caller.failures[1], (Caller::Failure{0, ids[1], "1000001$1$0$0"}));
    }
    EXPECT_TRUE(cmstest::WaitUntil([&] { return transit->RealSessionCount() == 0u; }));
    EXPECT_TRUE(cmstest::WaitUntil([&] { return transit->RtspModuleCount() == 0u; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::lock_guard<std::mutex> g(caller.mutex);
    EXPECT_EQ(caller.failures.size(), 2u);
}

// The caller closes the stream while the central server is still asked: the
// open is answered 15, the server's stream is stopped, no SETUP goes out and
// nothing is left.
TEST_F(TransitFixture, CloseBeforeTheCentralServerAnswersCancelsTheOpen)
{
    ScriptedRtsp server(InterleavedSetup);
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam1");
    const int id = entity->GetSequence();
    {
        std::lock_guard<std::mutex> g(g_cmsMutex);
        g_onOpen = [&] {
            if (qbx::DRef<RealSession> s = transit->FindRealSession(id))
                s->SetPauseState(PAUSE_CLOSED);
        };
    }
    const testkit::OwnLogFolder logFolder("test_transit_live_cancel");
    const testkit::LogMark mark;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
    open->nSequence = id;
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
    open->bOutOfOrg = 1;
    open->nTransType = 1;
    size_t from = replies->Size();
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(open, seen, 10000, from));
    EXPECT_EQ(seen.result, PAVO_RET_ALREADY_CANCELED);
    EXPECT_TRUE(WaitStopped(open->nSessionForCMS));
    EXPECT_EQ(transit->RealSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    EXPECT_TRUE(server.Requests().empty());
    const std::string stopped = "[PXK] TransitModule::OnOpenVideoResponse StopRealPlay: sequence[" +
                                std::to_string(id) + "],sessionForCMS[" + std::to_string(open->nSessionForCMS) + "]";
    EXPECT_TRUE(mark.Since().contains(stopped.c_str())) << mark.Since().constData();
}

} // namespace
