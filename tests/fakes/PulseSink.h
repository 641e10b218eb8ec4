#pragma once
// A private PulseAudio server with a null sink, its monitor captured with
// parec and measured with sox: sound as heard.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace testkit {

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

// RMS amplitude of a sound file as sox measures it (of length seconds from from, when given);
// -1 when sox fails.
inline double RmsOf(const QString& file, double from = 0, double length = 0)
{
    QProcess sox;
    QStringList args = {file, QStringLiteral("-n")};
    if (length > 0)
        args << QStringLiteral("trim") << QString::number(from, 'f', 3) << QString::number(length, 'f', 3);
    sox.start(QStringLiteral("sox"), args << QStringLiteral("stat"));
    if (!sox.waitForFinished(10000))
        return -1;
    const QString out = QString::fromUtf8(sox.readAllStandardError());
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("RMS\\s+amplitude:\\s+([0-9.]+)")).match(out);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

// Length of a sound file in seconds as sox reads it; -1 when it cannot.
inline double SecondsOf(const QString& file)
{
    QProcess soxi;
    soxi.start(QStringLiteral("soxi"), {QStringLiteral("-D"), file});
    if (!soxi.waitForFinished(10000) || soxi.exitCode() != 0)
        return -1;
    bool ok = false;
    const double s = QString::fromUtf8(soxi.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? s : -1;
}

// Where sound first starts in a file (the first 50 ms above level), or -1.
inline double FirstSoundOf(const QString& file, double level = 0.01)
{
    const double length = SecondsOf(file);
    for (double at = 0; at + 0.05 <= length; at += 0.05)
        if (RmsOf(file, at, 0.05) > level)
            return at;
    return -1;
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

} // namespace testkit
