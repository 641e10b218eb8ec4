// The sound mixer and the talk bar against a private PulseAudio server (null
// sink and source), read and set with pactl.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QSlider>

#include "PulseServer.h"
#include "ui/talk/CMixer.h"
#include "ui/talk/QTalkMonitorBar.h"

namespace talktest {
namespace {

using Wyn::CMixer;

TEST(MixerScale, RoundingAndTruncation)
{
    const struct {
        unsigned value, max;
        int percent;
    } reads[] = {{32767, 65535, 50}, {32768, 65535, 50}, {0, 65535, 0},      {65535, 65535, 100},
                 {327, 65535, 0},    {328, 65535, 1},    {32767, 65536, 50}, {1, 0, 0}};
    for (const auto& r : reads)
        EXPECT_EQ(r.percent, CMixer::ToScale(r.value, r.max, 100)) << r.value << "/" << r.max;
    const struct {
        int level;
        long max, value;
    } writes[] = {{50, 65535, 32767}, {0, 65535, 0}, {100, 65535, 65535}, {60, 65536, 39321}, {100, 65536, 65536}};
    for (const auto& w : writes)
        EXPECT_EQ(w.value, CMixer::FromScale(w.level, w.max, 100)) << w.level;
    EXPECT_TRUE(CMixer::LineOf(4).capture);
    EXPECT_STREQ("Master", CMixer::LineOf(18).element);
    EXPECT_STREQ("Master", CMixer::LineOf(77).element); // other kinds act on the speakers
}

TEST(MixerWithoutSoundCard, ReadsZeroAndReportsFailure)
{
    CMixer mixer(100, {"hw:97"});
    EXPECT_EQ(0, mixer.GetVolume(CMixer::LINE_SPEAKERS));
    EXPECT_FALSE(mixer.GetMute(CMixer::LINE_SPEAKERS));
    EXPECT_FALSE(mixer.SetVolume(CMixer::LINE_SPEAKERS, 40));
    EXPECT_FALSE(mixer.SetMute(CMixer::LINE_MICROPHONE, true));
}

// The server runs for the whole program: the sound library reads its
// configuration once, so the server must be there before the first mixer.
PulseServer* g_pulse = nullptr;

class PulseEnvironment : public ::testing::Environment {
public:
    void SetUp() override
    {
        g_pulse = new PulseServer;
        ASSERT_TRUE(g_pulse->Start()) << "the private PulseAudio server did not start";
    }
    void TearDown() override
    {
        delete g_pulse;
        g_pulse = nullptr;
    }
};
const auto* const g_env = ::testing::AddGlobalTestEnvironment(new PulseEnvironment);

class PulseMixer : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, g_pulse);
        ASSERT_TRUE(g_pulse->Pactl({"set-sink-mute", "@DEFAULT_SINK@", "0"}));
    }
    PulseServer& pulse = *g_pulse;
};

TEST_F(PulseMixer, VolumesReachTheDefaultSinkAndSource)
{
    CMixer mixer;
    ASSERT_TRUE(mixer.SetVolume(CMixer::LINE_SPEAKERS, 60));
    EXPECT_EQ(60, pulse.Percent(false));
    EXPECT_EQ(60, mixer.GetVolume(CMixer::LINE_SPEAKERS));
    ASSERT_TRUE(mixer.SetVolume(CMixer::LINE_MICROPHONE, 35));
    EXPECT_EQ(35, pulse.Percent(true));
    EXPECT_EQ(35, mixer.GetVolume(CMixer::LINE_MICROPHONE));
    ASSERT_TRUE(mixer.SetVolume(77, 30)); // a kind outside the table: the speakers
    EXPECT_EQ(30, pulse.Percent(false));
    // The rounding on the card's range.
    const struct {
        int raw, percent;
    } reads[] = {{32767, 50}, {32768, 50}, {655, 1}, {0, 0}, {65536, 100}};
    for (const auto& r : reads) {
        ASSERT_TRUE(pulse.Pactl({"set-sink-volume", "@DEFAULT_SINK@", QString::number(r.raw)}));
        EXPECT_EQ(r.percent, mixer.GetVolume(CMixer::LINE_SPEAKERS)) << r.raw;
    }
    ASSERT_TRUE(mixer.SetVolume(CMixer::LINE_SPEAKERS, 50));
    EXPECT_EQ(32768, pulse.Volume(false));
    // Mute switches.
    ASSERT_TRUE(pulse.Pactl({"set-sink-mute", "@DEFAULT_SINK@", "1"}));
    EXPECT_TRUE(mixer.GetMute(CMixer::LINE_SPEAKERS));
    ASSERT_TRUE(mixer.SetMute(CMixer::LINE_SPEAKERS, false));
    QByteArray out;
    ASSERT_TRUE(pulse.Pactl({"get-sink-mute", "@DEFAULT_SINK@"}, &out));
    EXPECT_TRUE(out.contains("no")) << out.constData();
}

TEST_F(PulseMixer, BarSlidersAndSwitches)
{
    ASSERT_TRUE(pulse.Pactl({"set-sink-volume", "@DEFAULT_SINK@", "45%"}));
    ASSERT_TRUE(pulse.Pactl({"set-sink-mute", "@DEFAULT_SINK@", "1"}));
    Wyn::QTalkMonitorBar bar;
    // Muted at start: switch off, slider disabled but showing the volume.
    EXPECT_FALSE(bar.m_pSoundBtn->isChecked());
    EXPECT_FALSE(bar.m_pSoundSlider->isEnabled());
    EXPECT_EQ(45, bar.m_pSoundSlider->value());
    bar.m_pSoundBtn->click();
    EXPECT_TRUE(bar.m_pSoundSlider->isEnabled());
    EXPECT_EQ(45, pulse.Percent(false));
    ASSERT_TRUE(pulse.Pactl({"set-sink-mute", "@DEFAULT_SINK@", "0"}));

    bar.m_pSoundSlider->setValue(60);
    EXPECT_EQ(60, pulse.Percent(false));
    bar.m_pSoundBtn->click(); // off: volume 0
    EXPECT_EQ(0, pulse.Percent(false));
    EXPECT_FALSE(bar.m_pSoundSlider->isEnabled());
    bar.m_pSoundBtn->click(); // on: back to 60
    EXPECT_EQ(60, pulse.Percent(false));
    bar.m_pMicSlider->setValue(70);
    EXPECT_EQ(70, pulse.Percent(true));

    bar.SetTalkChecked(true);
    bar.SetBroadcastChecked(true);
    bar.SetBarEnabled(false);
    EXPECT_FALSE(bar.m_pSoundTalkBtn->isChecked());
    EXPECT_FALSE(bar.m_pBCBtn->isChecked());
    ASSERT_TRUE(pulse.Pactl({"set-sink-volume", "@DEFAULT_SINK@", "25%"}));
    bar.SetBarEnabled(true);
    EXPECT_EQ(25, bar.m_pSoundSlider->value());
}

} // namespace
} // namespace talktest
