// Alarm sounds as heard: a private PulseAudio server with a null sink, the
// system-event sound and the spoken alarm captured from its monitor with
// parec and measured with sox.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ui/AlarmManage/QAlarmManageSystemEventDlg.h"
#include "ui/AlarmManage/QAlarmSound.h"

namespace {

class PulseSink {
public:
    bool Start()
    {
        if (!m_dir.isValid())
            return false;
        const QString d = m_dir.path();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* k : {"HOME", "XDG_RUNTIME_DIR", "PULSE_RUNTIME_PATH"})
            env.insert(QLatin1String(k), d);
        m_server.setProcessEnvironment(env);
        m_server.start(QStringLiteral("pulseaudio"),
                       {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                        QStringLiteral("--disable-shm"), QStringLiteral("-L"),
                        QStringLiteral("module-null-sink sink_name=tolva_test"), QStringLiteral("-L"),
                        QStringLiteral("module-native-protocol-unix socket=%1/native auth-anonymous=1").arg(d)});
        if (!m_server.waitForStarted(5000))
            return false;
        return QTest::qWaitFor([&] { return QFile::exists(d + QStringLiteral("/native")); }, 10000);
    }
    QString Server() const { return QStringLiteral("unix:%1/native").arg(m_dir.path()); }
    QString Path(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }
    ~PulseSink()
    {
        m_server.terminate();
        if (!m_server.waitForFinished(5000))
            m_server.kill();
    }

private:
    QTemporaryDir m_dir;
    QProcess m_server;
};

double RmsOf(const QString& file)
{
    QProcess sox;
    sox.start(QStringLiteral("sox"), {file, QStringLiteral("-n"), QStringLiteral("stat")});
    if (!sox.waitForFinished(10000))
        return -1;
    const QString out = QString::fromUtf8(sox.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)")).match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Captures the sink's monitor into a file for as long as it lives.
class Capture {
public:
    Capture(const PulseSink& sink, const QString& file) : m_file(file)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), sink.Server());
        m_parec.setProcessEnvironment(env);
        m_parec.start(QStringLiteral("parec"), {QStringLiteral("-d"), QStringLiteral("tolva_test.monitor"),
                                                QStringLiteral("--file-format=wav"), file});
    }
    bool Started() { return m_parec.waitForStarted(5000); }
    // Waits for that many seconds of 44.1 kHz two-channel 16-bit capture.
    bool WaitSeconds(int seconds)
    {
        return QTest::qWaitFor([&] { return QFileInfo(m_file).size() > seconds * 176400; }, 30000);
    }
    ~Capture()
    {
        m_parec.terminate();
        m_parec.waitForFinished(5000);
    }

private:
    QString m_file;
    QProcess m_parec;
};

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
