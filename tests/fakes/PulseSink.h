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

inline double RmsOf(const QString& file)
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

} // namespace testkit
