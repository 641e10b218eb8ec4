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
    const QString heard = sink.Path(QStringLiteral("heard.wav"));
    {
        Capture capture(sink, heard);
        ASSERT_TRUE(capture.Started());
        ASSERT_EQ(window.PlayAlarmSound(alarm), 0);
        ASSERT_NE(window.CurrentSound(), nullptr);
        EXPECT_EQ(window.CurrentSound()->loops(), QSound::Infinite);
        // Longer than one round of the tone.
        EXPECT_TRUE(capture.WaitSeconds(3));
    }
    EXPECT_GT(RmsOf(heard), 0.01);
    window.OnDealALarmSound();
    QTest::qWait(500);
    const QString after = sink.Path(QStringLiteral("after.wav"));
    {
        Capture capture(sink, after);
        ASSERT_TRUE(capture.Started());
        EXPECT_TRUE(capture.WaitSeconds(1));
    }
    EXPECT_LT(RmsOf(after), 0.001);
    alarm->release();
    QFile::remove(QStringLiteral("Sound"));
}

} // namespace
