// Playback through the transit module: a central-server stand-in hands out
// the URL of a scripted RTSP server, whose requests are checked as text
// (SETUP, PLAY with speed and range, PAUSE, OPTIONS); payloads sent
// interleaved by hand reach the data callback; stop, commands on unknown or
// not yet playing sessions, a stop that overtakes the server's answer; and a
// playback through the simulator's media side (its live camera picture) read
// by our stream parser into frames of the camera's size.
#include <stdlib.h>
#include <time.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CmsFixture.h"
#include "TransitModuleFixture.h"
#include "RtspTestPeers.h"
#include "qbx/DStr.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "streamparser/StreamParser.h"
#include "tests/fakes/TestLog.h"

using namespace Pavo;
using rtsptest::GstMediaServer;
using rtsptest::ScriptedRtsp;

namespace {

const int kCmsSession = 4711;
// 2026-12-28 08:30:00 and 09:00:00 UTC.
const int64_t kFrom = 1798446600;
const int64_t kTo = 1798448400;

std::mutex g_mutex;
std::condition_variable g_cv;
std::string g_url;
bool g_hold = false; // keep start requests unanswered
std::vector<qbx::DRef<PavoMessage>> g_held;
std::vector<int> g_stopped; // session-for-CMS ids told to stop

class PbCmsStandIn : public PavoModule, public IPavoLoginState {
public:
    explicit PbCmsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_CMS, e) {}
    bool IsLogined() const override { return true; }

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        std::lock_guard<std::mutex> g(g_mutex);
        if (StartPbByTimeExMsg* t = dynamic_cast<StartPbByTimeExMsg*>(m->GetInnerMsg())) {
            t->strUrl = g_url;
            t->nSessionForCMS = kCmsSession;
            t->nToken = RtstMsg::kNoToken;
        } else if (StartPbByFileExMsg* f = dynamic_cast<StartPbByFileExMsg*>(m->GetInnerMsg())) {
            f->strUrl = g_url;
            f->nSessionForCMS = kCmsSession;
            f->nToken = RtstMsg::kNoToken;
        } else if (QueryServerListMsg* l = dynamic_cast<QueryServerListMsg*>(m->GetInnerMsg())) {
            ServerStatusEntry e;
            qbx::DStr::strcpy_x(e.name, sizeof e.name, "cms-servers");
            l->servers.push_back(e);
            m->Reply(l->domainId[0] == 'x' ? PAVO_RET_SENDDATA_EMPTY : 0);
            return 0;
        } else {
            return PAVO_RET_MSG_INVALID_CMD;
        }
        if (g_hold) {
            g_held.emplace_back(m);
            g_cv.notify_all();
        } else {
            m->Reply(0);
        }
        return 0;
    }
    int DealWithOneNotify(PavoMessage* m) override
    {
        if (StopPlaybackExMsg* stop = dynamic_cast<StopPlaybackExMsg*>(m->GetInnerMsg())) {
            std::lock_guard<std::mutex> g(g_mutex);
            g_stopped.push_back(stop->nSessionForCMS);
            g_cv.notify_all();
        }
        return 0;
    }
};

PavoModule* NewPbCmsStandIn(PavoEntityImpl* e)
{
    return new PbCmsStandIn(e);
}

// The picture server client's part of the server list.
class PcsStandIn : public PavoModule {
public:
    explicit PcsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_PCS, e) {}

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        QueryServerListMsg* l = dynamic_cast<QueryServerListMsg*>(m->GetInnerMsg());
        if (!l)
            return PAVO_RET_MSG_INVALID_CMD;
        ServerStatusEntry e;
        qbx::DStr::strcpy_x(e.name, sizeof e.name, "pcs-servers");
        l->servers.push_back(e);
        m->Reply(0);
        return 0;
    }
};

PavoModule* NewPcsStandIn(PavoEntityImpl* e)
{
    return new PcsStandIn(e);
}

struct Caller {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<uint8_t> bytes;
    int kind = 0;
    std::vector<int> firstData;
    std::vector<int> serverFailures; // session ids of media-server failure notices
    std::vector<std::pair<int, int>> dataOver; // session id and type of end-of-data notices
    bool WaitBytes(size_t n)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::seconds(10), [&] { return bytes.size() >= n; });
    }
    bool WaitFirstData(int id)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::seconds(10),
                           [&] { return std::find(firstData.begin(), firstData.end(), id) != firstData.end(); });
    }
};

void OnMedia(int32_t, int32_t kind, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    std::lock_guard<std::mutex> g(c->mutex);
    c->kind = kind;
    c->bytes.insert(c->bytes.end(), data, data + length);
    c->cv.notify_all();
}

int OnNotice(int, PavoCBMessage* msg, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    if (SSExpctionMsg* n = dynamic_cast<SSExpctionMsg*>(msg)) {
        std::lock_guard<std::mutex> g(c->mutex);
        c->serverFailures.push_back(n->nSessionId);
        c->cv.notify_all();
    }
    if (DataOverMsg* n = dynamic_cast<DataOverMsg*>(msg)) {
        std::lock_guard<std::mutex> g(c->mutex);
        c->dataOver.emplace_back(n->nSessionId, n->nDataOverType);
        c->cv.notify_all();
    }
    if (msg->nCmd == PAVO_CMD_VIDEO_RECEIVE_FIRST_DATA)
        if (SessionNotfiyMsg* n = dynamic_cast<SessionNotfiyMsg*>(msg)) {
            std::lock_guard<std::mutex> g(c->mutex);
            c->firstData.push_back(n->nSessionId);
            c->cv.notify_all();
        }
    return 0;
}

// Answers every request with 200; SETUP gives session 77, OPTIONS a range; PLAY only when playAnswered.
std::string Answer(const std::string& req, bool playAnswered)
{
    if (req.compare(0, 5, "SETUP") == 0)
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 77\r\n"
               "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
    if (req.compare(0, 7, "OPTIONS") == 0)
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nRange: clock=20261228T083000Z-20261228T090000Z\r\n\r\n";
    if (req.compare(0, 4, "PLAY") == 0 && !playAnswered)
        return "";
    return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 77\r\n\r\n";
}

// The value of a header in a request, or "(none)".
std::string Header(const std::string& req, const std::string& name)
{
    size_t at = req.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return "(none)";
    at += 4 + name.size();
    return req.substr(at, req.find("\r\n", at) - at);
}

std::string Method(const std::string& req)
{
    return req.substr(0, req.find(' '));
}

class PlaybackFixture : public cmstest::TransitModuleFixture {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        {
            std::lock_guard<std::mutex> g(g_mutex);
            g_hold = false;
            g_held.clear();
            g_stopped.clear();
        }
        RegisterServerModule(PAVO_MDL_CMS, &NewPbCmsStandIn);
        RegisterServerModule(PAVO_MDL_PCS, &NewPcsStandIn);
        ASSERT_NO_FATAL_FAILURE(MakeEntity());
        entity->GetCallbackModule()->AddCallbackInfo(4, &OnNotice, &caller);
    }
    void TearDown() override
    {
        if (entity)
            entity->GetCallbackModule()->DelCallbackInfo(4, &OnNotice, &caller);
        TransitModuleFixture::TearDown();
        std::lock_guard<std::mutex> g(g_mutex);
        g_held.clear();
    }
    void SetUrl(const std::string& url)
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_url = url;
    }
    // Sends a record to the transit module; its answer's result (-999: none).
    // A start by time over the platform's TCP framing, of the clock range kFrom..kTo.
    qbx::DRef<PavoMessage> StartByTime()
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_START_PB_BY_TIME_EX);
        StartPbByTimeExMsg* r = dynamic_cast<StartPbByTimeExMsg*>(msg->GetInnerMsg());
        r->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, "1000001$1$0$0");
        r->bOutOfOrg = 1;
        r->nStreamType = 3;
        r->nBeginTime = kFrom;
        r->nEndTime = kTo;
        r->nTransType = 1;
        r->pDataCallback = &OnMedia;
        r->pUserParam = &caller;
        return msg;
    }
    template <class R>
    qbx::DRef<PavoMessage> Command(int cmd, int sessionId, R*& out)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        out = dynamic_cast<R*>(msg->GetInnerMsg());
        out->nSessionId = sessionId;
        return msg;
    }
    int Pause(int id)
    {
        PausePlaybackMsg* r = nullptr;
        auto m = Command(PAVO_CMD_PAUSE_PLAYBACK, id, r);
        return Send(m);
    }
    int Resume(int id, float speed)
    {
        ResumePlaybackMsg* r = nullptr;
        auto m = Command(PAVO_CMD_RESUME_PLAYBACK, id, r);
        r->fSpeed = speed;
        return Send(m);
    }
    int Speed(int id, float speed)
    {
        SetSpeedPlaybackMsg* r = nullptr;
        auto m = Command(PAVO_CMD_SET_SPEED_PLAYBACK, id, r);
        r->fSpeed = speed;
        return Send(m);
    }
    int Seek(int id, int64_t from, int64_t to)
    {
        SeekPlaybackMsg* r = nullptr;
        auto m = Command(PAVO_CMD_SEEK_PLAYBACK, id, r);
        r->nBeginTime = from;
        r->nEndTime = to;
        return Send(m);
    }
    int Stop(int id)
    {
        StopPlaybackExMsg* r = nullptr;
        auto m = Command(PAVO_CMD_STOP_PLAYBACK_EX, id, r);
        return Send(m);
    }
    bool WaitStopped(int cmsSession)
    {
        std::unique_lock<std::mutex> g(g_mutex);
        return g_cv.wait_for(g, std::chrono::seconds(10), [&] {
            return std::find(g_stopped.begin(), g_stopped.end(), cmsSession) != g_stopped.end();
        });
    }

    Caller caller;
};

TEST_F(PlaybackFixture, PlaysPausesChangesSpeedSeeksAndStops)
{
    ScriptedRtsp server([](const std::string& req) { return Answer(req, true); });
    std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/rec1";
    SetUrl(url);
    qbx::DRef<PavoMessage> start = StartByTime();
    ASSERT_EQ(Send(start), 0);
    int id = dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId;
    qbx::DRef<PlaybackSession> s = transit->FindPlaybackSession(id);
    ASSERT_TRUE(s.get());
    EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
    EXPECT_EQ(s->sessionForCMS, kCmsSession);
    EXPECT_EQ(transit->RtspModuleCount(), 1u);

    // One RTP packet interleaved on channel 0, written out by hand: version 2, type 33, sequence 1.
    const char frame[] = "$\x00\x00\x10"
                         "\x80\x21\x00\x01"
                         "\x00\x00\x00\x64"
                         "\x00\x00\x00\x01"
                         "PBK1";
    server.SendRaw(std::string(frame, sizeof frame - 1));
    ASSERT_TRUE(caller.WaitBytes(4));
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        EXPECT_EQ(std::string(caller.bytes.begin(), caller.bytes.end()), "PBK1");
        EXPECT_EQ(caller.kind, MEDIA_KIND_PLAYBACK);
    }
    EXPECT_TRUE(caller.WaitFirstData(id));

    EXPECT_EQ(Pause(id), 0);
    ASSERT_TRUE(server.WaitRequests(3));
    EXPECT_EQ(Resume(id, 2.0f), 0);
    ASSERT_TRUE(server.WaitRequests(4));
    EXPECT_EQ(Speed(id, 4.0f), 0); // playing: PAUSE, then PLAY on its answer
    ASSERT_TRUE(server.WaitRequests(6));
    EXPECT_EQ(Pause(id), 0);
    ASSERT_TRUE(server.WaitRequests(7));
    EXPECT_EQ(Speed(id, 0.5f), 0); // paused: PLAY at once
    ASSERT_TRUE(server.WaitRequests(8));
    EXPECT_EQ(Seek(id, kFrom + 910, kTo), 0);
    ASSERT_TRUE(server.WaitRequests(9));

    OptionPlaybackMsg* option = nullptr;
    qbx::DRef<PavoMessage> query = Command(PAVO_CMD_OPTION_PLAYBACK, id, option);
    EXPECT_EQ(Send(query), 0);
    EXPECT_STREQ(option->szRange, "clock=20261228T083000Z-20261228T090000Z");

    struct Expected {
        const char* method;
        const char* speed;
        const char* range;
    };
    const Expected expected[] = {
        {"SETUP", "(none)", "(none)"},
        {"PLAY", "1.000", "clock=20261228T083000Z-20261228T090000Z"},
        {"PAUSE", "(none)", "(none)"},
        {"PLAY", "2.000", "0"},
        {"PAUSE", "(none)", "(none)"},
        {"PLAY", "4.000", "0"},
        {"PAUSE", "(none)", "(none)"},
        {"PLAY", "0.500", "0"},
        {"PLAY", "(none)", "clock=20261228T084510Z-20261228T090000Z"},
        {"OPTIONS", "(none)", "(none)"},
    };
    std::vector<std::string> reqs = server.Requests();
    ASSERT_EQ(reqs.size(), sizeof expected / sizeof expected[0]);
    EXPECT_EQ(Header(reqs[0], "Transport"), "RTP/AVP/TCP; interleaved=0-1;playmode=playback");
    for (size_t i = 0; i < reqs.size(); ++i) {
        EXPECT_EQ(Method(reqs[i]), expected[i].method) << i;
        EXPECT_EQ(reqs[i].compare(0, Method(reqs[i]).size() + 2 + url.size(), Method(reqs[i]) + " " + url + " "), 0)
            << reqs[i];
        EXPECT_EQ(Header(reqs[i], "Speed"), expected[i].speed) << i << ": " << reqs[i];
        EXPECT_EQ(Header(reqs[i], "Range"), expected[i].range) << i << ": " << reqs[i];
        if (i > 0) {
            EXPECT_EQ(Header(reqs[i], "Session"), "77") << i;
        }
    }

    s.reset();
    EXPECT_EQ(Stop(id), 0);
    EXPECT_FALSE(transit->FindPlaybackSession(id).get());
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    EXPECT_TRUE(WaitStopped(kCmsSession));
}

TEST_F(PlaybackFixture, CommandsWithoutAPlayingSession)
{
    // PLAY is never answered: the session stays at step 3, where pause and the range query are refused.
    ScriptedRtsp server([](const std::string& req) { return Answer(req, false); });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/rec1");
    qbx::DRef<PavoMessage> start = StartByTime();
    start->SendTo(replies.get(), transit, true);
    ASSERT_TRUE(server.WaitRequests(2));
    int id = dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId;
    ASSERT_TRUE(transit->FindPlaybackSession(id).get());
    EXPECT_EQ(transit->FindPlaybackSession(id)->m_mediaStep, MEDIA_STEP_SETUP_DONE);
    const testkit::OwnLogFolder logFolder("test_transit_playback_refused");
    const testkit::LogMark mark;
    EXPECT_EQ(Pause(id), PAVO_RET_UNKNOWN_SESSION);
    EXPECT_TRUE(mark.Since().contains(
        ("[PXK] TransitModule::HandlePausePlayback pbSession is NULL: sessionId[" + std::to_string(id) + "], mediaStep[3]")
            .c_str()))
        << mark.Since().constData();
    OptionPlaybackMsg* option = nullptr;
    EXPECT_EQ(Send(Command(PAVO_CMD_OPTION_PLAYBACK, id, option)), PAVO_RET_UNKNOWN_SESSION);

    const int unknown = id + 1000;
    struct Case {
        const char* what;
        int result;
    };
    const Case cases[] = {
        {"pause", Pause(unknown)},
        {"resume", Resume(unknown, 1.0f)},
        {"speed", Speed(unknown, 2.0f)},
        {"seek", Seek(unknown, kFrom, kTo)},
        {"option", Send(Command(PAVO_CMD_OPTION_PLAYBACK, unknown, option))},
        {"stop", Stop(unknown)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, PAVO_RET_UNKNOWN_SESSION) << c.what;
    EXPECT_EQ(server.Requests().size(), 2u); // nothing further was sent

    EXPECT_EQ(Stop(id), 0);
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(PlaybackFixture, StopBeforeTheServersAnswerCancelsTheStart)
{
    ScriptedRtsp server([](const std::string& req) { return Answer(req, true); });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/rec1");
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_hold = true;
    }
    qbx::DRef<PavoMessage> start = StartByTime();
    size_t from = replies->Size();
    ASSERT_EQ(start->SendTo(replies.get(), transit, true), 0);
    {
        std::unique_lock<std::mutex> g(g_mutex);
        ASSERT_TRUE(g_cv.wait_for(g, std::chrono::seconds(10), [] { return !g_held.empty(); }));
    }
    int id = dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId;
    const testkit::OwnLogFolder logFolder("test_transit_playback_cancel");
    const testkit::LogMark mark;
    EXPECT_EQ(Stop(id), 0);
    qbx::DRef<PavoMessage> held;
    {
        std::lock_guard<std::mutex> g(g_mutex);
        held = g_held.front();
    }
    held->Reply(0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(start->GetInnerMsg(), seen, 10000, from));
    EXPECT_EQ(seen.result, PAVO_RET_ALREADY_CANCELED);
    EXPECT_TRUE(WaitStopped(kCmsSession));
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    EXPECT_TRUE(server.Requests().empty());
    const QByteArray log = mark.Since();
    const std::string seq = std::to_string(id);
    for (const std::string& line :
         {"[PXK] TransitModule::HandleStopPlayback: sessionId[" + seq + "],sessionForCMS[0]",
          "[PXK] TransitModule::OnStartPlaybackResonse StopPlayback: sequence[" + seq + "],sessionForCMS[4711]",
          "[PXK] TransitModule::OnStartPlaybackResonse DelPbSession Session is NULL: sequence[" + seq + "]"})
        EXPECT_TRUE(log.contains(line.c_str())) << line << "\n" << log.constData();
}

// H.264 video frames of the bytes, by our stream parser: (count, all 352x288).
std::pair<int, bool> H264Frames(const std::vector<uint8_t>& bytes)
{
    int handle = SP_CreateStream(0x100000);
    int frames = 0;
    bool sized = true;
    for (size_t at = 0; at < bytes.size(); at += 4096) {
        SP_InputData(handle, bytes.data() + at, static_cast<int>(std::min<size_t>(4096, bytes.size() - at)));
        SP_FRAME_INFO f;
        while (SP_GetOneFrame(handle, &f) == 0) {
            if (f.nType != 1)
                continue;
            ++frames;
            sized = sized && f.nWidth == 352 && f.nHeight == 288;
        }
    }
    SP_Close(handle);
    return {frames, sized};
}

TEST_F(PlaybackFixture, PlaybackThroughTheSimulatorsMediaSide)
{
    GstMediaServer gst({"rec1:Recording 1"}, true);
    ASSERT_GT(gst.Port(), 0) << "the simulator's media side did not start";
    SetUrl("rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/rec1");
    qbx::DRef<PavoMessage> start = StartByTime();
    ASSERT_EQ(Send(start, 20000), 0);
    int id = dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId;
    ASSERT_TRUE(caller.WaitBytes(200000)) << caller.bytes.size();
    EXPECT_TRUE(caller.WaitFirstData(id));
    EXPECT_EQ(Pause(id), 0);
    EXPECT_EQ(Resume(id, 1.0f), 0);
    EXPECT_EQ(Speed(id, 2.0f), 0);
    size_t before = 0;
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        before = caller.bytes.size();
    }
    ASSERT_TRUE(caller.WaitBytes(before + 100000)) << "no data after pause, resume and speed";
    std::vector<uint8_t> bytes;
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        bytes = caller.bytes;
    }
    std::pair<int, bool> frames = H264Frames(bytes);
    EXPECT_GT(frames.first, 25);
    EXPECT_TRUE(frames.second);
    EXPECT_EQ(Stop(id), 0);
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

} // namespace

namespace {

// A media server fails: the playback on it ends and its caller is told with
// its session id; the playback on another server goes on.
TEST_F(PlaybackFixture, MediaServerFailureEndsItsPlaybacks)
{
    ScriptedRtsp failing([](const std::string& req) { return Answer(req, true); });
    ScriptedRtsp healthy([](const std::string& req) { return Answer(req, true); });
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(failing.Port()) + "/rec1";
    std::vector<int> ids;
    for (const std::string& u : {url, "rtsp://127.0.0.1:" + std::to_string(healthy.Port()) + "/rec2"}) {
        SetUrl(u);
        qbx::DRef<PavoMessage> start = StartByTime();
        ASSERT_EQ(Send(start), 0);
        ids.push_back(dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId);
    }
    ASSERT_EQ(2u, transit->RtspModuleCount());

    qbx::DRef<PavoMessage> failure = PavoMessage::Create(PAVO_CMD_SS_EXPCTION);
    qbx::DStr::strcpy_x(dynamic_cast<SSExpctionMsg*>(failure->GetInnerMsg())->szMediaUrl, 1024, url.c_str());
    ASSERT_EQ(0, failure->SendTo(nullptr, transit, true));
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.serverFailures.empty(); }));
        EXPECT_EQ(std::vector<int>{ids[0]}, caller.serverFailures);
    }
    // The caller hears of it before the failed server's module is gone.
    EXPECT_TRUE(cmstest::WaitUntil([&] { return !transit->FindPlaybackSession(ids[0]).get(); }));
    EXPECT_TRUE(cmstest::WaitUntil([&] { return transit->RtspModuleCount() == 1u; })) << transit->RtspModuleCount();
    EXPECT_TRUE(transit->FindPlaybackSession(ids[1]).get());
}

// The server list is asked of the central server, then of the picture server client.
TEST_F(PlaybackFixture, ServerListRelaysThroughBothServers)
{
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_QUERY_SERVER_LIST);
    QueryServerListMsg* r = dynamic_cast<QueryServerListMsg*>(msg->GetInnerMsg());
    qbx::DStr::strcpy_x(r->domainId, sizeof r->domainId, "d1");
    ASSERT_EQ(0, Send(msg));
    ASSERT_EQ(2u, r->servers.size());
    EXPECT_STREQ("cms-servers", r->servers[0].name);
    EXPECT_STREQ("pcs-servers", r->servers[1].name);
    EXPECT_EQ(1, r->relayStage);

    // A central server failure is the answer; the picture server is not asked.
    qbx::DRef<PavoMessage> failing = PavoMessage::Create(PAVO_CMD_QUERY_SERVER_LIST);
    QueryServerListMsg* f = dynamic_cast<QueryServerListMsg*>(failing->GetInnerMsg());
    qbx::DStr::strcpy_x(f->domainId, sizeof f->domainId, "x9");
    EXPECT_EQ(PAVO_RET_SENDDATA_EMPTY, Send(failing));
    EXPECT_EQ(1u, f->servers.size());
}

} // namespace

namespace {

// The media server's SET_PARAMETER ends the data: the caller is told with the
// playback's session id and its play mode (1 playback, 2 download) as the
// type; the session stays open.
TEST_F(PlaybackFixture, EndOfDataReachesTheCallerWithThePlayMode)
{
    for (int playMode : {2, 1}) {
        ScriptedRtsp server([](const std::string& req) { return Answer(req, true); });
        SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/rec1");
        qbx::DRef<PavoMessage> start = StartByTime();
        dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nPlayMode = playMode;
        ASSERT_EQ(Send(start), 0);
        const int id = dynamic_cast<StartPbByTimeExMsg*>(start->GetInnerMsg())->nSessionId;
        server.SendRaw("SET_PARAMETER rtsp://127.0.0.1/rec1 RTSP/1.0\r\nCSeq: 1\r\n\r\n");
        {
            std::unique_lock<std::mutex> g(caller.mutex);
            ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.dataOver.empty(); }));
            EXPECT_EQ(caller.dataOver, (std::vector<std::pair<int, int>>{{id, playMode}}));
            caller.dataOver.clear();
        }
        EXPECT_TRUE(transit->FindPlaybackSession(id).get()) << "the session stays open";
        EXPECT_EQ(Stop(id), 0);
    }
}

// Stopping the module with a playback open sends no stop to the central
// server and no TEARDOWN, and leaves no session or RTSP module behind.
TEST_F(PlaybackFixture, StopWithAnOpenPlaybackTellsNobody)
{
    ScriptedRtsp server([](const std::string& req) { return Answer(req, true); });
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/rec1");
    qbx::DRef<PavoMessage> start = StartByTime();
    ASSERT_EQ(Send(start), 0);
    ASSERT_EQ(transit->PlaybackSessionCount(), 1u);
    transit->Stop();
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (const std::string& req : server.Requests())
        EXPECT_NE(Method(req), "TEARDOWN") << req;
    std::lock_guard<std::mutex> g(g_mutex);
    EXPECT_TRUE(g_stopped.empty());
}

} // namespace
