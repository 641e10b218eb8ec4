// The RTSP module and the RTP communication unit against GStreamer's RTSP
// server with nothing of ours in between: SETUP on the stream URL without
// DESCRIBE, PLAY with the SETUP answer's session, RTP interleaved and over
// UDP, keep-alive, and the server going away mid-stream.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "RtspModuleFixture.h"
#include "RtspTestPeers.h"
#include "sdk/Module/CRTPCommUnit.h"
#include "sdk/Src/PavoUtil.h"
#include "transport/RTP/CRTPPacket.h"

using namespace Pavo;
using rtsptest::GstMediaServer;
using rtsptest::RtspModuleFixture;

namespace {

// Payloads at the unit's owner: sequence numbers and a check that each is MPEG-TS.
struct Payloads : IRTPCommListener {
    std::mutex mutex;
    std::condition_variable cv;
    std::vector<uint16_t> seqs;
    bool transportStream = true;
    int disconnects = 0;
    int onRTPData(int, const unsigned char* data, int length, CRTPPacket* packet) override
    {
        std::lock_guard<std::mutex> g(mutex);
        seqs.push_back(packet->GetSeq());
        if (length <= 0 || length % 188 != 0 || data[0] != 0x47)
            transportStream = false;
        cv.notify_all();
        return 0;
    }
    int onRTPDisconnect(int) override
    {
        std::lock_guard<std::mutex> g(mutex);
        ++disconnects;
        return 0;
    }
    int onMulticastData(int, const unsigned char*, int) override { return 0; }
    bool Wait(size_t n, int ms = 20000)
    {
        std::unique_lock<std::mutex> g(mutex);
        return cv.wait_for(g, std::chrono::milliseconds(ms), [&] { return seqs.size() >= n; });
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> g(mutex);
        return seqs.size();
    }
    // Every sequence number follows the one before it (16-bit wrap included).
    bool InSequence()
    {
        std::lock_guard<std::mutex> g(mutex);
        for (size_t i = 1; i < seqs.size(); ++i)
            if (static_cast<uint16_t>(seqs[i - 1] + 1) != seqs[i])
                return false;
        return true;
    }
};

int FreeUdpPair()
{
    for (int tries = 0; tries < 50; ++tries) {
        int a = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in s{};
        s.sin_family = AF_INET;
        s.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(a, reinterpret_cast<sockaddr*>(&s), sizeof s);
        socklen_t l = sizeof s;
        getsockname(a, reinterpret_cast<sockaddr*>(&s), &l);
        int port = ntohs(s.sin_port);
        int b = socket(AF_INET, SOCK_DGRAM, 0);
        s.sin_port = htons(static_cast<uint16_t>(port + 1));
        bool ok = port % 2 == 0 && port < 65000 && bind(b, reinterpret_cast<sockaddr*>(&s), sizeof s) == 0;
        close(a);
        close(b);
        if (ok)
            return port;
    }
    return -1;
}

class RtspAgainstGStreamer : public RtspModuleFixture {
protected:
    std::string Url(int port) { return "rtsp://127.0.0.1:" + std::to_string(port) + "/cam1"; }
};

TEST_F(RtspAgainstGStreamer, InterleavedSetupPlayAndServerLoss)
{
    Payloads payloads;
    CRTPCommUnit unit(11, &payloads);
    unit.CreateRtpSession(RTP_TRANSPORT_INTERLEAVED);
    std::unique_ptr<GstMediaServer> gst(new GstMediaServer({"cam1:Gate 1"}));
    ASSERT_GT(gst->Port(), 0) << "the GStreamer RTSP server did not start";
    CRTSPClientCommMdl* m = Make(RTP_TRANSPORT_INTERLEAVED, gst->Port(), false, 0, &unit);

    qbx::DRef<PavoMessage> setup;
    RtstMsg* s = NewRequest(setup, RtstMsg::STEP_SETUP, Url(gst->Port()), RtstMsg::kNoToken);
    ASSERT_EQ(Ask(m, setup), 0);
    EXPECT_FALSE(s->rtspSession.empty());
    EXPECT_NE(s->transport.find("interleaved=0-1"), std::string::npos) << s->transport;

    qbx::DRef<PavoMessage> play;
    NewRequest(play, RtstMsg::STEP_PLAY, Url(gst->Port()), RtstMsg::kNoToken)->rtspSession = s->rtspSession;
    ASSERT_EQ(Ask(m, play), 0);
    ASSERT_TRUE(payloads.Wait(100));
    EXPECT_TRUE(payloads.InSequence());
    EXPECT_TRUE(payloads.transportStream);

    // A keep-alive goes out after 40 s; the stream goes on.
    clock += 40;
    size_t before = payloads.Count();
    ASSERT_TRUE(payloads.Wait(before + 50));
    qbx::DRef<PavoMessage> options;
    NewRequest(options, RtstMsg::STEP_OPTIONS, Url(gst->Port()), RtstMsg::kNoToken);
    EXPECT_EQ(Ask(m, options), 0);

    // The server goes away mid-stream: the module reports the lost connection once.
    gst.reset();
    cmstest::Seen lost;
    ASSERT_TRUE(transit->WaitFor(PAVO_CMD_VIDEO_RTSP_DISCONNECT, lost));
    EXPECT_EQ(static_cast<SessionNotfiyMsg*>(lost.record.get())->nSessionId, m->ModuleId());
    EXPECT_FALSE(m->IsConnected());
    m->Stop();
    m->DetachRtpSession();
}

TEST_F(RtspAgainstGStreamer, UdpSetupConnectMediaAndPlay)
{
    Payloads payloads;
    CRTPCommUnit unit(12, &payloads);
    unit.CreateRtpSession(RTP_TRANSPORT_UDP);
    int port = FreeUdpPair();
    ASSERT_GT(port, 0);
    ASSERT_GE(unit.RtpSession()->Listen("127.0.0.1", port), 0);
    GstMediaServer gst({"cam1:Gate 1"});
    ASSERT_GT(gst.Port(), 0) << "the GStreamer RTSP server did not start";
    CRTSPClientCommMdl* m = Make(RTP_TRANSPORT_UDP, gst.Port());

    qbx::DRef<PavoMessage> setup;
    RtstMsg* s = NewRequest(setup, RtstMsg::STEP_SETUP, Url(gst.Port()), RtstMsg::kNoToken);
    s->clientPort = port;
    ASSERT_EQ(Ask(m, setup), 0);
    int rtpPort = 0, rtcpPort = 0;
    ASSERT_EQ(ParseServerPort(&rtpPort, &rtcpPort, s->transport.c_str()), 0) << s->transport;
    ASSERT_GE(unit.ConnectMedia("127.0.0.1", rtpPort, rtcpPort), 0);
    ASSERT_TRUE(unit.Start());

    qbx::DRef<PavoMessage> play;
    NewRequest(play, RtstMsg::STEP_PLAY, Url(gst.Port()), RtstMsg::kNoToken)->rtspSession = s->rtspSession;
    ASSERT_EQ(Ask(m, play), 0);
    ASSERT_TRUE(payloads.Wait(100));
    EXPECT_TRUE(payloads.InSequence());
    EXPECT_TRUE(payloads.transportStream);
    unit.Stop();
}

} // namespace
