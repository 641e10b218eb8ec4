// Live video from the simulator's media side: the central server client logs
// in to tolva-sim, which answers the media-address request with a URL of its
// RTSP front ("?token=" included) before GStreamer's server; the transit
// module runs the stream over UDP and interleaved, pause and resume go out,
// and the payloads are cut into H.264 frames of the camera's size.
#include <mutex>

#include "CmsFixture.h"
#include "SimProcess.h"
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
        loginPort = sim.Start({"--port", "0", "--password", "demo123", "--quiet"});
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
    SimProcess sim;
    TransitModule* transit = nullptr;
};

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
        int handle = SP_CreateStream(0x100000);
        int frames = 0, sized = 0;
        bool seenKey = false;
        std::vector<uint8_t> bytes;
        {
            std::lock_guard<std::mutex> g(stream.mutex);
            bytes = stream.bytes;
        }
        for (size_t at = 0; at < bytes.size(); at += 4096) {
            SP_InputData(handle, bytes.data() + at, static_cast<int>(std::min<size_t>(4096, bytes.size() - at)));
            SP_FRAME_INFO f;
            while (SP_GetOneFrame(handle, &f) == 0)
                if (f.nType == 1) {
                    // Pictures ahead of the first key frame come without a sequence header, so without a size.
                    seenKey = seenKey || f.nSubType == 0;
                    if (!seenKey)
                        continue;
                    ++frames;
                    sized += f.nWidth == 352 && f.nHeight == 288;
                }
        }
        SP_Close(handle);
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

} // namespace
