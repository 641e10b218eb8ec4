#pragma once
// A private PulseAudio server for a test: a null sink and a null source as the
// sound card, its socket in a temporary folder, stopped with the object. ALSA
// reaches it through its pulse plugin once PULSE_SERVER names the socket.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace talktest {

class PulseServer {
public:
    bool Start()
    {
        if (!m_dir.isValid())
            return false;
        m_socket = m_dir.path() + QStringLiteral("/native");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_dir.path());
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir.path());
        env.insert(QStringLiteral("PULSE_RUNTIME_PATH"), m_dir.path());
        env.insert(QStringLiteral("PULSE_STATE_PATH"), m_dir.path());
        m_env = env;
        m_process.setProcessEnvironment(env);
        m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process.start(QStringLiteral("pulseaudio"),
                        {QStringLiteral("-n"), QStringLiteral("--daemonize=no"), QStringLiteral("--exit-idle-time=-1"),
                         QStringLiteral("--use-pid-file=no"), QStringLiteral("--system=no"), QStringLiteral("-L"),
                         QStringLiteral("module-native-protocol-unix auth-anonymous=1 socket=%1").arg(m_socket),
                         QStringLiteral("-L"), QStringLiteral("module-null-sink sink_name=talk_sink"),
                         QStringLiteral("-L"), QStringLiteral("module-null-source source_name=talk_source"),
                         QStringLiteral("-L"), QStringLiteral("module-always-sink")});
        if (!m_process.waitForStarted(10000))
            return false;
        qputenv("PULSE_SERVER", Server().toUtf8());
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 20000) {
            QByteArray out;
            if (Pactl({QStringLiteral("info")}, &out) &&
                Pactl({QStringLiteral("set-default-sink"), QStringLiteral("talk_sink")}) &&
                Pactl({QStringLiteral("set-default-source"), QStringLiteral("talk_source")}))
                return true;
            QThread::msleep(100);
        }
        return false;
    }
    ~PulseServer()
    {
        m_process.terminate();
        if (!m_process.waitForFinished(5000)) {
            m_process.kill();
            m_process.waitForFinished(5000);
        }
        qunsetenv("PULSE_SERVER");
    }
    QString Server() const { return QStringLiteral("unix:") + m_socket; }
    bool Pactl(const QStringList& args, QByteArray* out = nullptr) const
    {
        QProcess p;
        QProcessEnvironment env = m_env;
        env.insert(QStringLiteral("PULSE_SERVER"), Server());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("pactl"), args);
        if (!p.waitForFinished(10000))
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    // The raw volume of the first channel of the default sink or source; -1 when unreadable.
    int Volume(bool source) const
    {
        QByteArray out;
        if (!Pactl({source ? QStringLiteral("get-source-volume") : QStringLiteral("get-sink-volume"),
                    source ? QStringLiteral("@DEFAULT_SOURCE@") : QStringLiteral("@DEFAULT_SINK@")},
                   &out))
            return -1;
        // "Volume: front-left: 39321 /  60% / ..."
        const int colon = out.indexOf(':', out.indexOf("front-left"));
        return colon < 0 ? -1 : out.mid(colon + 1).trimmed().split(' ').value(0).toInt();
    }
    int Percent(bool source) const
    {
        const int v = Volume(source);
        return v < 0 ? -1 : int(v * 100.0 / 65536 + 0.5);
    }
    QProcessEnvironment Environment() const { return m_env; }

private:
    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_process;
    QProcessEnvironment m_env;
};

} // namespace talktest
