// Talk through the talk component, logged in to tolva-sim, with the media
// sessions of the file-playing transit module: audio of a WAV file given as
// the capture source reaches the talk session as AMR-NB 12.2 frames, a
// refused talk reports the server's result, broadcast runs one session per
// device.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <ctime>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <thread>

#include "../sdk_module_requests/SimLoginFixture.h"
#include "FileTransit.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "WavSource.h"
#include "components/Render/Render.h"
#include "components/TalkStream/CTalkStream.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;

namespace {

class Results : public Wyn::ITalkStreamListener {
public:
    int OnStartTalkResult(int result, const char* camera, int session, int type, int bits, int rate, int state) override
    {
        std::lock_guard<std::mutex> l(lock);
        starts.push_back({result, camera, session, type, bits, rate, state});
        cv.notify_all();
        return 0;
    }
    int OnStopTalkResult(int result, const char* camera, int state) override
    {
        std::lock_guard<std::mutex> l(lock);
        stops.push_back({result, camera, -1, 0, 0, 0, state});
        cv.notify_all();
        return 0;
    }
    int OnTalkException(int, int, const char*, int) override { return 0; }
    template <class Pred>
    bool Wait(Pred p)
    {
        std::unique_lock<std::mutex> l(lock);
        return cv.wait_for(l, std::chrono::seconds(10), p);
    }
    struct Start {
        int result;
        std::string camera;
        int session, type, bits, rate, state;
    };
    std::mutex lock;
    std::condition_variable cv;
    std::vector<Start> starts, stops;
};

void NoData(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}

class TalkSim : public SimLoginFixture {
protected:
    static void SetUpTestSuite()
    {
        playertest::EnsureApp();
        Pavo::RegisterFuncModules();
        comptest::RegisterFileTransit();
    }
    void SetUp() override
    {
        SimLoginFixture::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_EQ(0, talk.Init(entity));
        ASSERT_EQ(0, talk.AddListen(&results, -1));
    }
    void TearDown() override
    {
        talk.DeleteListen(&results, -1);
        talk.DetachComponent();
        render.StopRender();
        SimLoginFixture::TearDown();
    }
    Wyn::CTalkStream talk;
    Wyn::Render render;
    Results results;
};

TEST_F(TalkSim, WavAudioReachesTheSessionAsAmrFrames)
{
    const std::string wav = media::CacheDir() + "/talk_sine_8k.wav";
    ASSERT_EQ(0, media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=8000:duration=1", "-ac", "1", "-c:a", "pcm_s16le", wav}));
    comptest::WavSource source(wav);
    ASSERT_EQ(16000u, source.pcm.size());

    int type = 0, bits = 0, rate = 0;
    talk.GetDefaultMediaTran(&type, &bits, &rate);
    EXPECT_EQ(Wyn::TALK_AUDIO_AMR, type);
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
    const int session = talk.StartTalk("1000004", 1, &NoData, nullptr, 5);
    ASSERT_GE(session, 0);
    EXPECT_EQ(Wyn::TALK_TALKING, talk.RunStatus());
    EXPECT_EQ(-7002, talk.StartTalk("1000005", 1, &NoData, nullptr, 5));
    std::string id;
    talk.GetTalkCamID(id);
    EXPECT_EQ("1000004", id);
    ASSERT_TRUE(results.Wait([&] { return !results.starts.empty(); }));
    EXPECT_EQ(0, results.starts[0].result);
    EXPECT_EQ(session, results.starts[0].session);
    EXPECT_EQ(Wyn::TALK_AUDIO_AMR, results.starts[0].type);
    EXPECT_EQ(5, results.starts[0].state);

    // The talk module's audio path: a port bound to the session captures into the talk component.
    ASSERT_EQ(0, render.StartRender());
    int port = 0;
    ASSERT_EQ(0, render.AllocPort(1, &port, 0, 0, 0));
    ASSERT_EQ(0, render.BindPortSession(port, session));
    render.SetAudioCaptureSource(&source);
    ASSERT_EQ(0, render.SetAudioCaptureCallback(port, talk.GetSdkAudioCallback(), talk.GetSdkAudioUser()));
    ASSERT_EQ(0, render.OpenAudioCapture(port, Wyn::TALK_AUDIO_AMR, 16, 8000));
    comptest::FileTransit* transit = comptest::FileTransit::Current();
    ASSERT_NE(nullptr, transit);
    // One second of audio is 50 frames of 20 ms; each 12.2 kbit/s frame is
    // the header byte 0x3C (mode 7, quality bit) and 31 bytes.
    ASSERT_TRUE(playertest::WaitFor([&] { return transit->TalkAudio().size() >= 50 * 32; }));
    EXPECT_EQ(0, render.CloseAudioCapture(port));
    const std::vector<unsigned char> amr = transit->TalkAudio();
    ASSERT_EQ(50u * 32u, amr.size());
    for (size_t i = 0; i < amr.size(); i += 32)
        ASSERT_EQ(0x3C, amr[i]) << "frame " << i / 32;
    EXPECT_EQ(0, render.FreePort(port, nullptr));

    EXPECT_EQ(session, talk.StopTalk("1000004", 1));
    ASSERT_TRUE(results.Wait([&] { return !results.stops.empty(); }));
    EXPECT_EQ(0, results.stops[0].result);
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
    EXPECT_EQ(-7002, talk.StopTalk("1000004", 1));

    // The finished talk is logged to the central server: its type, audio, camera and times.
    std::string log;
    ASSERT_TRUE(playertest::WaitFor([&] {
        log = sim.Command("talklogs");
        return log.find("count=1") != std::string::npos;
    })) << log;
    EXPECT_NE(std::string::npos, log.find("_talktype=\"1\"")) << log;
    EXPECT_NE(std::string::npos, log.find("_nAudioType=\"3\"")) << log;
    EXPECT_NE(std::string::npos, log.find("_nResult=\"0\"")) << log;
    EXPECT_NE(std::string::npos, log.find("<_camera>1000004</_camera>")) << log;
    auto time = [&](const char* key) -> long long {
        const size_t at = log.find(std::string(key) + "=\"");
        return at == std::string::npos ? -1 : std::atoll(log.c_str() + at + std::strlen(key) + 2);
    };
    const long long now = std::time(nullptr);
    EXPECT_GT(time("_starttime"), now - 60) << log;
    EXPECT_LE(time("_starttime"), time("_endtime")) << log;
    EXPECT_LE(time("_endtime"), now) << log;
}

TEST_F(TalkSim, RefusedTalkAndBroadcast)
{
    comptest::FileTransit::RefuseNext("1000004", Wyn::TALK_RESULT_DEVICE_BUSY);
    const int session = talk.StartTalk("1000004", 1, &NoData, nullptr, 9);
    ASSERT_GE(session, 0);
    ASSERT_TRUE(results.Wait([&] { return !results.starts.empty(); }));
    EXPECT_EQ(Wyn::TALK_RESULT_DEVICE_BUSY, results.starts[0].result);
    EXPECT_EQ("1000004", results.starts[0].camera);
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
    // A talk the device refused was never held: nothing is logged.
    EXPECT_NE(std::string::npos, sim.Command("talklogs").find("count=0"));

    const struct {
        const char* camera;
        bool callback;
    } bad[] = {{nullptr, true}, {"", true}, {"1000004", false}};
    for (const auto& b : bad)
        EXPECT_EQ(-7001, talk.StartTalk(b.camera, 1, b.callback ? &NoData : nullptr, nullptr, 0));

    EXPECT_EQ(-7002, talk.StopBroadCast());
    talk.ClearBroadCastCam();
    talk.AddBroadCastCam("1000004", 2);
    talk.AddBroadCastCam("1000005", 2);
    ASSERT_EQ(0, talk.StartBroadCast(&NoData, nullptr, 3));
    EXPECT_EQ(Wyn::TALK_BROADCASTING, talk.RunStatus());
    EXPECT_EQ(-7002, talk.StartBroadCast(&NoData, nullptr, 3));
    ASSERT_TRUE(results.Wait([&] { return results.starts.size() == 3; }));
    EXPECT_EQ(0, results.starts[1].result);
    EXPECT_EQ(0, results.starts[2].result);
    std::string id;
    talk.GetTalkCamID(id);
    EXPECT_EQ("", id);
    EXPECT_EQ(0, talk.StopBroadCast());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
    Wyn::CTalkStream idle;
    EXPECT_EQ(-7002, idle.RunStatus());
}

} // namespace
