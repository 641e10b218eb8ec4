// The alarm-linkage window's sound file as heard: a private PulseAudio
// server with a null sink, its monitor captured with parec and measured with
// sox; a looping sound plays on until the page closes it.
#include <gtest/gtest.h>

#include <QFile>
#include <QSound>
#include <QTest>

#include "AlarmLinkFixture.h"
#include "tests/fakes/PulseSink.h"
#include "ui/AlarmLink/QAlarmLinkCtrl.h"

namespace {

using testkit::Capture;
using testkit::PulseSink;
using testkit::RmsOf;

TEST(LinkSound, LoopingSoundFileIsHeardUntilThePageClosesIt)
{
    PulseSink sink;
    ASSERT_TRUE(sink.Start());
    qputenv("PULSE_SERVER", sink.Server().toUtf8());
    // The control's folder (the current one) holds the sounds.
    const QString sounds = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Sound");
    ASSERT_TRUE(QFile::exists(sounds + QStringLiteral("/sound_en/raid_degrade.wav")));
    QFile::remove(QStringLiteral("Sound"));
    ASSERT_TRUE(QFile::link(sounds, QStringLiteral("Sound")));

    Wyn::QAlarmLinkCtrl window;
    auto* alarm = linktest::Alarm(1, 300, {});
    alarm->m_nLoopCount = -1;
    alarm->m_bPlaySoundLoop = true;
    alarm->m_strNoticeSound = ".\\Sound\\sound_en\\raid_degrade.wav";
    const double round = testkit::SecondsOf(sounds + QStringLiteral("/sound_en/raid_degrade.wav"));
    ASSERT_GT(round, 0.1);
    const QString heard = sink.Path(QStringLiteral("heard.wav"));
    {
        Capture capture(sink, heard);
        ASSERT_TRUE(capture.Started());
        ASSERT_EQ(window.PlayAlarmSound(alarm), 0);
        ASSERT_NE(window.CurrentSound(), nullptr);
        EXPECT_EQ(window.CurrentSound()->loops(), QSound::Infinite);
        // Several rounds of the tone.
        ASSERT_TRUE(capture.WaitSeconds(3));
    }
    // After the first round ends, every half second holds sound: the tone plays again.
    const double start = testkit::FirstSoundOf(heard);
    ASSERT_GE(start, 0) << "nothing heard";
    const double captured = testkit::SecondsOf(heard);
    int heardSlots = 0;
    for (double at = start + round; at + 0.5 <= captured; at += 0.5, ++heardSlots)
        EXPECT_GT(RmsOf(heard, at, 0.5), 0.01) << "silent " << at << " s into the capture";
    EXPECT_GE(heardSlots, 2) << "first sound at " << start << " s of " << captured;

    // Handled: the tone stops (the sink's last half second before it may still play out).
    window.OnDealALarmSound();
    const QString after = sink.Path(QStringLiteral("after.wav"));
    {
        Capture capture(sink, after);
        ASSERT_TRUE(capture.Started());
        ASSERT_TRUE(capture.WaitSeconds(2));
    }
    const double quiet = RmsOf(after, 0.5, 1.5);
    EXPECT_GE(quiet, 0) << "sox could not read the capture";
    EXPECT_LT(quiet, 0.001);
    alarm->release();
    QFile::remove(QStringLiteral("Sound"));
}

} // namespace
