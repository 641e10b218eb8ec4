// Alarm sounds as heard: a private PulseAudio server with a null sink, the
// system-event sound and the spoken alarm captured from its monitor with
// parec and measured with sox.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include "tests/fakes/PulseSink.h"
#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"
#include "ui/AlarmLink/QAlarmSound.h"

namespace {

using testkit::Capture;
using testkit::PulseSink;
using testkit::RmsOf;

TEST(AlarmSpeechSound, SpokenAlarmIsHeardOnTheSink)
{
    PulseSink sink;
    ASSERT_TRUE(sink.Start());
    qputenv("PULSE_SERVER", sink.Server().toUtf8());
    const QString file = sink.Path(QStringLiteral("speech.wav"));
    {
        Capture capture(sink, file);
        ASSERT_TRUE(capture.Started());
        Wyn::QAlarmSound sound(nullptr);
        sound.SpeakAlarmText(QByteArray("Channel Reception Dome happen motion detection"), true);
        EXPECT_TRUE(capture.WaitSeconds(3));
        sound.StopSpeak();
    }
    EXPECT_GT(RmsOf(file), 0.01);
}

TEST(SystemEventSound, LoopingSoundIsHeardOnTheSink)
{
    PulseSink sink;
    ASSERT_TRUE(sink.Start());
    qputenv("PULSE_SERVER", sink.Server().toUtf8());
    const QString sounds = qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/Sound");
    ASSERT_TRUE(QFile::exists(sounds + QStringLiteral("/sound_en/raid_degrade.wav")));
    QFile::remove(QStringLiteral("Sound"));
    ASSERT_TRUE(QFile::link(sounds, QStringLiteral("Sound")));
    QFile ini(QStringLiteral("Localcfg.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Language]\ntype=2\n");
    ini.close();

    const double round = testkit::SecondsOf(sounds + QStringLiteral("/sound_en/raid_degrade.wav"));
    ASSERT_GT(round, 0.1);
    const QString heard = sink.Path(QStringLiteral("capture.wav"));
    {
        Capture capture(sink, heard);
        ASSERT_TRUE(capture.Started());
        Wyn::QAlarmManageSystemEventDlg page(nullptr);
        Wyn::Alarm_Info e;
        e.nAlarmType = 1202;
        e.strDescription = QStringLiteral("d3,degraded");
        page.AddSystemEvent(&e);
        // Several rounds of the loop.
        ASSERT_TRUE(capture.WaitSeconds(3));
        page.StopSound();
    }
    QFile::remove(QStringLiteral("Sound"));
    QFile::remove(QStringLiteral("Localcfg.ini"));
    // After the first round ends, every half second holds sound: the loop plays on.
    const double start = testkit::FirstSoundOf(heard);
    ASSERT_GE(start, 0) << "nothing heard";
    const double captured = testkit::SecondsOf(heard);
    int heardSlots = 0;
    for (double at = start + round; at + 0.5 <= captured; at += 0.5, ++heardSlots)
        EXPECT_GT(RmsOf(heard, at, 0.5), 0.01) << "silent " << at << " s into the capture";
    EXPECT_GE(heardSlots, 2) << "first sound at " << start << " s of " << captured;
}

} // namespace
