// The RTSP module's own dialogue, byte for byte, against a scripted server:
// URL forms, Transport forms, PLAY headers, the answer's fields, keep-alive,
// redirect, end of data, connection loss and failures.
#include <cstring>

#include "RtspModuleFixture.h"
#include "RtspTestPeers.h"
#include "sdk/Src/MsgCleanupStrategy.h"
#include "sdk/Src/PavoRet.h"

using namespace Pavo;
using rtsptest::RtspModuleFixture;
using rtsptest::ScriptedRtsp;

namespace {

const char kOk[] =
    "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 12345678\r\n"
    "Transport: RTP/AVP/UDP;unicast;client_port=5000-5001;server_port=7000-7001\r\nRange: npt=0-30\r\n\r\n";

std::string Ok(const std::string&)
{
    return kOk;
}

// The request with its CSeq value replaced by "{cseq}".
std::string Masked(std::string request)
{
    size_t at = request.find("CSeq: ");
    if (at != std::string::npos) {
        at += 6;
        request.replace(at, request.find("\r\n", at) - at, "{cseq}");
    }
    return request;
}

class RtspDialogue : public RtspModuleFixture {};

TEST_F(RtspDialogue, RequestsAsWritten)
{
    ScriptedRtsp server(Ok);
    const std::string url = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam";
    struct Case {
        const char* what;
        int kind;
        bool multicast;
        std::function<void(RtstMsg&)> fill;
        std::string expected; // request text with "{url}" and "{cseq}"
    } cases[] = {
        {"setup by track, interleaved", 2, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_SETUP_TRACK;
             r.token = 4660;
             r.suffix = "701";
         },
         "SETUP {url}?token=4660&trackID=701 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n"
         "Transport: RTP/AVP/TCP; interleaved=0-1;playmode=playback\r\n\r\n"},
        {"setup by track without token", 2, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_SETUP_TRACK;
             r.token = RtstMsg::kNoToken;
             r.suffix = "702";
         },
         "SETUP {url}?token=4294967295&trackID=702 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n"
         "Transport: RTP/AVP/TCP; interleaved=0-1;playmode=playback\r\n\r\n"},
        {"setup over udp, bare url", 0, false,
         [](RtstMsg& r) {
             r.token = RtstMsg::kNoToken;
             r.clientPort = 5000;
         },
         "SETUP {url} RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nTransport: "
         "RTP/AVP/UDP;unicast;client_port=5000-5001;playmode=playback\r\n\r\n"},
        {"setup to a destination, download", 0, false,
         [](RtstMsg& r) {
             r.token = 7;
             r.hasSuffix = true;
             r.suffix = "&x=1";
             r.destTransport = 2;
             r.destination = "10.1.1.1";
             r.destPort = 6000;
             r.playMode = 2;
         },
         "SETUP {url}?token=7&x=1 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n"
         "Transport: NONE/AVP/UDP;unicast;destination=10.1.1.1;client_port=6000-6001;playmode=download\r\n\r\n"},
        {"setup over sip form", 0, false,
         [](RtstMsg& r) {
             r.token = 7;
             r.hasSuffix = true;
             r.destTransport = 3;
             r.destination = "10.1.1.2";
             r.destPort = 7000;
         },
         "SETUP {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n"
         "Transport: RTP/AVP/SIP;unicast;destination=10.1.1.2;client_port=7000-7001;playmode=playback\r\n\r\n"},
        {"setup over the platform's tcp", 1, false, [](RtstMsg& r) { r.token = 7; },
         "SETUP {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nTransport: "
         "RTP/AVP/ZVTP;unicast;playmode=playback\r\n\r\n"},
        {"setup multicast without rtp", 0, true,
         [](RtstMsg& r) {
             r.token = 7;
             r.suffix = "901";
         },
         "SETUP {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nTransport: "
         "NONE/AVP/UDP;multicast;playmode=playback\r\n\r\n"},
        {"setup multicast", 0, true, [](RtstMsg& r) { r.token = 7; },
         "SETUP {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nTransport: "
         "RTP/AVP/UDP;multicast;playmode=playback\r\n\r\n"},
        {"live play", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY;
             r.token = 7;
             r.rtspSession = "12345678";
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nSession: 12345678\r\n\r\n"},
        {"playback play by clock at speed 2", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY;
             r.playType = 2;
             r.token = 7;
             r.rtspSession = "12345678";
             r.speed = 2.0f;
             r.startTime = 1700000000;
             r.endTime = 1700003600;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nRange: "
         "clock=20231114T221320Z-20231114T231320Z\r\n"
         "Session: 12345678\r\nSpeed: 2.000\r\n\r\n"},
        {"playback play backwards at 0.5", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY;
             r.playType = 2;
             r.token = 7;
             r.reverse = true;
             r.speed = 0.5f;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nRange: 0\r\nScale: -0.500\r\n\r\n"},
        {"download play backwards", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY;
             r.playType = 2;
             r.playMode = 2;
             r.token = 7;
             r.reverse = true;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nRange: 0\r\nScale: -16.000\r\n\r\n"},
        {"download play with only a start", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY;
             r.playType = 2;
             r.playMode = 2;
             r.token = 7;
             r.startTime = 1700000000;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nSpeed: full\r\n\r\n"},
        {"play from a byte", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY_BYTES;
             r.token = 7;
             r.startTime = 123456;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nRange: byte=123456-\r\n\r\n"},
        {"play a clock range", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PLAY_CLOCK;
             r.token = 7;
             r.startTime = 1700000000;
             r.endTime = 1700000060;
         },
         "PLAY {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nRange: "
         "clock=20231114T221320Z-20231114T221420Z\r\n\r\n"},
        {"pause", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_PAUSE;
             r.token = 7;
             r.rtspSession = "12345678";
         },
         "PAUSE {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nSession: 12345678\r\n\r\n"},
        {"teardown", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_TEARDOWN;
             r.token = 7;
             r.rtspSession = "12345678";
         },
         "TEARDOWN {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\nSession: 12345678\r\n\r\n"},
        {"options", 0, false,
         [](RtstMsg& r) {
             r.reqType = RtstMsg::STEP_OPTIONS;
             r.token = 7;
         },
         "OPTIONS {url}?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n\r\n"},
    };
    size_t seen = 0;
    for (const Case& k : cases) {
        CRTSPClientCommMdl* m = Make(k.kind, server.Port(), k.multicast);
        qbx::DRef<PavoMessage> msg;
        RtstMsg* r = NewRequest(msg, RtstMsg::STEP_SETUP, url + "|rtsp://127.0.0.2:1/other", 0);
        k.fill(*r);
        ASSERT_EQ(Ask(m, msg), 0) << k.what;
        ASSERT_TRUE(server.WaitRequests(seen + 1)) << k.what;
        std::string expected = k.expected;
        expected.replace(expected.find("{url}"), 5, url);
        EXPECT_EQ(Masked(server.Requests()[seen]), expected) << k.what;
        ++seen;
        EXPECT_EQ(r->rtspMdlId, m->ModuleId());
        if (r->reqType == RtstMsg::STEP_SETUP) {
            EXPECT_EQ(r->rtspSession, "12345678");
            EXPECT_EQ(r->transport, "RTP/AVP/UDP;unicast;client_port=5000-5001;server_port=7000-7001");
        }
        if (r->reqType == RtstMsg::STEP_OPTIONS) {
            EXPECT_EQ(r->range, "npt=0-30");
        }
    }
}

TEST_F(RtspDialogue, KeepAliveIsOptionsStarAfterFortySeconds)
{
    ScriptedRtsp server(Ok);
    CRTSPClientCommMdl* m = Make(0, server.Port());
    qbx::DRef<PavoMessage> msg;
    NewRequest(msg, RtstMsg::STEP_SETUP, "rtsp://127.0.0.1/cam", 7)->clientPort = 5000;
    ASSERT_EQ(Ask(m, msg), 0);
    clock += 39;
    // Several ticks pass (10 ms each) and read the clock; nothing is sent before 40 s.
    const int reads = clockReads;
    ASSERT_TRUE(cmstest::WaitUntil([&] { return clockReads >= reads + 3; }));
    EXPECT_EQ(server.Requests().size(), 1u);
    clock += 1;
    ASSERT_TRUE(server.WaitRequests(2));
    EXPECT_EQ(Masked(server.Requests()[1]), "OPTIONS * RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n\r\n");
    // Its answer finds no parked request and is dropped; the next keep-alive comes 40 s later.
    clock += 40;
    ASSERT_TRUE(server.WaitRequests(3));
    EXPECT_EQ(Masked(server.Requests()[2]), "OPTIONS * RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n\r\n");
    EXPECT_EQ(m->WaitingCount(), 0u);
    // Nor 39 s after that one.
    clock += 39;
    const int later = clockReads;
    ASSERT_TRUE(cmstest::WaitUntil([&] { return clockReads >= later + 3; }));
    EXPECT_EQ(server.Requests().size(), 3u);
}

// Without an entity there is no periodic poll: each request leaves at once
// and each answer is read as it arrives, on plain and interleaved connections.
TEST_F(RtspDialogue, AnswersArriveWithoutThePeriodicPoll)
{
    ScriptedRtsp server(Ok);
    for (int kind : {0, 2}) {
        SCOPED_TRACE(kind);
        auto m = qbx::DRef<CRTSPClientCommMdl>::adopt(
            new CRTSPClientCommMdl(900 + kind, nullptr, kind, true, false, transit.get()));
        m->SetServerAddrs("127.0.0.1", server.Port(), "", 0, "", 0, "", 0);
        CRTPCommUnit unit(1, nullptr);
        if (kind == 2) {
            unit.CreateRtpSession(RTP_TRANSPORT_INTERLEAVED);
            ASSERT_EQ(m->AttachRtpSession(&unit), 0);
        }
        m->Start();
        for (int step : {RtstMsg::STEP_SETUP, RtstMsg::STEP_PLAY, RtstMsg::STEP_PLAY}) {
            qbx::DRef<PavoMessage> msg;
            NewRequest(msg, step, "rtsp://127.0.0.1/cam", 7)->clientPort = 5000;
            EXPECT_EQ(Ask(m.get(), msg), 0);
        }
        m->Stop();
        m->DetachRtpSession();
    }
    EXPECT_EQ(server.Requests().size(), 6u);
}

TEST_F(RtspDialogue, AnswersOtherThanSuccess)
{
    std::string location;
    ScriptedRtsp server([&](const std::string& req) -> std::string {
        if (req.find("/missing") != std::string::npos)
            return "RTSP/1.0 404 Not Found\r\nCSeq: {cseq}\r\n\r\n";
        if (req.find("/moved") != std::string::npos)
            return "RTSP/1.0 302 Moved\r\nCSeq: {cseq}\r\nLocation: " + location + "\r\n\r\n";
        return kOk;
    });
    location = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/new?token=1&trackID=701";
    CRTSPClientCommMdl* m = Make(2, server.Port());
    struct Case {
        int reqType;
        const char* path;
        int result;
        const char* url; // the answer's url, null: unchanged
    } cases[] = {
        {RtstMsg::STEP_SETUP, "/missing", 1003404, nullptr},
        {RtstMsg::STEP_SETUP, "/moved", 1003302, nullptr}, // only a SETUP by track follows a redirect
        {RtstMsg::STEP_SETUP_TRACK, "/moved", 0, location.c_str()},
        {2, "/cam", PAVO_RET_RTSPMSG_INVALID_CMD, nullptr},
        {RtstMsg::STEP_PLAY, "/cam\r\nX-Injected: 1", PAVO_RET_RTSPMSG_INVALID_CMD, nullptr},
    };
    for (const Case& k : cases) {
        qbx::DRef<PavoMessage> msg;
        std::string url = std::string("rtsp://127.0.0.1/") + k.path;
        RtstMsg* r = NewRequest(msg, k.reqType, url, 7);
        EXPECT_EQ(Ask(m, msg), k.result) << k.path;
        EXPECT_EQ(r->url, k.url ? std::string(k.url) : url) << k.path;
    }
    // Nothing of the refused requests went out: three requests reached the server.
    EXPECT_EQ(server.Requests().size(), 3u);
    // A header with CR or LF in the session is refused too.
    qbx::DRef<PavoMessage> msg;
    NewRequest(msg, RtstMsg::STEP_PLAY, "rtsp://127.0.0.1/cam", 7)->rtspSession = "1\r\nX: y";
    EXPECT_EQ(Ask(m, msg), PAVO_RET_RTSPMSG_INVALID_CMD);
    EXPECT_EQ(server.Requests().size(), 3u);
}

TEST_F(RtspDialogue, ServerNoticesLossAndReconnect)
{
    ScriptedRtsp server(Ok);
    CRTSPClientCommMdl* m = Make(0, server.Port());
    qbx::DRef<PavoMessage> msg;
    NewRequest(msg, RtstMsg::STEP_SETUP, "rtsp://127.0.0.1/cam", 7)->clientPort = 5000;
    ASSERT_EQ(Ask(m, msg), 0);
    const int accepted = server.Accepted(); // the reachability probe's connection and the module's
    // SET_PARAMETER from the server means the data is over: reported once.
    server.SendRaw("SET_PARAMETER rtsp://127.0.0.1/cam RTSP/1.0\r\nCSeq: 1\r\n\r\n");
    server.SendRaw("SET_PARAMETER rtsp://127.0.0.1/cam RTSP/1.0\r\nCSeq: 2\r\n\r\n");
    cmstest::Seen over;
    ASSERT_TRUE(transit->WaitFor(PAVO_CMD_DATA_OVER, over));
    EXPECT_EQ(static_cast<DataOverMsg*>(over.record.get())->nSessionId, m->ModuleId());
    qbx::DRef<PavoMessage> options;
    NewRequest(options, RtstMsg::STEP_OPTIONS, "rtsp://127.0.0.1/cam", 7);
    ASSERT_EQ(Ask(m, options), 0); // both SET_PARAMETERs were read before this answer
    EXPECT_EQ(Reports(PAVO_CMD_DATA_OVER), 1);
    // The server drops the connection: one loss notice; the next request reconnects there.
    server.DropClient();
    cmstest::Seen lost;
    ASSERT_TRUE(transit->WaitFor(PAVO_CMD_VIDEO_RTSP_DISCONNECT, lost));
    EXPECT_EQ(static_cast<SessionNotfiyMsg*>(lost.record.get())->nSessionId, m->ModuleId());
    EXPECT_FALSE(m->IsConnected());
    qbx::DRef<PavoMessage> again;
    NewRequest(again, RtstMsg::STEP_OPTIONS, "rtsp://127.0.0.1/cam", 7);
    EXPECT_EQ(Ask(m, again), 0);
    EXPECT_EQ(server.Accepted(), accepted + 1); // straight to the same server, no probe
    EXPECT_EQ(Reports(PAVO_CMD_VIDEO_RTSP_DISCONNECT), 1);
}

TEST_F(RtspDialogue, FailuresGiveTheirCodes)
{
    // No server on the port: connect failed, nothing parked.
    int closedPort = 0;
    {
        ScriptedRtsp gone(Ok);
        closedPort = gone.Port();
    }
    CRTSPClientCommMdl* none = Make(0, closedPort);
    qbx::DRef<PavoMessage> msg;
    NewRequest(msg, RtstMsg::STEP_SETUP, "rtsp://127.0.0.1/cam", 7);
    EXPECT_EQ(Ask(none, msg), PAVO_RET_RTSP_CONNECT_FAILED);

    // A server that never answers SETUP: the parked request expires with a time-out answer.
    ScriptedRtsp silent([](const std::string&) { return std::string(); });
    CRTSPClientCommMdl* m = Make(0, silent.Port(), false, 300);
    qbx::DRef<PavoMessage> setup;
    NewRequest(setup, RtstMsg::STEP_SETUP, "rtsp://127.0.0.1/cam", 7);
    size_t from = transit->Size();
    ASSERT_EQ(setup->SendTo(transit.get(), m, true), 0);
    ASSERT_TRUE(silent.WaitRequests(1));
    cmstest::Seen answer{};
    // Clean-up rounds until the window has passed (a round runs every 20 s on its own).
    for (int i = 0; i < 200 && !transit->WaitForRecord(setup->GetInnerMsg(), answer, 20, from); ++i)
        MsgCleanupStrategy::GetInstance()->RunRound();
    EXPECT_EQ(answer.result, PAVO_RET_REQUEST_TIMEOUT);
    EXPECT_EQ(m->WaitingCount(), 0u);
}

TEST_F(RtspDialogue, ReachableCandidateIsProbedAndCached)
{
    ScriptedRtsp server(Ok);
    int closedPort = 0;
    {
        ScriptedRtsp gone(Ok);
        closedPort = gone.Port();
    }
    auto make = [&] {
        static std::atomic<int> ids{1000};
        auto m =
            qbx::DRef<CRTSPClientCommMdl>::adopt(new CRTSPClientCommMdl(++ids, entity, 0, true, false, transit.get()));
        m->SetServerAddrs("127.0.0.1", closedPort, "127.0.0.1", closedPort, "127.0.0.1", server.Port(), "", 0);
        m->Start();
        modules.push_back(m);
        return m.get();
    };
    CRTSPClientCommMdl* first = make();
    qbx::DRef<PavoMessage> msg;
    NewRequest(msg, RtstMsg::STEP_OPTIONS, "rtsp://a/0|rtsp://a/1|rtsp://a/2|rtsp://a/3", 7);
    ASSERT_EQ(Ask(first, msg), 0);
    EXPECT_EQ(first->ServerIndex(), 2);
    ASSERT_TRUE(server.WaitRequests(1));
    EXPECT_EQ(Masked(server.Requests()[0]),
              "OPTIONS rtsp://a/2?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n\r\n");
    // A URL with fewer parts than the index: the request line holds only the query.
    CRTSPClientCommMdl* second = make();
    qbx::DRef<PavoMessage> shortUrl;
    NewRequest(shortUrl, RtstMsg::STEP_OPTIONS, "rtsp://a/0", 7);
    ASSERT_EQ(Ask(second, shortUrl), 0);
    EXPECT_EQ(second->ServerIndex(), 2);
    ASSERT_TRUE(server.WaitRequests(2));
    EXPECT_EQ(Masked(server.Requests()[1]), "OPTIONS ?token=7 RTSP/1.0\r\nContent-Length: 0\r\nCSeq: {cseq}\r\n\r\n");
}

} // namespace
