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
#include "ui/AlarmManage/QAlarmSound.h"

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

    QProcess parec;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PULSE_SERVER"), sink.Server());
    parec.setProcessEnvironment(env);
    const QString capture = sink.Path(QStringLiteral("capture.wav"));
    parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("tolva_test.monitor"),
                                          QStringLiteral("--file-format=wav"), capture});
    ASSERT_TRUE(parec.waitForStarted(5000));

    {
        Wyn::QAlarmManageSystemEventDlg page(nullptr);
        Wyn::Alarm_Info e;
        e.nAlarmType = 1202;
        e.strDescription = QStringLiteral("d3,degraded");
        page.AddSystemEvent(&e);
        // Two seconds of capture at 44.1 kHz, two 16-bit channels: longer than one round of the loop.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo(capture).size() > 2 * 176400; }, 30000));
        page.StopSound();
    }
    parec.terminate();
    parec.waitForFinished(5000);
    QFile::remove(QStringLiteral("Sound"));
    QFile::remove(QStringLiteral("Localcfg.ini"));
    EXPECT_GT(RmsOf(capture), 0.01);
}

} // namespace
