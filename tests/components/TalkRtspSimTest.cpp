// Talk through the talk component and the real transit module, logged in to
// tolva-sim: the audio of a WAV file given as the capture source reaches the
// simulated device's talk side as AMR-NB 12.2 frames, which ffmpeg decodes
// back to the file's tone; the device's voice, in the talk's form, plays on the
// talk port; a broadcast reaches every device; a talk the
// server refuses reports its result.
#include <sys/stat.h>

#include <cmath>
#include <atomic>
#include <fstream>
#include <mutex>

// Before any Qt header: the fixture has a member named like a Qt keyword.
#include "MediaSimFixture.h"
#include "MediaFixture.h"
#include "PlayerTestKit.h"
#include "WavSource.h"
#include "components/Render/PlayerAX.h"
#include "components/Render/Render.h"
#include "components/TalkStream/CTalkStream.h"
#include "sdk/Module/TransitModule.h"
#include "player/CLumoPlayer.h"
#include "sdk/Src/PavoFuncModules.h"

using namespace cmstest;
using namespace playertest;

namespace {

const char* const kCamera = "1000001$1$0$1";

class Results : public Wyn::ITalkStreamListener {
public:
    int OnStartTalkResult(int result, const char*, int session, int, int, int, int) override
    {
        std::lock_guard<std::mutex> l(lock);
        starts.push_back({result, session});
        return 0;
    }
    int OnStopTalkResult(int result, const char*, int) override
    {
        std::lock_guard<std::mutex> l(lock);
        stops.push_back({result, 0});
        return 0;
    }
    int OnTalkException(int, int, const char*, int) override { return 0; }
    size_t Starts()
    {
        std::lock_guard<std::mutex> l(lock);
        return starts.size();
    }
    size_t Stops()
    {
        std::lock_guard<std::mutex> l(lock);
        return stops.size();
    }
    std::mutex lock;
    std::vector<std::pair<int, int>> starts, stops;
};

void NoData(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t, void*) {}

// The device's voice arriving at the console.
void Voice(int32_t, int32_t, const char*, int32_t, const unsigned char*, int32_t length, void* user)
{
    if (length > 0)
        *static_cast<std::atomic<long>*>(user) += length;
}

bool Exists(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

long Size(const std::string& path)
{
    struct stat st;
    return stat(path.c_str(), &st) == 0 ? long(st.st_size) : -1;
}

class TalkRtspSim : public comptest::MediaSimFixture {
protected:
    static void SetUpTestSuite()
    {
        EnsureApp();
        Pavo::RegisterFuncModules();
    }
    void RegisterMore() override { Pavo::RegisterTransitModule(); }
    void SetUp() override
    {
        MediaSimFixture::SetUp();
        if (HasFatalFailure())
            return;
        LoadOrganisation();
        ASSERT_EQ(0, talk.Init(entity));
        ASSERT_EQ(0, talk.AddListen(&results, -1));
    }
    void TearDown() override
    {
        talk.DeleteListen(&results, -1);
        talk.DetachComponent();
        render.StopRender();
        SimOn<CmsFixture>::TearDown();
    }
    Wyn::CTalkStream talk;
    Wyn::Render render;
    Results results;
};

TEST_F(TalkRtspSim, WavAudioReachesTheDeviceAsAmr)
{
    const std::string wav = media::CacheDir() + "/talk_sine_8k.wav";
    ASSERT_EQ(0, media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=8000:duration=1", "-ac", "1", "-c:a", "pcm_s16le", wav}));
    const std::string heard = media::CacheDir() + "/talk_1000001.raw";
    remove(heard.c_str());
    comptest::WavSource source(wav);
    ASSERT_EQ(16000u, source.pcm.size());

    std::atomic<long> voice{0};
    const int session = talk.StartTalk(kCamera, 2, &Voice, &voice, 0);
    ASSERT_GE(session, 0);
    ASSERT_TRUE(WaitFor([&] { return results.Starts() == 1; }, 30000));
    ASSERT_EQ(0, results.starts[0].first);
    // The device speaks once the talk plays: from then on the console's audio goes out.
    ASSERT_TRUE(WaitFor([&] { return voice > 1600; }, 30000));

    ASSERT_EQ(0, render.StartRender());
    int port = 0;
    ASSERT_EQ(0, render.AllocPort(1, &port, 0, 0, 0));
    ASSERT_EQ(0, render.BindPortSession(port, session));
    render.SetAudioCaptureSource(&source);
    ASSERT_EQ(0, render.SetAudioCaptureCallback(port, talk.GetSdkAudioCallback(), talk.GetSdkAudioUser()));
    ASSERT_EQ(0, render.OpenAudioCapture(port, Wyn::TALK_AUDIO_AMR, 16, 8000));
    ASSERT_TRUE(WaitFor([&] { return source.done.load(); }, 30000));
    // The device side has heard all of it before the talk ends.
    EXPECT_TRUE(WaitFor([&] { return Size(heard + ".part") >= 50 * 32; }, 30000)) << Size(heard + ".part");
    EXPECT_EQ(0, render.CloseAudioCapture(port));
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    EXPECT_EQ(session, talk.StopTalk(kCamera, 1));
    ASSERT_TRUE(WaitFor([&] { return results.Stops() == 1; }, 30000));
    // The device side names its file once the talk's connection is over.
    ASSERT_TRUE(WaitFor([&] { return Exists(heard); }, 30000));

    // One second is 50 frames of 20 ms; a 12.2 kbit/s frame is the header
    // byte 0x3C (mode 7, quality bit) and 31 bytes.
    const std::vector<unsigned char> amr = media::ReadFile(heard);
    ASSERT_EQ(50u * 32u, amr.size());
    for (size_t i = 0; i < amr.size(); i += 32)
        ASSERT_EQ(0x3C, amr[i]) << "frame " << i / 32;

    // ffmpeg decodes the storage format back to about the tone of the file.
    const std::string file = media::CacheDir() + "/talk_heard.amr", pcm = media::CacheDir() + "/talk_heard.s16";
    {
        std::ofstream out(file, std::ios::binary);
        out << "#!AMR\n";
        out.write(reinterpret_cast<const char*>(amr.data()), long(amr.size()));
    }
    ASSERT_EQ(0, media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-i", file, "-f", "s16le", "-ac", "1",
                             "-ar", "8000", pcm}));
    const std::vector<unsigned char> raw = media::ReadFile(pcm);
    ASSERT_EQ(16000u, raw.size());
    // Rising zero crossings in the second half (the codec settles in the first).
    int rising = 0;
    int16_t last = 0;
    double energy = 0;
    for (size_t i = 8000; i + 1 < raw.size(); i += 2) {
        const int16_t v = int16_t(raw[i] | raw[i + 1] << 8);
        if (last < 0 && v >= 0)
            ++rising;
        last = v;
        energy += double(v) * v;
    }
    EXPECT_NEAR(220, rising, 12);
    EXPECT_GT(std::sqrt(energy / 4000), 1000.0);
}

TEST_F(TalkRtspSim, BroadcastReachesEveryDevice)
{
    const std::string wav = media::CacheDir() + "/talk_sine_8k.wav";
    ASSERT_EQ(0, media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=8000:duration=1", "-ac", "1", "-c:a", "pcm_s16le", wav}));
    comptest::WavSource source(wav);
    const char* const cameras[] = {"1000001$1$0$1", "1000002$1$0$1"};
    const std::string heard[] = {media::CacheDir() + "/talk_1000001.raw", media::CacheDir() + "/talk_1000002.raw"};
    talk.ClearBroadCastCam();
    for (int i = 0; i < 2; ++i) {
        remove(heard[i].c_str());
        talk.AddBroadCastCam(cameras[i], 2);
    }
    std::atomic<long> voice{0};
    ASSERT_EQ(0, talk.StartBroadCast(&Voice, &voice, 0));
    EXPECT_EQ(Wyn::TALK_BROADCASTING, talk.RunStatus());
    ASSERT_TRUE(WaitFor([&] { return results.Starts() == 2; }, 30000));
    for (const auto& s : results.starts)
        ASSERT_EQ(0, s.first);
    // Both devices speak: each talk plays.
    ASSERT_TRUE(WaitFor([&] { return voice > 2 * 1600; }, 30000));

    ASSERT_EQ(0, render.StartRender());
    int port = 0;
    ASSERT_EQ(0, render.AllocPort(1, &port, 0, 0, 0));
    ASSERT_EQ(0, render.BindPortSession(port, results.starts[0].second));
    render.SetAudioCaptureSource(&source);
    ASSERT_EQ(0, render.SetAudioCaptureCallback(port, talk.GetSdkAudioCallback(), talk.GetSdkAudioUser()));
    ASSERT_EQ(0, render.OpenAudioCapture(port, Wyn::TALK_AUDIO_AMR, 16, 8000));
    ASSERT_TRUE(WaitFor([&] { return source.done.load(); }, 30000));
    for (const std::string& h : heard)
        EXPECT_TRUE(WaitFor([&] { return Size(h + ".part") >= 50 * 32; }, 30000)) << h << " " << Size(h + ".part");
    EXPECT_EQ(0, render.CloseAudioCapture(port));
    EXPECT_EQ(0, render.FreePort(port, nullptr));
    EXPECT_EQ(0, talk.StopBroadCast());
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
    for (const std::string& h : heard) {
        ASSERT_TRUE(WaitFor([&] { return Exists(h); }, 30000)) << h;
        const std::vector<unsigned char> amr = media::ReadFile(h);
        ASSERT_EQ(50u * 32u, amr.size()) << h;
        for (size_t i = 0; i < amr.size(); i += 32)
            ASSERT_EQ(0x3C, amr[i]) << h << " frame " << i / 32;
    }
}

// A microphone that gives nothing.
class Quiet : public Wyn::IAudioCaptureSource {
public:
    int Start(int, int, int, Wyn::fAudioCaptureCallback, void*) override { return 0; }
    void Stop() override {}
};

// Sound the port's player decoded, one channel.
struct Decoded {
    std::mutex lock;
    std::vector<int16_t> samples;
    static void Add(const int16_t* s, int frames, int, int channels, void* user)
    {
        auto* self = static_cast<Decoded*>(user);
        std::lock_guard<std::mutex> l(self->lock);
        for (int i = 0; i < frames; ++i)
            self->samples.push_back(s[i * channels]);
    }
    size_t Count()
    {
        std::lock_guard<std::mutex> l(lock);
        return samples.size();
    }
};

TEST_F(TalkRtspSim, TheDevicesVoicePlaysOnTheTalkPortInTheTalksForm)
{
    ASSERT_EQ(0, render.StartRender());
    Quiet quiet;
    render.SetAudioCaptureSource(&quiet);
    struct Form {
        int type, bits;
    };
    for (const Form f : {Form{Wyn::TALK_AUDIO_AMR, 16}, Form{Wyn::TALK_AUDIO_G711A, 8}, Form{Wyn::TALK_AUDIO_PCM, 16}}) {
        SCOPED_TRACE(f.type);
        talk.SetDefaultMediaTran(1, f.type, f.bits, 8000);
        const size_t starts = results.Starts(), stops = results.Stops();
        const int session = talk.StartTalk(kCamera, 2, render.GetDataCallback(), render.GetDataUser(), 0);
        ASSERT_GE(session, 0);
        // The talk module's port: bound to the session, playing, told the talk's form.
        int port = 0;
        ASSERT_EQ(0, render.AllocPort(1, &port, 0, 0, 0));
        ASSERT_EQ(0, render.BindPortSession(port, session));
        Decoded heard;
        render.GetPortPlayer(port)->Player()->setAudioCallBack(&Decoded::Add, &heard);
        ASSERT_EQ(0, render.PlayPort(port));
        ASSERT_EQ(0, render.OpenAudioCapture(port, f.type, f.bits, 8000));
        ASSERT_TRUE(WaitFor([&] { return results.Starts() == starts + 1; }, 30000));
        ASSERT_EQ(0, results.starts.back().first);
        ASSERT_TRUE(WaitFor([&] { return heard.Count() >= 12000; }, 30000)) << heard.Count();
        {
            // Rising zero crossings of half a second, after the first half second.
            std::lock_guard<std::mutex> l(heard.lock);
            int rising = 0;
            double energy = 0;
            for (size_t i = 4001; i < 8000; ++i) {
                rising += heard.samples[i - 1] < 0 && heard.samples[i] >= 0;
                energy += double(heard.samples[i]) * heard.samples[i];
            }
            EXPECT_NEAR(220, rising, 12);
            EXPECT_GT(std::sqrt(energy / 4000), 1000.0);
        }
        render.GetPortPlayer(port)->Player()->setAudioCallBack(nullptr, nullptr);
        EXPECT_EQ(0, render.CloseAudioCapture(port));
        EXPECT_EQ(0, render.FreePort(port, nullptr));
        EXPECT_EQ(session, talk.StopTalk(kCamera, 1));
        ASSERT_TRUE(WaitFor([&] { return results.Stops() == stops + 1; }, 30000));
    }
}

TEST_F(TalkRtspSim, TalkToAnUnknownCameraGivesTheServersResult)
{
    const int session = talk.StartTalk("9999999", 1, &NoData, nullptr, 0);
    ASSERT_GE(session, 0);
    ASSERT_TRUE(WaitFor([&] { return results.Starts() == 1; }, 30000));
    // The central server's status 431 ("Invalid Camera") as a result: 1000000 + status.
    EXPECT_EQ(1000431, results.starts[0].first);
    EXPECT_EQ(Wyn::TALK_IDLE, talk.RunStatus());
}

} // namespace
