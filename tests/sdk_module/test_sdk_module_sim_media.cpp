// Live video from the simulator's media side: the central server client logs
// in to tolva-sim, which answers the media-address request with a URL of its
// RTSP front ("?token=" included) before GStreamer's server; the transit
// module runs the stream over UDP and interleaved, pause and resume go out,
// and the payloads are cut into H.264 frames of the camera's size. Through
// the media gateway of the front (a redirect to the camera's mount), an
// explicit transport to a destination of the test's own, and the external
// stream address composed from the logged-in server.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include <mutex>

#include "CmsFixture.h"
#include "RtpDestination.h"
#include "SimProcess.h"
#include "WaitUntil.h"
#include "qbx/DPrintLog.h"
#include "sdk/Module/TransitModule.h"
#include "sdk/Src/PavoCmdIds.h"
#include "sdk/Src/PavoRet.h"
#include "streamparser/StreamParser.h"

using namespace cmstest;
using namespace Pavo;

namespace {

struct Stream {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<uint8_t> bytes;
    size_t packets = 0;
};

void OnMedia(int32_t, int32_t, const char*, int32_t, const unsigned char* data, int32_t length, void* user)
{
    Stream* s = static_cast<Stream*>(user);
    std::lock_guard<std::mutex> g(s->mutex);
    if (length > 0)
        s->bytes.insert(s->bytes.end(), data, data + length);
    ++s->packets;
    s->cv.notify_all();
}

class SimMediaTest : public CmsFixture {
protected:
    void SetUp() override
    {
        RegisterTransitModule();
        CmsFixture::SetUp();
        transit = dynamic_cast<TransitModule*>(entity->GetServerModule(PAVO_MDL_TRANSIT));
        ASSERT_NE(nullptr, transit);
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"}, SimEnvironment());
        ASSERT_GT(loginPort, 0);
        Seen a;
        ASSERT_TRUE(Login(3, "demo123", a));
        if (a.result == 1000443 || a.result == 1000424) {
            ASSERT_TRUE(Login(a.result == 1000443 ? 5 : 4, "demo123", a));
        }
        ASSERT_EQ(0, a.result);
    }
    int Send(qbx::DRef<PavoMessage>& msg, int ms = 30000)
    {
        size_t from = replies->Size();
        if (msg->SendTo(replies.get(), transit, true) != 0)
            return -998;
        Seen seen;
        return replies->WaitForRecord(msg->GetInnerMsg(), seen, ms, from) ? seen.result : -999;
    }
    virtual std::vector<std::string> SimEnvironment() { return {}; }
    SimProcess sim;
    TransitModule* transit = nullptr;
};

// A virtual environment without the system's modules first on PATH, as when
// the simulator is started from a script running in one.
class SimMediaOtherPythonTest : public SimMediaTest {
protected:
    std::vector<std::string> SimEnvironment() override
    {
        char tmpl[] = "/tmp/tolva-venv-XXXXXX";
        venv = mkdtemp(tmpl) ? tmpl : "";
        const std::string bin = venv + "/bin";
        mkdir(bin.c_str(), 0755);
        symlink("/usr/bin/python3", (bin + "/python3").c_str());
        FILE* cfg = fopen((venv + "/pyvenv.cfg").c_str(), "w");
        if (cfg) {
            fputs("home = /usr/bin\ninclude-system-site-packages = false\n", cfg);
            fclose(cfg);
        }
        const char* path = getenv("PATH");
        return {"PATH=" + bin + ":" + (path ? path : "/usr/bin")};
    }
    void TearDown() override
    {
        SimMediaTest::TearDown();
        unlink((venv + "/bin/python3").c_str());
        rmdir((venv + "/bin").c_str());
        unlink((venv + "/pyvenv.cfg").c_str());
        rmdir(venv.c_str());
    }
    std::string venv;
};

TEST_F(SimMediaTest, GatewayExplicitTransportsAndTheExternalAddress)
{
    LoadOrganisation();
    // The gateway's address comes with the server lists asked for at login.
    ASSERT_TRUE(WaitUntil([&] { return cms->GetMgwPort() > 0; }));
    const std::string front = "rtsp://127.0.0.1:" + std::to_string(cms->GetMgwPort());

    qbx::DRef<PavoMessage> ext = PavoMessage::Create(PAVO_CMD_GET_EXTERNAL_STREAM_URL);
    GetExternalStreamUrlMsg* e = dynamic_cast<GetExternalStreamUrlMsg*>(ext->GetInnerMsg());
    qbx::DStr::strcpy_x(e->szCameraId, sizeof e->szCameraId, "1000002$1$0$5");
    e->nStreamType = 1;
    ASSERT_EQ(Send(ext), 0);
    EXPECT_STREQ(e->szUrl, (front + "/tolva/monitor/param?cameraid=1000002%245&substream=1&trackID=701").c_str());
    e->bUseVcs = 1;
    e->nVcsVideoCodec = 9;
    e->nVcsResolution = 5;
    ASSERT_EQ(Send(ext), 0);
    EXPECT_STREQ(e->szUrl, (front + "/tolva/monitor/param?cameraid=1000002%245&substream=1&vcsvideocodec=h264"
                                    "&vcsresolution=CIF&vcsfps=0&vcsbps=0&usedvcs=1&trackID=701")
                               .c_str());

    // A first live stream starts the media side.
    Stream live;
    qbx::DRef<PavoMessage> open = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* o = dynamic_cast<OpenVideoExMsg*>(open->GetInnerMsg());
    o->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(o->szCameraId, sizeof o->szCameraId, "1000001$1$0$2");
    o->pDataCallback = &OnMedia;
    o->pUserParam = &live;
    ASSERT_EQ(Send(open), 0);

    // Through the gateway: its SETUP is redirected to the camera's mount, where the stream plays.
    Stream viaGateway;
    qbx::DRef<PavoMessage> mgw = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX_MGW);
    OpenVideoExMgw* g = dynamic_cast<OpenVideoExMgw*>(mgw->GetInnerMsg());
    g->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(g->szCameraId, sizeof g->szCameraId, "1000001$1$0$1");
    g->pDataCallback = &OnMedia;
    g->pUserParam = &viaGateway;
    ASSERT_EQ(Send(mgw), 0);
    qbx::DRef<RealSession> s = transit->FindRealSession(g->nSessionId);
    ASSERT_TRUE(s.get());
    EXPECT_TRUE(s->m_redirect);
    EXPECT_EQ(s->m_url, front + "/1000001$1");
    EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
    s.reset();
    {
        std::unique_lock<std::mutex> lock(viaGateway.mutex);
        ASSERT_TRUE(viaGateway.cv.wait_for(lock, std::chrono::seconds(30), [&] { return viaGateway.packets >= 300; }));
    }
    std::vector<uint8_t> gatewayBytes;
    {
        std::lock_guard<std::mutex> lock(viaGateway.mutex);
        gatewayBytes = viaGateway.bytes;
    }
    std::pair<int, int> frames = H264Frames(gatewayBytes);
    EXPECT_GT(frames.first, 10);
    EXPECT_EQ(frames.second, frames.first);

    // An explicit transport: the media goes to the destination; the answer names its source.
    RtpDestination dest;
    ASSERT_GT(dest.Port(), 0);
    qbx::DRef<PavoMessage> ex = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX_EX);
    OpenVideoExMsgEx* x = dynamic_cast<OpenVideoExMsgEx*>(ex->GetInnerMsg());
    x->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(x->szCameraId, sizeof x->szCameraId, "1000001$1$0$4");
    x->SetForward("127.0.0.1", unsigned(dest.Port()), "", 1);
    ASSERT_EQ(Send(ex), 0);
    EXPECT_GT(x->nServerPort, 0);
    EXPECT_STREQ(x->szSourceIp, "127.0.0.1");
    std::vector<std::vector<uint8_t>> payloads = dest.Receive(400, 20000);
    ASSERT_GE(payloads.size(), 400u);
    frames = H264Frames(Joined(payloads));
    EXPECT_GT(frames.first, 10);
    EXPECT_GE(frames.second * 10, frames.first * 9) << frames.second << " of " << frames.first;

    // A playback by file to a second destination, from the recordings.
    RtpDestination pbDest;
    ASSERT_GT(pbDest.Port(), 0);
    qbx::DRef<PavoMessage> pb = PavoMessage::Create(PAVO_CMD_START_PB_BY_FILE_EX_EX);
    StartPbByFileExMsgEx* f = dynamic_cast<StartPbByFileExMsgEx*>(pb->GetInnerMsg());
    f->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(f->szCameraId, sizeof f->szCameraId, "1000001$1$0$1");
    qbx::DStr::strcpy_x(f->szFileName, sizeof f->szFileName, "rec-0001.ts");
    f->nBeginTime = time(nullptr) - 3600;
    f->nEndTime = time(nullptr) - 1800;
    f->SetForward("127.0.0.1", unsigned(pbDest.Port()), "", 1);
    ASSERT_EQ(Send(pb), 0);
    EXPECT_STREQ(f->szSsrc, "005EC0ED");
    payloads = pbDest.Receive(300, 20000);
    ASSERT_GE(payloads.size(), 300u);
    frames = H264Frames(Joined(payloads));
    EXPECT_GT(frames.first, 10);
    EXPECT_EQ(frames.second, frames.first);

    for (int id : {o->nSessionId, g->nSessionId, x->nSessionId}) {
        if (qbx::DRef<RealSession> r = transit->FindRealSession(id))
            r->SetPauseState(PAUSE_CLOSED);
        qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
        dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = id;
        EXPECT_EQ(Send(close), 0);
    }
    qbx::DRef<PavoMessage> stop = PavoMessage::Create(PAVO_CMD_STOP_PLAYBACK_EX);
    dynamic_cast<StopPlaybackExMsg*>(stop->GetInnerMsg())->nSessionId = f->nSessionId;
    EXPECT_EQ(Send(stop), 0);
    EXPECT_EQ(transit->RealSessionCount(), 0u);
    EXPECT_EQ(transit->PlaybackSessionCount(), 0u);
    EXPECT_EQ(transit->RtspModuleCount(), 0u);
}

TEST_F(SimMediaTest, LiveVideoThroughTheFront)
{
    for (int transport : {1, 0}) {
        Stream stream;
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
        OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
        open->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
        open->bOutOfOrg = 1;
        open->nTransType = transport;
        open->pDataCallback = &OnMedia;
        open->pUserParam = &stream;
        ASSERT_EQ(Send(msg), 0) << "transport " << transport;
        qbx::DRef<RealSession> s = transit->FindRealSession(open->nSessionId);
        ASSERT_TRUE(s.get());
        EXPECT_EQ(s->m_mediaStep, MEDIA_STEP_PLAYING);
        EXPECT_NE(s->m_url.find("rtsp://127.0.0.1:"), std::string::npos);
        EXPECT_NE(s->m_token, 0u);

        qbx::DRef<PavoMessage> pause = PavoMessage::Create(PAVO_CMD_PAUSE_VIDEO);
        dynamic_cast<PauseVideoMsg*>(pause->GetInnerMsg())->nSessionId = open->nSessionId;
        EXPECT_EQ(Send(pause), 0);
        qbx::DRef<PavoMessage> resume = PavoMessage::Create(PAVO_CMD_RESUME_VIDEO);
        dynamic_cast<ResumeVideoMsg*>(resume->GetInnerMsg())->nSessionId = open->nSessionId;
        EXPECT_EQ(Send(resume), 0);

        {
            std::unique_lock<std::mutex> g(stream.mutex);
            ASSERT_TRUE(stream.cv.wait_for(g, std::chrono::seconds(40), [&] { return stream.packets >= 260; }))
                << "transport " << transport << ": " << stream.packets;
        }
        std::vector<uint8_t> bytes;
        {
            std::lock_guard<std::mutex> g(stream.mutex);
            bytes = stream.bytes;
        }
        std::pair<int, int> counted = H264Frames(bytes);
        int frames = counted.first, sized = counted.second;
        EXPECT_GT(frames, 25) << "transport " << transport;
        EXPECT_EQ(sized, frames);

        s->SetPauseState(PAUSE_CLOSED);
        s.reset();
        qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
        dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = open->nSessionId;
        EXPECT_EQ(Send(close), 0);
        EXPECT_EQ(transit->RealSessionCount(), 0u);
        EXPECT_EQ(transit->RtspModuleCount(), 0u);
    }
}

TEST_F(SimMediaOtherPythonTest, CamerasPlayWhateverPythonComesFirstOnPath)
{
    Stream stream;
    qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
    OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
    open->nSequence = entity->GetSequence();
    qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, "1000001$1$0$0");
    open->bOutOfOrg = 1;
    open->nTransType = 1;
    open->pDataCallback = &OnMedia;
    open->pUserParam = &stream;
    ASSERT_EQ(Send(msg), 0);
    {
        std::unique_lock<std::mutex> g(stream.mutex);
        ASSERT_TRUE(stream.cv.wait_for(g, std::chrono::seconds(40), [&] { return stream.packets >= 50; }))
            << stream.packets;
    }
    qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
    dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = open->nSessionId;
    EXPECT_EQ(Send(close), 0);
}

long FileSize(const char* path)
{
    struct stat st {};
    return stat(path, &st) == 0 ? long(st.st_size) : 0;
}

// At the default level the media path writes no line per packet: an hour of
// sixteen cameras fits the kept log (the file and one backup of 10 MiB).
TEST_F(SimMediaTest, DefaultLogLevelKeepsPacketsOutOfTheLog)
{
    qbx::DPrintLog* log = qbx::DPrintLog::instance();
    char dir[] = "/tmp/tolva-media-log-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(dir));
    log->SetLogDir(dir, "volume");
    log->SetLevel(qbx::DPrintLog::LevelOfName(nullptr));
    const char* cameras[] = {"1000001$1$0$1", "1000001$1$0$2", "1000001$1$0$4", "1000002$1$0$1"};
    Stream streams[4];
    int32_t sessions[4] = {};
    for (int i = 0; i < 4; ++i) {
        qbx::DRef<PavoMessage> msg = PavoMessage::Create(PAVO_CMD_OPEN_VIDEO_EX);
        OpenVideoExMsg* open = dynamic_cast<OpenVideoExMsg*>(msg->GetInnerMsg());
        open->nSequence = entity->GetSequence();
        qbx::DStr::strcpy_x(open->szCameraId, sizeof open->szCameraId, cameras[i]);
        open->bOutOfOrg = 1;
        open->nTransType = 1;
        open->pDataCallback = &OnMedia;
        open->pUserParam = &streams[i];
        ASSERT_EQ(Send(msg), 0) << cameras[i];
        sessions[i] = open->nSessionId;
    }
    auto waitPackets = [&](size_t n) {
        for (Stream& s : streams) {
            std::unique_lock<std::mutex> g(s.mutex);
            if (!s.cv.wait_for(g, std::chrono::seconds(60), [&] { return s.packets >= n; }))
                return false;
        }
        return true;
    };
    // Steady playing: from the 100th packet of each stream to the 350th.
    ASSERT_TRUE(waitPackets(100));
    const long before = FileSize(log->LogPath());
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(waitPackets(350));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const long written = FileSize(log->LogPath()) - before;
    for (int32_t id : sessions) {
        qbx::DRef<PavoMessage> close = PavoMessage::Create(PAVO_CMD_CLOSE_VIDEO_EX);
        dynamic_cast<CloseVideoExMsg*>(close->GetInnerMsg())->nSessionId = id;
        EXPECT_EQ(Send(close), 0);
    }
    std::string text;
    {
        std::ifstream f(log->LogPath());
        std::stringstream all;
        all << f.rdbuf();
        text = all.str();
    }
    log->SetLevel(qbx::LOG_TRACE);
    log->SetLogDir(nullptr, "tolva");
    EXPECT_EQ(text.find("onRTPData"), std::string::npos);
    EXPECT_EQ(text.find("OnRtpData"), std::string::npos);
    // 1000 packets of four streams wrote what an hour of sixteen may.
    const double perCameraSecond = double(written) / (4 * seconds);
    EXPECT_LT(perCameraSecond * 16 * 3600, 20.0 * 1024 * 1024) << written << " bytes in " << seconds << " s";
    std::string cmd = std::string("rm -rf '") + dir + "'";
    (void)!system(cmd.c_str());
}

} // namespace
