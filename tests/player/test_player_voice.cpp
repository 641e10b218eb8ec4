// The player fed bare sound (a talk's voice): ffmpeg-made G.711 and PCM, and
// AMR-NB storage frames from opencore's encoder, decode to the 440 Hz tone
// they carry; bad AMR headers and bad forms are refused cleanly.
#include <gtest/gtest.h>

#include <opencore-amrnb/interf_enc.h>

#include <atomic>
#include <cmath>
#include <mutex>
#include <string>
#include <vector>

#include "PlayerTestKit.h"
#include "MediaFixture.h"
#include "player/CLumoPlayer.h"

namespace {

using namespace playertest;

struct Heard {
    std::mutex lock;
    std::vector<int16_t> samples;
    std::atomic<int> rate{0};
    std::atomic<int> errors{0};

    void attach(CLumoPlayer& p)
    {
        p.setAudioCallBack(
            [](const int16_t* s, int frames, int sampleRate, int channels, void* u) {
                auto* h = static_cast<Heard*>(u);
                std::lock_guard<std::mutex> l(h->lock);
                for (int i = 0; i < frames; ++i)
                    h->samples.push_back(s[i * channels]);
                h->rate = sampleRate;
            },
            this);
        p.setErrorCallBack([](int, void* u) { ++static_cast<Heard*>(u)->errors; }, this);
    }
    size_t count()
    {
        std::lock_guard<std::mutex> l(lock);
        return samples.size();
    }
    // Rising zero crossings a second after the first quarter second; RMS beside it.
    double frequency(double* rms)
    {
        std::lock_guard<std::mutex> l(lock);
        const int r = rate > 0 ? rate.load() : 8000;
        int rising = 0;
        double energy = 0;
        const size_t from = size_t(r / 4), to = std::min(samples.size(), from + size_t(r / 2));
        for (size_t i = from + 1; i < to; ++i) {
            rising += samples[i - 1] < 0 && samples[i] >= 0;
            energy += double(samples[i]) * samples[i];
        }
        *rms = to > from ? std::sqrt(energy / double(to - from)) : 0;
        return to > from ? rising * double(r) / double(to - from) : 0;
    }
};

std::vector<unsigned char> FfmpegTone(const std::string& format)
{
    const std::string file = media::CacheDir() + "/voice_440." + format;
    EXPECT_EQ(0, media::Run({"ffmpeg", "-nostdin", "-y", "-loglevel", "error", "-f", "lavfi", "-i",
                             "sine=frequency=440:sample_rate=8000:duration=1", "-ac", "1", "-af", "volume=8", "-f",
                             format, file}));
    return Bytes(file);
}

std::vector<unsigned char> AmrTone()
{
    void* enc = Encoder_Interface_init(0);
    std::vector<unsigned char> out;
    for (int frame = 0; frame < 50; ++frame) {
        short speech[160];
        for (int i = 0; i < 160; ++i)
            speech[i] = short(8000 * std::sin(2 * M_PI * 440 * (frame * 160 + i) / 8000.0));
        unsigned char bytes[64];
        const int n = Encoder_Interface_Encode(enc, MR122, speech, bytes, 0);
        out.insert(out.end(), bytes, bytes + n);
    }
    Encoder_Interface_exit(enc);
    return out;
}

class PlayerVoice : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureApp(); }
};

TEST_F(PlayerVoice, EveryFormCarriesTheTone)
{
    struct Case {
        const char* name;
        int form;
        std::vector<unsigned char> bytes;
        int block; // bytes handed in at a time: 20 ms, three AMR frames
    };
    const std::vector<Case> cases = {
        {"alaw", CLumoPlayer::RAW_AUDIO_ALAW, FfmpegTone("alaw"), 160},
        {"mulaw", CLumoPlayer::RAW_AUDIO_MULAW, FfmpegTone("mulaw"), 160},
        {"s16le", CLumoPlayer::RAW_AUDIO_PCM16, FfmpegTone("s16le"), 320},
        {"u8", CLumoPlayer::RAW_AUDIO_PCM8, FfmpegTone("u8"), 160},
        {"amr", CLumoPlayer::RAW_AUDIO_AMR_NB, AmrTone(), 96},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_GE(c.bytes.size(), 1600u);
        CLumoPlayer p;
        Heard heard;
        heard.attach(p);
        ASSERT_EQ(LUMO_OK, p.openStream());
        ASSERT_EQ(LUMO_OK, p.setRawAudio(c.form, 8000));
        ASSERT_EQ(LUMO_OK, p.play(nullptr));
        for (size_t at = 0; at < c.bytes.size(); at += size_t(c.block))
            ASSERT_EQ(LUMO_OK, p.inputData(c.bytes.data() + at, int(std::min(size_t(c.block), c.bytes.size() - at))));
        ASSERT_TRUE(WaitFor([&] { return heard.count() >= 7600; }, 30000)) << heard.count();
        EXPECT_EQ(8000, heard.rate.load());
        double rms = 0;
        EXPECT_NEAR(440, heard.frequency(&rms), 20);
        EXPECT_GT(rms, 1000);
        EXPECT_EQ(0, heard.errors.load());
        p.stop();
        p.close();
    }
}

TEST_F(PlayerVoice, BadInputIsRefused)
{
    CLumoPlayer p;
    EXPECT_EQ(LUMO_ERR_STATE, p.setRawAudio(CLumoPlayer::RAW_AUDIO_ALAW, 8000)); // not open
    ASSERT_EQ(LUMO_OK, p.openStream());
    EXPECT_EQ(LUMO_ERR_PARAM, p.setRawAudio(99, 8000));
    Heard heard;
    heard.attach(p);
    ASSERT_EQ(LUMO_OK, p.setRawAudio(CLumoPlayer::RAW_AUDIO_AMR_NB, 8000));
    ASSERT_EQ(LUMO_OK, p.play(nullptr));
    // Frame type 9 does not exist; a 12.2 frame cut short.
    const unsigned char bad[] = {0x4C, 1, 2, 3};
    const unsigned char cut[] = {0x3C, 1, 2, 3};
    EXPECT_EQ(LUMO_OK, p.inputData(bad, sizeof bad));
    EXPECT_EQ(LUMO_OK, p.inputData(cut, sizeof cut));
    EXPECT_TRUE(WaitFor([&] { return heard.errors >= 2; }, 10000));
    // Good frames after them still play.
    const std::vector<unsigned char> good = AmrTone();
    EXPECT_EQ(LUMO_OK, p.inputData(good.data(), int(good.size())));
    EXPECT_TRUE(WaitFor([&] { return heard.count() >= 7600; }, 30000)) << heard.count();
    // Back to containers: bare bytes are no frame of any.
    EXPECT_EQ(LUMO_OK, p.setRawAudio(CLumoPlayer::RAW_AUDIO_NONE, 0));
    p.stop();
    p.close();
}

} // namespace
