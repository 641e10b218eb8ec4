// Talk through the transit module: a central-server stand-in hands out the
// URL of a scripted RTSP server whose requests are checked as text; audio
// sent interleaved by hand reaches the data callback after the start
// buffer, 8-bit audio shifted by 128; audio handed in goes out as
// interleaved RTP; pause and resume; a wrong audio format, unknown
// sessions, a talk given up by the server; and a talk with the simulator's
// media side: its voice received, ours sent while it keeps playing.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "CmsFixture.h"
#include "TransitModuleFixture.h"
#include "WaitUntil.h"
#include "RtspTestPeers.h"
#include "qbx/DStr.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/IPavoTalk.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/MsgCallbackModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoEntityImpl.h"
#include "sdk/Src/PavoLoginState.h"
#include "sdk/Src/PavoRecords.h"
#include "sdk/Src/PavoRegistry.h"
#include "sdk/Src/PavoRet.h"
#include "tests/fakes/TestLog.h"

using namespace Pavo;
using rtsptest::GstMediaServer;
using rtsptest::ScriptedRtsp;

namespace {

const int kCmsSession = 5150;
const int kTalkNotices = 5; // callback type of the talk commands' notices

std::mutex g_mutex;
std::condition_variable g_cv;
std::string g_url;
std::vector<std::string> g_nextUrls; // handed out first, one per start
int g_answerAudioType = 0;
std::vector<int> g_stopped; // session-for-CMS ids told to stop
const char kHeldCamera[] = "held";
std::vector<qbx::DRef<PavoMessage>> g_held; // starts of kHeldCamera, never answered

class TalkCmsStandIn : public PavoModule, public IPavoLoginState {
public:
    explicit TalkCmsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_CMS, e) {}
    bool IsLogined() const override { return true; }

protected:
    int DealWithOneRequest(PavoMessage* m) override
    {
        StartTalkExMsg* t = dynamic_cast<StartTalkExMsg*>(m->GetInnerMsg());
        if (!t)
            return PAVO_RET_MSG_INVALID_CMD;
        std::lock_guard<std::mutex> g(g_mutex);
        if (std::string(t->szCameraId) == kHeldCamera) {
            g_held.emplace_back(m);
            return 0;
        }
        t->strUrl = g_url;
        if (!g_nextUrls.empty()) {
            t->strUrl = g_nextUrls.front();
            g_nextUrls.erase(g_nextUrls.begin());
        }
        t->nSessionForCMS = kCmsSession;
        t->nToken = RtstMsg::kNoToken;
        t->nAnsAudioType = g_answerAudioType;
        t->nAnsAudioBits = 8;
        t->nAnsSampleRate = 8000;
        m->Reply(0);
        return 0;
    }
    int DealWithOneNotify(PavoMessage* m) override
    {
        if (StopTalkExMsg* stop = dynamic_cast<StopTalkExMsg*>(m->GetInnerMsg())) {
            std::lock_guard<std::mutex> g(g_mutex);
            g_stopped.push_back(stop->nSessionForCMS);
            g_cv.notify_all();
        }
        return 0;
    }
};

PavoModule* NewTalkCmsStandIn(PavoEntityImpl* e)
{
    return new TalkCmsStandIn(e);
}

struct Caller {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<std::string> chunks; // one per callback
    int kind = 0;
    std::vector<int> givenUp;
    bool WaitChunks(size_t n)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::seconds(10), [&] { return chunks.size() >= n; });
    }
    size_t Chunks()
    {
        std::lock_guard<std::mutex> g(mutex);
        return chunks.size();
    }
};

void OnMedia(int32_t, int32_t kind, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    std::lock_guard<std::mutex> g(c->mutex);
    c->kind = kind;
    c->chunks.emplace_back(reinterpret_cast<const char*>(data), static_cast<size_t>(length));
    c->cv.notify_all();
}

int OnNotice(int, PavoCBMessage* msg, void* user)
{
    Caller* c = static_cast<Caller*>(user);
    if (TalkExpctionMsg* n = dynamic_cast<TalkExpctionMsg*>(msg)) {
        std::lock_guard<std::mutex> g(c->mutex);
        c->givenUp.push_back(n->nSessionId);
        c->cv.notify_all();
    }
    return 0;
}

std::string Answer(const std::string& req)
{
    if (req.compare(0, 5, "SETUP") == 0)
        return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 77\r\n"
               "Transport: RTP/AVP/TCP;unicast;interleaved=0-1\r\n\r\n";
    return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 77\r\n\r\n";
}

std::string Header(const std::string& req, const std::string& name)
{
    size_t at = req.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return "(none)";
    at += 4 + name.size();
    return req.substr(at, req.find("\r\n", at) - at);
}

// One RTP packet interleaved on channel 0: version 2, payload type 8, the sequence number, the payload.
std::string AudioFrame(uint16_t seq, const std::string& payload)
{
    std::string rtp = std::string("\x80\x08", 2) + char(seq >> 8) + char(seq & 0xFF) +
                      std::string("\x00\x00\x01\x40"
                                  "\x00\x00\x00\x09",
                                  8) +
                      payload;
    return std::string("$\x00", 2) + char(rtp.size() >> 8) + char(rtp.size() & 0xFF) + rtp;
}

class TalkFixture : public cmstest::TransitModuleFixture {
protected:
    void SetUp() override
    {
        {
            std::lock_guard<std::mutex> g(g_mutex);
            g_answerAudioType = 0;
            g_stopped.clear();
            g_nextUrls.clear();
            g_held.clear();
        }
        RegisterServerModule(PAVO_MDL_CMS, &NewTalkCmsStandIn);
        ASSERT_NO_FATAL_FAILURE(MakeEntity());
        entity->GetCallbackModule()->AddCallbackInfo(kTalkNotices, &OnNotice, &caller);
    }
    void TearDown() override
    {
        if (entity)
            entity->GetCallbackModule()->DelCallbackInfo(kTalkNotices, &OnNotice, &caller);
        TransitModuleFixture::TearDown();
        std::lock_guard<std::mutex> g(g_mutex);
        g_held.clear();
    }
    void SetUrl(const std::string& url)
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_url = url;
    }
    // A device talk's start over TCP (8-bit audio unless told); its session id is its sequence.
    qbx::DRef<PavoMessage> NewStart(const char* camera = "1000001", int audioType = 0, int talkType = 1)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_START_TALK_EX);
        StartTalkExMsg* r = dynamic_cast<StartTalkExMsg*>(msg->GetInnerMsg());
        r->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, camera);
        r->nAudioType = audioType;
        r->nAudioBits = 8;
        r->nSampleRate = 8000;
        r->nTransType = 1;
        r->nTalkType = talkType;
        r->pDataCallback = &OnMedia;
        r->pUserParam = &caller;
        return msg;
    }
    int StartTalk(int& id, int audioType = 0, int talkType = 1)
    {
        qbx::DRef<PavoMessage> msg = NewStart("1000001", audioType, talkType);
        int result = Send(msg);
        id = dynamic_cast<StartTalkExMsg*>(msg->GetInnerMsg())->nSessionId;
        return result;
    }
    template <class R>
    int Command(int cmd, int sessionId)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(cmd);
        dynamic_cast<R*>(msg->GetInnerMsg())->nSessionId = sessionId;
        return Send(msg);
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

TEST_F(TalkFixture, TalkReceivesSendsPausesResumesAndStops)
{
    ScriptedRtsp server(&Answer);
    std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/talk/1000001";
    SetUrl(url);
    int id = 0;
    ASSERT_EQ(StartTalk(id), 0);
    {
        qbx::DRef<TalkSession> s = transit->FindTalkSession(id);
        ASSERT_TRUE(s.get());
        EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
        EXPECT_EQ(s->sessionForCMS, kCmsSession);
    }
    std::vector<std::string> reqs = server.Requests();
    ASSERT_EQ(reqs.size(), 2u);
    EXPECT_EQ(reqs[0].compare(0, 6 + url.size() + 10, "SETUP " + url + " RTSP/1.0\r"), 0) << reqs[0];
    EXPECT_EQ(Header(reqs[0], "Transport"), "RTP/AVP/TCP; interleaved=0-1;playmode=playback");
    EXPECT_EQ(reqs[1].compare(0, 5 + url.size() + 10, "PLAY " + url + " RTSP/1.0\r"), 0) << reqs[1];
    EXPECT_EQ(Header(reqs[1], "Session"), "77");

    // The first 1200 bytes are held; the next payload brings them out in one
    // callback, shifted by 128, and is itself not delivered.
    server.SendRaw(AudioFrame(1, std::string(700, '\x10')));
    server.SendRaw(AudioFrame(2, std::string(500, '\x7F')));
    server.SendRaw(AudioFrame(3, "skip"));
    server.SendRaw(AudioFrame(4, std::string("\x00\x01\xFF", 3)));
    ASSERT_TRUE(caller.WaitChunks(2));
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        ASSERT_EQ(caller.chunks.size(), 2u);
        EXPECT_EQ(caller.chunks[0], std::string(700, '\x90') + std::string(500, '\xFF'));
        EXPECT_EQ(caller.chunks[1], std::string("\x80\x81\x7F", 3));
        EXPECT_EQ(caller.kind, MEDIA_KIND_TALK);
    }

    // Audio handed in goes out as one interleaved RTP packet on channel 0.
    EXPECT_EQ(TransitModule::SendAudioCallback(reinterpret_cast<const unsigned char*>("HELLO"), 5, transit), 0);
    ASSERT_TRUE(server.WaitFrames(1));
    std::string out = server.Frames()[0];
    ASSERT_EQ(out.size(), 4u + 12u + 5u);
    EXPECT_EQ(out.substr(0, 4), std::string("$\x00\x00\x11", 4));
    EXPECT_EQ(static_cast<unsigned char>(out[4]) >> 6, 2);
    EXPECT_EQ(out.substr(16), "HELLO");
    // The send function the talk module hands out reaches the same talk.
    RegisterFuncModules();
    IPavoTalk* talkModule = dynamic_cast<IPavoTalk*>(entity->GetFuncMdl(PAVO_FUNC_TALK));
    ASSERT_NE(nullptr, talkModule);
    fPavoSendAudio send = nullptr;
    void* context = nullptr;
    ASSERT_EQ(0, talkModule->GetAudioSendFunction(&send, &context));
    ASSERT_TRUE(send && context);
    send("WORLD", 5, context);
    ASSERT_TRUE(server.WaitFrames(2));
    EXPECT_EQ(server.Frames()[1].substr(16), "WORLD");

    // Paused once the PAUSE is answered (what a paused talk delivers is
    // covered with the session alone); the resume's PLAY brings audio back.
    EXPECT_EQ(Command<PauseTalkMsg>(PAVO_CMD_PAUSE_TALK, id), 0);
    ASSERT_TRUE(server.WaitRequests(3));
    for (int i = 0; i < 500 && transit->FindTalkSession(id)->GetPauseState() != PAUSE_PAUSED; ++i)
        server.WaitRequests(100, 10);
    ASSERT_EQ(transit->FindTalkSession(id)->GetPauseState(), PAUSE_PAUSED);
    EXPECT_EQ(Command<ResumeTalkMsg>(PAVO_CMD_RESUME_TALK, id), 0);
    EXPECT_EQ(transit->FindTalkSession(id)->GetPauseState(), PAUSE_RUNNING);
    ASSERT_TRUE(server.WaitRequests(4));
    server.SendRaw(AudioFrame(6, "again"));
    ASSERT_TRUE(caller.WaitChunks(3));
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        EXPECT_EQ(caller.chunks.back(), std::string("\xE1\xE7\xE1\xE9\xEE", 5)); // "again" + 128
    }
    reqs = server.Requests();
    EXPECT_EQ(reqs[2].compare(0, 6, "PAUSE "), 0) << reqs[2];
    EXPECT_EQ(reqs[3].compare(0, 5, "PLAY "), 0) << reqs[3];
    EXPECT_EQ(Header(reqs[3], "Session"), "77");

    EXPECT_EQ(Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, id), 0);
    EXPECT_TRUE(WaitStopped(kCmsSession));
    EXPECT_EQ(transit->TalkSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    // No playing talk is left: audio goes nowhere and that is no failure.
    EXPECT_EQ(TransitModule::SendAudioCallback(reinterpret_cast<const unsigned char*>("X"), 1, transit), 0);
}

TEST_F(TalkFixture, AnotherAudioFormatIsRefusedAndStoppedOnTheServer)
{
    ScriptedRtsp server(&Answer);
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/talk/1000001");
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_answerAudioType = 1;
    }
    int id = 0;
    EXPECT_EQ(StartTalk(id), PAVO_RET_TALK_INNVALIDPARAM);
    EXPECT_TRUE(WaitStopped(kCmsSession));
    EXPECT_EQ(transit->TalkSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(TalkFixture, CommandsOnUnknownTalks)
{
    struct Case {
        const char* what;
        int result;
    };
    const Case cases[] = {
        {"stop", Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, 4242)},
        {"pause", Command<PauseTalkMsg>(PAVO_CMD_PAUSE_TALK, 4242)},
        {"resume", Command<ResumeTalkMsg>(PAVO_CMD_RESUME_TALK, 4242)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, PAVO_RET_UNKNOWN_SESSION) << c.what;
}

TEST_F(TalkFixture, TalkGivenUpByTheServerIsClosedAndPassedOn)
{
    ScriptedRtsp server(&Answer);
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/talk/1000001");
    int id = 0;
    ASSERT_EQ(StartTalk(id), 0);
    qbx::DRef<PavoMessage> notice = PavoMessage::Create(PAVO_CMD_TALK_EXPCTION);
    TalkExpctionMsg* r = dynamic_cast<TalkExpctionMsg*>(notice->GetInnerMsg());
    r->nExceptionType = 1;
    r->nSessionId = kCmsSession;
    ASSERT_EQ(notice->SendTo(nullptr, transit, true), 0);
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.givenUp.empty(); }));
        EXPECT_EQ(caller.givenUp[0], id);
    }
    EXPECT_EQ(transit->TalkSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TalkFixture, TalkServerFailureEndsTheTalksOnThatServer)
{
    // A failed media server (kind 0, its URL): the talk on it ends, the caller
    // is told and the server's module goes; a talk on another server stays.
    ScriptedRtsp failing(&Answer), healthy(&Answer);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(failing.Port()) + "/talk/1000001";
    int id = 0, other = 0;
    SetUrl(url);
    ASSERT_EQ(StartTalk(id), 0);
    SetUrl("rtsp://127.0.0.1:" + std::to_string(healthy.Port()) + "/talk/1000001");
    ASSERT_EQ(StartTalk(other, 0, 2), 0);
    ASSERT_EQ(transit->RtspModuleCount(), 2u);
    qbx::DRef<PavoMessage> notice = PavoMessage::Create(PAVO_CMD_TALK_EXPCTION);
    TalkExpctionMsg* r = dynamic_cast<TalkExpctionMsg*>(notice->GetInnerMsg());
    r->nExceptionType = 0;
    qbx::DStr::strcpy_x(r->szMediaUrl, sizeof r->szMediaUrl, url.c_str());
    ASSERT_EQ(notice->SendTo(nullptr, transit, true), 0);
    {
        std::unique_lock<std::mutex> g(caller.mutex);
        ASSERT_TRUE(caller.cv.wait_for(g, std::chrono::seconds(10), [&] { return !caller.givenUp.empty(); }));
        EXPECT_EQ(caller.givenUp, std::vector<int>{id});
    }
    EXPECT_TRUE(cmstest::WaitUntil([&] { return transit->RtspModuleCount() == 1u; }));
    EXPECT_FALSE(transit->FindTalkSession(id).get());
    EXPECT_TRUE(transit->FindTalkSession(other).get());
}

TEST_F(TalkFixture, TalkWithTheSimulatorsMediaSide)
{
    GstMediaServer gst({"talk1:Talk 1"}, true);
    ASSERT_GT(gst.Port(), 0) << "the simulator's media side did not start";
    SetUrl("rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/talk1");
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_answerAudioType = 1;
    }
    int id = 0;
    ASSERT_EQ(StartTalk(id, 1), 0);
    ASSERT_TRUE(caller.WaitChunks(3));
    {
        std::lock_guard<std::mutex> g(caller.mutex);
        EXPECT_GE(caller.chunks[0].size(), size_t(TalkSession::kStartBytes));
        EXPECT_EQ(caller.kind, MEDIA_KIND_TALK);
    }
    // 20 ms of A-law silence at a time; the server keeps the talk playing.
    const std::string silence(160, '\xD5');
    for (int i = 0; i < 25; ++i)
        ASSERT_EQ(TransitModule::SendAudioCallback(reinterpret_cast<const unsigned char*>(silence.data()),
                                                   static_cast<int>(silence.size()), transit),
                  0)
            << i;
    size_t seen = caller.Chunks();
    ASSERT_TRUE(caller.WaitChunks(seen + 10)) << "no audio after ours was sent";
    EXPECT_EQ(transit->FindTalkSession(id)->m_mediaStep, MEDIA_STEP_PLAYING);
    EXPECT_EQ(Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, id), 0);
    EXPECT_TRUE(WaitStopped(kCmsSession));
    EXPECT_EQ(transit->TalkSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(TalkFixture, RelayTalkPassesItsAudioToTheOtherTalk)
{
    ScriptedRtsp a(&Answer), b(&Answer);
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_nextUrls = {"rtsp://127.0.0.1:" + std::to_string(a.Port()) + "/talk/1",
                      "rtsp://127.0.0.1:" + std::to_string(b.Port()) + "/talk/2"};
    }
    int idA = 0, idB = 0;
    ASSERT_EQ(StartTalk(idA, 0, 3), 0);
    ASSERT_EQ(StartTalk(idB, 0, 3), 0);
    EXPECT_TRUE(transit->FindTalkSession(idA)->IsRelay());
    EXPECT_EQ(transit->FindTalkSession(idA)->m_talkType, 1);

    // A's first 1200 bytes stay in its start buffer; what follows goes out on B.
    a.SendRaw(AudioFrame(1, std::string(1200, 'a')));
    a.SendRaw(AudioFrame(2, "relay"));
    ASSERT_TRUE(b.WaitFrames(1));
    std::string out = b.Frames()[0];
    ASSERT_EQ(out.size(), 4u + 12u + 5u);
    EXPECT_EQ(out.substr(16), "relay");
    EXPECT_TRUE(a.Frames().empty());
    EXPECT_EQ(caller.Chunks(), 0u); // relay talks never reach the callback

    EXPECT_EQ(Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, idA), 0);
    // The relay's queue empties once its sending thread has let go of the last packet.
    EXPECT_TRUE(cmstest::WaitUntil([&] { return transit->RelayQueueSize(idA) == 0u; })) << transit->RelayQueueSize(idA);
    EXPECT_EQ(Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, idB), 0);
    EXPECT_EQ(transit->TalkSessionCount(), 0u);
}

} // namespace

// RTSP answers that find no parked request are logged by their sequence,
// talk's under its own handler names and a given URL's under the live ones.
TEST_F(TalkFixture, AnswersWithoutAParkedRequestAreLoggedBySequence)
{
    const testkit::OwnLogFolder logFolder("test_transit_talk_unparked");
    struct Case {
        int playType;
        bool urlMode;
        int step;
        const char* handler;
    };
    const Case cases[] = {
        {3, false, RtstMsg::STEP_SETUP, "OnTalkSetupResponse"},
        {3, false, RtstMsg::STEP_PLAY, "OnTalkPlayResponse"},
        {1, true, RtstMsg::STEP_SETUP, "OnRealSetupResponse"},
        {1, true, RtstMsg::STEP_PLAY, "OnRealPlayResponse"},
    };
    for (const Case& c : cases) {
        const testkit::LogMark mark;
        qbx::DRef<PavoMessage> answer = PavoMessage::Create(PAVO_CMD_RTST);
        RtstMsg* r = dynamic_cast<RtstMsg*>(answer->GetInnerMsg());
        r->playType = c.playType;
        r->rtspUrlMode = c.urlMode;
        r->reqType = c.step;
        r->nSequence = entity->GetSequence();
        r->mediaSessId = 4242;
        ASSERT_EQ(answer->SendTo(transit, replies.get(), true), 0);
        answer->Reply(0);
        const std::string line = std::string("[PXK] TransitModule::") + c.handler +
                                 " PopWaitingMsg not found: sequence[" + std::to_string(r->nSequence) + "]";
        EXPECT_TRUE(cmstest::WaitUntil([&] { return mark.Since().contains(line.c_str()); }))
            << line << "\n"
            << mark.Since().constData();
    }
}

namespace {

// The log's line holding text; empty without one.
std::string LineWith(const QByteArray& log, const std::string& text)
{
    for (const QByteArray& line : log.split('\n'))
        if (line.contains(text.c_str()))
            return line.toStdString();
    return std::string();
}

} // namespace

// A talk's SETUP answer under the sequence a start is parked under: without
// the talk's session the start is answered 15; with a session that has no
// RTSP module yet (its start still with the central server) the text is
// logged at error level and the start left unanswered.
TEST_F(TalkFixture, SetupAnswersWithoutTheSessionOrItsModule)
{
    const testkit::OwnLogFolder logFolder("test_transit_talk_setup_unmatched");
    // Neither server answers: each start stays parked at its SETUP.
    auto silent = [](const std::string&) { return std::string(); };
    ScriptedRtsp first(silent), second(silent);
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_nextUrls = {"rtsp://127.0.0.1:" + std::to_string(first.Port()) + "/talk/1",
                      "rtsp://127.0.0.1:" + std::to_string(second.Port()) + "/talk/2"};
    }
    // Posts a start and gives the sequence its request is parked under: the
    // SETUP takes the one after the start's, its module the next as CSeq.
    auto park = [&](ScriptedRtsp& server, qbx::DRef<PavoMessage>& start) {
        start = NewStart();
        const int sequence = start->GetInnerMsg()->nSequence;
        EXPECT_EQ(0, start->SendTo(replies.get(), transit, true));
        if (!server.WaitRequests(1))
            return -1;
        EXPECT_EQ(std::to_string(sequence + 2), Header(server.Requests()[0], "CSeq"));
        return sequence + 1;
    };
    auto answer = [&](int sequence, int sessionId) {
        qbx::DRef<PavoMessage> a = PavoMessage::Create(PAVO_CMD_RTST);
        RtstMsg* r = dynamic_cast<RtstMsg*>(a->GetInnerMsg());
        r->playType = 3;
        r->reqType = RtstMsg::STEP_SETUP;
        r->nSequence = sequence;
        r->mediaSessId = sessionId;
        ASSERT_EQ(a->SendTo(transit, replies.get(), true), 0);
        a->Reply(0);
    };
    cmstest::Seen seen;

    qbx::DRef<PavoMessage> gone;
    const int goneSequence = park(first, gone);
    ASSERT_GT(goneSequence, 0);
    {
        const testkit::LogMark mark;
        answer(goneSequence, 4242);
        ASSERT_TRUE(replies->WaitForRecord(gone->GetInnerMsg(), seen, 10000, 0));
        EXPECT_EQ(PAVO_RET_ALREADY_CANCELED, seen.result);
        const std::string text =
            "[PXK] TransitModule::OnTalkSetupResponse pTalkSession is NULL: sequence[" + std::to_string(goneSequence) + "]";
        EXPECT_TRUE(cmstest::WaitUntil([&] { return !LineWith(mark.Since(), text).empty(); })) << mark.Since().constData();
    }

    qbx::DRef<PavoMessage> held = NewStart(kHeldCamera);
    const int heldId = held->GetInnerMsg()->nSequence;
    ASSERT_EQ(0, held->SendTo(replies.get(), transit, true));
    ASSERT_TRUE(cmstest::WaitUntil([&] {
        std::lock_guard<std::mutex> g(g_mutex);
        return !g_held.empty();
    }));
    ASSERT_TRUE(transit->FindTalkSession(heldId).get());
    qbx::DRef<PavoMessage> unanswered;
    const int parkedSequence = park(second, unanswered);
    ASSERT_GT(parkedSequence, 0);
    const int parkedId = unanswered->GetInnerMsg()->nSequence; // the talk's session id
    {
        const testkit::LogMark mark;
        answer(parkedSequence, heldId);
        const std::string text = "[PXK] TransitModule::OnPlaybackSetupResponse  rtsp not Find RtspMdl[0]";
        EXPECT_TRUE(cmstest::WaitUntil([&] { return !LineWith(mark.Since(), text).empty(); })) << mark.Since().constData();
        EXPECT_NE(std::string::npos, LineWith(mark.Since(), text).find(" ERROR [sdk] ")) << LineWith(mark.Since(), text);
    }
    // The stop is handled after the answer: by then the start has had none.
    EXPECT_EQ(0, Command<StopTalkExMsg>(PAVO_CMD_STOP_TALK_EX, parkedId));
    EXPECT_FALSE(replies->WaitForRecord(unanswered->GetInnerMsg(), seen, 0, 0));
}
