// Explicit transports through the transit module: live video (150) and
// playback by file and by time (350, 351) whose SETUP names a destination,
// checked as text against a scripted RTSP server; the answer's ssrc, server
// port and source written back into the start request; the media arriving at
// the destination from GStreamer's own server and from the simulator's
// recordings; the organisation checks (camera type 1 asks for its device's
// server, an unknown device is refused) and the stream-address requests.
#include <poll.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <netinet/in.h>
#include <arpa/inet.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "CmsFixture.h"
#include "TransitModuleFixture.h"
#include "RtpDestination.h"
#include "RtspTestPeers.h"
#include "WaitUntil.h"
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

using cmstest::H264Frames;
using cmstest::Joined;
using cmstest::RtpDestination;
using namespace Pavo;
using rtsptest::GstMediaServer;
using rtsptest::ScriptedRtsp;

namespace {

const int kCmsSession = 5150;
const uint32_t kToken = 77;

std::mutex g_mutex;
std::condition_variable g_cv;
std::string g_url;
uint32_t g_token = kToken;
// What a device-server query carried.
struct DevQuery {
    std::string channel, device;
    int mode, serverType;
};
std::vector<DevQuery> g_devQueries;
std::vector<int> g_urlReleases; // session ids of the stream-address releases that reached the stand-in
std::vector<int> g_stopped;     // live streams the stand-in was told to stop

// Central server stand-in: every start gets the URL, session and token; the
// device-server queries and stream-address releases are recorded.
class ExCmsStandIn : public PavoModule, public IPavoLoginState {
public:
    explicit ExCmsStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_CMS, e) {}
    bool IsLogined() const override { return true; }

protected:
    template <class R>
    static bool Fill(PavoCBMessage* inner)
    {
        R* r = dynamic_cast<R*>(inner);
        if (!r)
            return false;
        r->strUrl = g_url;
        r->nSessionForCMS = kCmsSession;
        r->nToken = g_token;
        return true;
    }
    int DealWithOneRequest(PavoMessage* m) override
    {
        std::lock_guard<std::mutex> g(g_mutex);
        PavoCBMessage* inner = m->GetInnerMsg();
        if (QueryDevServerMsg* q = dynamic_cast<QueryDevServerMsg*>(inner)) {
            g_devQueries.push_back({q->szChannelId, q->szDeviceId, q->nQueryMode, q->nServerType});
            g_cv.notify_all();
            m->Reply(0);
            return 0;
        }
        if (GetStreamUrlMsg* u = dynamic_cast<GetStreamUrlMsg*>(inner)) {
            std::string url = g_url + "?token=" + std::to_string(kToken);
            qbx::DStr::strcpy_x(u->szUrl, sizeof u->szUrl, url.c_str());
            u->nSessionForCMS = kCmsSession;
        } else if (CloseStreamUrlMsg* c = dynamic_cast<CloseStreamUrlMsg*>(inner)) {
            g_urlReleases.push_back(c->nSessionId);
        } else if (!Fill<OpenVideoExMsg>(inner) && !Fill<OpenVideoExMsgEx>(inner) &&
                   !Fill<StartPbByFileExMsgEx>(inner) && !Fill<StartPbByTimeExMsgEx>(inner)) {
            return PAVO_RET_MSG_INVALID_CMD;
        }
        m->Reply(0);
        return 0;
    }
    int DealWithOneNotify(PavoMessage* m) override
    {
        if (CloseVideoExMsg* stop = dynamic_cast<CloseVideoExMsg*>(m->GetInnerMsg())) {
            std::lock_guard<std::mutex> g(g_mutex);
            g_stopped.push_back(stop->nSessionForCMS);
            g_cv.notify_all();
        }
        return 0;
    }
};

PavoModule* NewExCmsStandIn(PavoEntityImpl* e)
{
    return new ExCmsStandIn(e);
}

// Server manager stand-in: counts the device-server answers that reach it.
std::atomic<int> g_devAnswers{0};

class ServerMgrStandIn : public PavoModule {
public:
    explicit ServerMgrStandIn(PavoEntityImpl* e) : PavoModule(PAVO_MDL_SERVER_MGR, e) {}

protected:
    int DealWithOneResponse(PavoMessage* m) override
    {
        if (m->GetInnerMsg()->nCmd == PAVO_CMD_QUERY_DEV_SERVER) {
            std::lock_guard<std::mutex> g(g_mutex);
            ++g_devAnswers;
            g_cv.notify_all();
        }
        return 0;
    }
};

PavoModule* NewServerMgrStandIn(PavoEntityImpl* e)
{
    return new ServerMgrStandIn(e);
}

// Channel 1 is of camera type 1 (the store reads the attribute "2" as 1),
// channel 2 of type 0; every right is given.
const char* kOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ"><Device id="1000001"/></Department>
  <Devices MaxDevID="10">
    <Device id="1000001" type="65538" name="one" status="1">
      <UnitNodes type="1" index="0">
        <Channel id="1000001$1$0$1" name="c1" channelType="1" status="1" rights="1111111111111111" cameraType="2"/>
        <Channel id="1000001$1$0$2" name="c2" channelType="1" status="1" rights="1111111111111111" cameraType="0"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

// The value of a header in a request, or "(none)".
std::string Header(const std::string& req, const std::string& name)
{
    size_t at = req.find("\r\n" + name + ": ");
    if (at == std::string::npos)
        return "(none)";
    at += 4 + name.size();
    return req.substr(at, req.find("\r\n", at) - at);
}

std::string RequestLine(const std::string& req)
{
    return req.substr(0, req.find("\r\n"));
}

// SETUP answered with the given Transport and session 42; everything else with 200.
ScriptedRtsp::Script Answering(const std::string& transport)
{
    return [transport](const std::string& req) {
        if (req.compare(0, 5, "SETUP") == 0)
            return "RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\nTransport: " + transport + "\r\n\r\n";
        return std::string("RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\nSession: 42\r\n\r\n");
    };
}

class ExplicitFixture : public cmstest::TransitModuleFixture {
protected:
    void SetUp() override
    {
        setenv("TZ", "UTC", 1);
        tzset();
        {
            std::lock_guard<std::mutex> g(g_mutex);
            g_devQueries.clear();
            g_urlReleases.clear();
            g_stopped.clear();
            g_token = kToken;
        }
        RegisterServerModule(PAVO_MDL_CMS, &NewExCmsStandIn);
        RegisterServerModule(PAVO_MDL_SERVER_MGR, &NewServerMgrStandIn);
        g_devAnswers = 0;
        ASSERT_NO_FATAL_FAILURE(MakeEntity());
        std::string org(kOrg);
        std::vector<char> buf(org.begin(), org.end());
        ASSERT_EQ(entity->GetGroupParser(2)->LoadBuffer(buf.data(), int(buf.size()), 0), 0);
    }
    void SetUrl(const std::string& url)
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_url = url;
    }
    int Send(const qbx::DRef<PavoMessage>& msg, int ms = 15000) { return TransitModuleFixture::Send(msg, ms); }
    // An explicit-transport live open of the camera towards 127.0.0.1:destPort.
    qbx::DRef<PavoMessage> OpenEx(const char* camera, int transport, int form, int destPort, const char* suffix)
    {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX_EX);
        OpenVideoExMsgEx* r = dynamic_cast<OpenVideoExMsgEx*>(msg->GetInnerMsg());
        r->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(r->szCameraId, sizeof r->szCameraId, camera);
        r->nTransType = transport;
        r->SetForward("127.0.0.1", unsigned(destPort), suffix, form);
        return msg;
    }
    size_t DevQueries()
    {
        std::lock_guard<std::mutex> g(g_mutex);
        return g_devQueries.size();
    }
};

TEST_F(ExplicitFixture, LiveSetupNamesTheDestinationAndTheAnswerComesBack)
{
    struct Case {
        int form;
        const char* sent; // the SETUP's Transport, written out by hand
        const char* answered;
        int result;
        const char* ssrc;
        const char* source;
        int serverPort;
    };
    const Case cases[] = {
        {1, "RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=7000-7001;playmode=playback",
         "RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=7000-7001;server_port=6970-6971;ssrc= 1A2B3C4D "
         ";source=10.9.8.7",
         0, "1A2B3C4D", "10.9.8.7", 6970},
        // Without a "source" the RTSP connection's server address stands in.
        {2, "NONE/AVP/UDP;unicast;destination=127.0.0.1;client_port=7000-7001;playmode=playback",
         "RTP/AVP/UDP;unicast;client_port=7000-7001;server_port=6972", 0, "", "127.0.0.1", 6972},
        // No server ports: the transport cannot be read.
        {3, "RTP/AVP/SIP;unicast;destination=127.0.0.1;client_port=7000-7001;playmode=playback",
         "RTP/AVP/UDP;unicast;client_port=7000-7001;ssrc=99", PAVO_RET_PARSE_TRANSPORT_FAILED, "", "", 0},
    };
    for (const Case& c : cases) {
        ScriptedRtsp server(Answering(c.answered));
        std::string base = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam1";
        SetUrl(base);
        qbx::DRef<PavoMessage> msg = OpenEx("1000001$1$0$2", 1, c.form, 7000, "&dest=fwd");
        OpenVideoExMsgEx* r = dynamic_cast<OpenVideoExMsgEx*>(msg->GetInnerMsg());
        ASSERT_EQ(Send(msg), c.result) << "form " << c.form;
        EXPECT_STREQ(r->szSsrc, c.ssrc) << "form " << c.form;
        EXPECT_STREQ(r->szSourceIp, c.source) << "form " << c.form;
        EXPECT_EQ(r->nServerPort, c.serverPort) << "form " << c.form;
        std::vector<std::string> reqs = server.Requests();
        ASSERT_GE(reqs.size(), 1u);
        EXPECT_EQ(RequestLine(reqs[0]), "SETUP " + base + "?token=77&dest=fwd RTSP/1.0");
        EXPECT_EQ(Header(reqs[0], "Transport"), c.sent);
        if (c.result == 0) {
            ASSERT_EQ(reqs.size(), 2u);
            EXPECT_EQ(RequestLine(reqs[1]), "PLAY " + base + "?token=77&dest=fwd RTSP/1.0");
            EXPECT_EQ(Header(reqs[1], "Session"), "42");
            qbx::DRef<RealSession> s = transit->FindRealSession(r->nSessionId);
            ASSERT_TRUE(s.get());
            EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
            s->SetPauseState(PAUSE_CLOSED);
            qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
            dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = r->nSessionId;
            EXPECT_EQ(Send(close), 0);
        } else {
            EXPECT_EQ(reqs.size(), 1u);
        }
        EXPECT_EQ(transit->RealSessionCount(), 0u);
        EXPECT_EQ(transit->RtspModuleCount(), 0u);
    }
    // Channel 2 is not of camera type 1: no device-server query.
    EXPECT_EQ(DevQueries(), 0u);
}

TEST_F(ExplicitFixture, LiveRefusedByTheRightsCheck)
{
    // An explicit-transport open always checks the channel, even marked out of the organisation.
    qbx::DRef<PavoMessage> msg = OpenEx("9999999$1$0$1", 1, 1, 7000, "");
    dynamic_cast<OpenVideoExMsgEx*>(msg->GetInnerMsg())->bOutOfOrg = 1;
    EXPECT_EQ(Send(msg), PAVO_RET_UNKNOW_CHANNEL);
    EXPECT_EQ(transit->RealSessionCount(), 0u);
}

TEST_F(ExplicitFixture, CameraTypeOneAsksForItsDeviceServerAndAnUnknownDeviceIsRefused)
{
    ScriptedRtsp server(Answering("RTP/AVP/TCP;unicast;interleaved=0-1"));
    SetUrl("rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/cam1");
    for (const char* camera : {"1000001$1$0$1", "1000001$1$0$2"}) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
        OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
        open->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, camera);
        ASSERT_EQ(Send(msg), 0) << camera;
    }
    // The query goes out with the SETUP, so before the open is answered; its
    // answer goes to the server manager.
    std::unique_lock<std::mutex> g(g_mutex);
    ASSERT_TRUE(g_cv.wait_for(g, std::chrono::seconds(5), [] { return g_devAnswers == 1; }))
        << g_devQueries.size() << " queries";
    ASSERT_EQ(g_devQueries.size(), 1u);
    EXPECT_EQ(g_devQueries[0].channel, "1000001$1$0$1");
    EXPECT_EQ(g_devQueries[0].device, "1000001");
    EXPECT_EQ(g_devQueries[0].mode, 1);
    EXPECT_EQ(g_devQueries[0].serverType, 4);
    g.unlock();

    // A device with its channel number skips the rights check; the answer finds no such device.
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
    open->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "7777777");
    open->bDevAndChannel = 1;
    open->nChannelNo = 1;
    size_t before = server.Requests().size();
    EXPECT_EQ(Send(msg), PAVO_RET_UNKNOW_DEVICE);
    EXPECT_EQ(server.Requests().size(), before);
    EXPECT_FALSE(transit->FindRealSession(open->nSessionId).get());
    // The central server had started the stream: it is told to stop it.
    g.lock();
    EXPECT_TRUE(g_cv.wait_for(g, std::chrono::seconds(5), [] {
        return std::find(g_stopped.begin(), g_stopped.end(), kCmsSession) != g_stopped.end();
    }));
}

// 2026-12-28 08:30:00 and 09:00:00 UTC.
const int64_t kFrom = 1798446600;
const int64_t kTo = 1798448400;

TEST_F(ExplicitFixture, PlaybackStartsByFileAndByTime)
{
    struct Case {
        int cmd;
        bool forward;
        const char* sent;
        int result;
    };
    const Case cases[] = {
        {PAVO_CMD_START_PB_BY_FILE_EX_EX, true,
         "RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=7100-7101;playmode=download", 0},
        {PAVO_CMD_START_PB_BY_TIME_EX_EX, true,
         "RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=7100-7101;playmode=download", 0},
        // Without a destination the media would come interleaved, which takes no server ports.
        {PAVO_CMD_START_PB_BY_FILE_EX_EX, false, "RTP/AVP/TCP; interleaved=0-1;playmode=download",
         PAVO_RET_RTP_CONNECT_FAILED},
    };
    for (const Case& c : cases) {
        ScriptedRtsp server(Answering("RTP/AVP/UDP;unicast;destination=127.0.0.1;client_port=7100-7101;"
                                      "server_port=6990-6991;ssrc=5EC0ED"));
        std::string base = "rtsp://127.0.0.1:" + std::to_string(server.Port()) + "/playback/rec";
        SetUrl(base);
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(c.cmd);
        PavoForwardFields* fwd = nullptr;
        char* ssrc = nullptr;
        char* source = nullptr;
        int32_t* serverPort = nullptr;
        int32_t* playMode = nullptr;
        int32_t* sessionId = nullptr;
        if (auto* f = dynamic_cast<StartPbByFileExMsgEx*>(msg->GetInnerMsg())) {
            f->nSequence = entity->GetSequence();
            qbx::DStr::strcpy_x(f->szCameraId, sizeof f->szCameraId, "1000001$1$0$2");
            f->nBeginTime = kFrom;
            f->nEndTime = kTo;
            fwd = f, ssrc = f->szSsrc, source = f->szSourceIp, serverPort = &f->nServerPort;
            playMode = &f->nPlayMode, sessionId = &f->nSessionId;
        } else {
            auto* t = dynamic_cast<StartPbByTimeExMsgEx*>(msg->GetInnerMsg());
            t->nSequence = entity->GetSequence();
            qbx::DStr::strcpy_x(t->szCameraId, sizeof t->szCameraId, "1000001$1$0$2");
            t->nStreamType = 3;
            t->nBeginTime = kFrom;
            t->nEndTime = kTo;
            t->fSpeed = 4.0f;
            fwd = t, ssrc = t->szSsrc, source = t->szSourceIp, serverPort = &t->nServerPort;
            playMode = &t->nPlayMode, sessionId = &t->nSessionId;
        }
        if (c.forward)
            fwd->SetForward("127.0.0.1", 7100, "", 1);
        ASSERT_EQ(Send(msg), c.result) << c.cmd;
        EXPECT_EQ(*playMode, 2) << "an explicit transport is a download";
        std::vector<std::string> reqs = server.Requests();
        ASSERT_GE(reqs.size(), 1u);
        EXPECT_EQ(RequestLine(reqs[0]), "SETUP " + base + "?token=77 RTSP/1.0");
        EXPECT_EQ(Header(reqs[0], "Transport"), c.sent);
        EXPECT_STREQ(ssrc, "5EC0ED");
        EXPECT_EQ(*serverPort, 6990);
        EXPECT_STREQ(source, "127.0.0.1");
        if (c.result == 0) {
            ASSERT_EQ(reqs.size(), 2u);
            EXPECT_EQ(RequestLine(reqs[1]), "PLAY " + base + "?token=77 RTSP/1.0");
            EXPECT_EQ(Header(reqs[1], "Speed"), "full");
            EXPECT_EQ(Header(reqs[1], "Range"), "clock=20261228T083000Z-20261228T090000Z");
            qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_STOP_PLAYBACK_EX);
            dynamic_cast<StopPlaybackExMsg*>(stop->GetInnerMsg())->nSessionId = *sessionId;
            EXPECT_EQ(Send(stop), 0);
        } else {
            EXPECT_EQ(reqs.size(), 1u);
        }
        EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
        EXPECT_EQ(transit->RtspModuleCount(), 0u);
    }
}

TEST_F(ExplicitFixture, LiveToADestinationFromGStreamerDirectly)
{
    GstMediaServer gst({"cam1:Gate 1"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    RtpDestination dest;
    ASSERT_GT(dest.Port(), 0);
    {
        std::lock_guard<std::mutex> g(g_mutex);
        g_token = RtstMsg::kNoToken; // the bare URL: GStreamer refuses a query
    }
    SetUrl("rtsp://127.0.0.1:" + std::to_string(gst.Port()) + "/cam1");
    qbx::DRef<PavoMessage> msg = OpenEx("1000001$1$0$1", 1, 1, dest.Port(), "");
    OpenVideoExMsgEx* r = dynamic_cast<OpenVideoExMsgEx*>(msg->GetInnerMsg());
    ASSERT_EQ(Send(msg, 20000), 0);
    EXPECT_GT(r->nServerPort, 0);
    EXPECT_STRNE(r->szSsrc, "");
    EXPECT_STREQ(r->szSourceIp, "127.0.0.1");
    std::vector<std::vector<uint8_t>> payloads = dest.Receive(400, 20000);
    ASSERT_GE(payloads.size(), 400u);
    std::pair<int, int> frames = H264Frames(Joined(payloads));
    EXPECT_GT(frames.first, 10);
    EXPECT_GE(frames.second * 10, frames.first * 9) << frames.second << " of " << frames.first;
    qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
    dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = r->nSessionId;
    EXPECT_EQ(Send(close), 0);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(ExplicitFixture, PlaybackToADestinationFromTheSimulatorsRecordings)
{
    GstMediaServer media({"cam1:Gate 1"}, true);
    ASSERT_GT(media.Port(), 0) << "the simulator's media side did not start";
    RtpDestination dest;
    ASSERT_GT(dest.Port(), 0);
    SetUrl("rtsp://127.0.0.1:" + std::to_string(media.Port()) + "/playback/rec");
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_START_PB_BY_TIME_EX_EX);
    StartPbByTimeExMsgEx* t = dynamic_cast<StartPbByTimeExMsgEx*>(msg->GetInnerMsg());
    t->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(t->szCameraId, sizeof t->szCameraId, "1000001$1$0$2");
    t->nStreamType = 3;
    t->nBeginTime = kFrom;
    t->nEndTime = kTo;
    t->SetForward("127.0.0.1", unsigned(dest.Port()), "", 1);
    ASSERT_EQ(Send(msg, 30000), 0);
    EXPECT_STREQ(t->szSsrc, "005EC0ED");
    EXPECT_GT(t->nServerPort, 0);
    std::vector<std::vector<uint8_t>> payloads = dest.Receive(300, 20000);
    ASSERT_GE(payloads.size(), 300u);
    std::pair<int, int> frames = H264Frames(Joined(payloads));
    EXPECT_GT(frames.first, 10);
    EXPECT_EQ(frames.second, frames.first);
    qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_STOP_PLAYBACK_EX);
    dynamic_cast<StopPlaybackExMsg*>(stop->GetInnerMsg())->nSessionId = t->nSessionId;
    EXPECT_EQ(Send(stop), 0);
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
}

TEST_F(ExplicitFixture, StreamAddressesAndTheirRelease)
{
    SetUrl("rtsp://10.0.0.5:554/cam1");
    qbx::DRef<PavoMessage> get = PavoMessage::Create(PAVO_CMD_GET_STREAM_URL);
    GetStreamUrlMsg* g = dynamic_cast<GetStreamUrlMsg*>(get->GetInnerMsg());
    g->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(g->szCameraId, sizeof g->szCameraId, "1000001$1$0$1");
    ASSERT_EQ(Send(get), 0);
    EXPECT_STREQ(g->szUrl, "rtsp://10.0.0.5:554/cam1?token=77");
    qbx::DRef<RealSession> s = transit->FindRealSession(g->nSequence);
    ASSERT_TRUE(s.get());
    EXPECT_EQ(s->sessionForCMS, kCmsSession);

    // The release names the stream by the central server's id.
    qbx::DRef<PavoMessage> release = PavoMessage::Create(PAVO_CMD_CLOSE_STREAM_URL);
    dynamic_cast<CloseStreamUrlMsg*>(release->GetInnerMsg())->nSessionId = g->nSequence;
    release->GetInnerMsg()->nSequence = entity->GetSequence();
    EXPECT_EQ(Send(release), 0);
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        ASSERT_EQ(g_urlReleases.size(), 1u);
        EXPECT_EQ(g_urlReleases[0], kCmsSession);
    }

    // Without the central server client's gateway port known, no external address.
    qbx::DRef<PavoMessage> ext = PavoMessage::Create(PAVO_CMD_GET_EXTERNAL_STREAM_URL);
    GetExternalStreamUrlMsg* e = dynamic_cast<GetExternalStreamUrlMsg*>(ext->GetInnerMsg());
    qbx::DStr::strcpy_x(e->szCameraId, sizeof e->szCameraId, "1000002$1$0$5");
    EXPECT_EQ(Send(ext), PAVO_RET_NO_FOUND_MGW);
    // Nor a gateway opening.
    qbx::DRef<PavoMessage> mgw = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX_MGW);
    OpenVideoExMgw* m = dynamic_cast<OpenVideoExMgw*>(mgw->GetInnerMsg());
    m->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(m->szCameraId, sizeof m->szCameraId, "1000001$1$0$1");
    EXPECT_EQ(Send(mgw), PAVO_RET_NO_FOUND_MGW);
}

} // namespace

namespace {

// The media gateway, learnt by the real central server client from its
// server list: a gateway opening's SETUP carries the camera in the URL form
// of the gateway, its redirect leads to the media server, where the stream
// plays; the external address names the same camera text.
class GatewayTest : public cmstest::CmsFixture {
protected:
    void RegisterMore() override { RegisterTransitModule(); }
};

const char* kAtOrg = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Organization>
  <Department coding="001" name="HQ"><Device id="dev@1"/></Department>
  <Devices MaxDevID="10">
    <Device id="dev@1" type="65538" name="one" status="1">
      <UnitNodes type="1" index="0">
        <Channel id="dev@1$1$0$3" name="c3" channelType="1" status="1" rights="1111111111111111"/>
      </UnitNodes>
    </Device>
  </Devices>
</Organization>
)XML";

TEST_F(GatewayTest, OpeningThroughTheGatewayFollowsItsRedirect)
{
    ScriptedRtsp media(Answering("RTP/AVP/TCP;unicast;interleaved=0-1"));
    const std::string target = "rtsp://127.0.0.1:" + std::to_string(media.Port()) + "/media/cam3";
    ScriptedRtsp gateway([target](const std::string& req) {
        if (req.compare(0, 5, "SETUP") == 0)
            return "RTSP/1.0 302 Moved Temporarily\r\nCSeq: {cseq}\r\nLocation: " + target + "\r\n\r\n";
        return std::string("RTSP/1.0 200 OK\r\nCSeq: {cseq}\r\n\r\n");
    });
    server.serverLists[103] =
        "<MGWList><MGW Id=\"mgw-1\" TcpListenInfo=\"127.0.0.1:" + std::to_string(gateway.Port()) + "\"/></MGWList>";
    ASSERT_GT(server.Start(), 0);
    cmstest::Seen a;
    ASSERT_TRUE(Login(4, "secret", a));
    ASSERT_EQ(0, a.result);
    ASSERT_TRUE(cmstest::WaitUntil([&] { return cms->GetMgwPort() == gateway.Port(); }));
    std::string org(kAtOrg);
    std::vector<char> buf(org.begin(), org.end());
    ASSERT_EQ(entity->GetGroupParser(2)->LoadBuffer(buf.data(), int(buf.size()), 0), 0);
    TransitModule* transit = dynamic_cast<TransitModule*>(entity->GetServerModule(PAVO_MDL_TRANSIT));
    ASSERT_NE(nullptr, transit);

    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX_MGW);
    OpenVideoExMgw* open = dynamic_cast<OpenVideoExMgw*>(msg->GetInnerMsg());
    open->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "dev@1$1$0$3");
    open->nStreamType = 1;
    size_t from = replies->Size();
    ASSERT_EQ(msg->SendTo(replies.get(), transit, true), 0);
    cmstest::Seen seen;
    ASSERT_TRUE(replies->WaitForRecord(open, seen, 15000, from));
    EXPECT_EQ(seen.result, 0);

    const std::string gatewayUrl =
        "rtsp://127.0.0.1:" + std::to_string(gateway.Port()) + "/tolva/monitor/param?cameraid=dev%401%243&substream=1";
    EXPECT_EQ(open->strUrl, gatewayUrl);
    std::vector<std::string> atGateway = gateway.Requests();
    ASSERT_GE(atGateway.size(), 1u);
    EXPECT_EQ(RequestLine(atGateway[0]), "SETUP " + gatewayUrl + "?token=0&trackID=701 RTSP/1.0");
    EXPECT_EQ(Header(atGateway[0], "Transport"), "RTP/AVP/TCP; interleaved=0-1;playmode=playback");
    std::vector<std::string> atMedia = media.Requests();
    ASSERT_EQ(atMedia.size(), 2u);
    EXPECT_EQ(RequestLine(atMedia[0]), "SETUP " + target + "?token=0 RTSP/1.0");
    EXPECT_EQ(RequestLine(atMedia[1]), "PLAY " + target + "?token=0 RTSP/1.0");
    EXPECT_EQ(Header(atMedia[1], "Session"), "42");
    qbx::DRef<RealSession> s = transit->FindRealSession(open->nSessionId);
    ASSERT_TRUE(s.get());
    EXPECT_TRUE(s->m_redirect);
    EXPECT_EQ(s->m_url, target);
    EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
    // The gateway's own module went with the redirect.
    EXPECT_EQ(transit->RtspModuleCount(), 1u);

    qbx::DRef<PavoMessage> ext = PavoMessage::Create(PAVO_CMD_GET_EXTERNAL_STREAM_URL);
    GetExternalStreamUrlMsg* e = dynamic_cast<GetExternalStreamUrlMsg*>(ext->GetInnerMsg());
    qbx::DStr::strcpy_x(e->szCameraId, sizeof e->szCameraId, "dev@1$1$0$3");
    from = replies->Size();
    ASSERT_EQ(ext->SendTo(replies.get(), transit, true), 0);
    ASSERT_TRUE(replies->WaitForRecord(e, seen, 10000, from));
    EXPECT_EQ(seen.result, 0);
    EXPECT_STREQ(e->szUrl, ("rtsp://127.0.0.1:" + std::to_string(gateway.Port()) +
                            "/tolva/monitor/param?cameraid=dev%401%243&substream=0&trackID=701")
                               .c_str());
    // A camera id without "$" has no URL form.
    qbx::DStr::strcpy_x(e->szCameraId, sizeof e->szCameraId, "dev@1");
    from = replies->Size();
    ASSERT_EQ(ext->SendTo(replies.get(), transit, true), 0);
    ASSERT_TRUE(replies->WaitForRecord(e, seen, 10000, from));
    EXPECT_EQ(seen.result, -1);
}

} // namespace
