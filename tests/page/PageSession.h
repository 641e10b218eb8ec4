#pragma once
// tolva-page on a private Xvfb, logged in to tolva-sim: lines to the page,
// its output awaited, widgets located and clicked with xdotool, screenshots
// taken with ImageMagick's import.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStringList>
#include <QThread>
#include <memory>

#include "tests/fakes/PrivateXvfb.h"
#include "tests/simulator/SimProcess.h"

namespace pagetest {

inline QString BinDir()
{
    return qEnvironmentVariable("TOLVA_BIN_DIR");
}

inline QString ScreenPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class PageSession {
public:
    ~PageSession() { Stop(); }

    bool StartX()
    {
        if (!m_x.Start())
            return false;
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_x.Name()));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        return true;
    }
    // Starts the simulator (with more options), the page, and logs in; true at the first switchMenu event.
    bool StartLoggedIn(const std::vector<std::string>& simArgs = {})
    {
        if (!m_sim.startDefault(simArgs))
            return false;
        m_page.reset(new QProcess);
        m_page->setProcessEnvironment(m_env);
        // The control starts its helper programs from the current folder.
        m_page->setWorkingDirectory(m_workDir.isEmpty() ? BinDir() : m_workDir);
        m_page->start(BinDir() + QStringLiteral("/tolva-page"), QStringList());
        if (!m_page->waitForStarted(10000))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")").arg(m_sim.port()));
        return WaitOutput(QStringLiteral("event switchMenu("), 90000);
    }
    // The folder the page runs in; default: the control's folder.
    void SetWorkingDirectory(const QString& dir) { m_workDir = dir; }
    void Stop()
    {
        if (m_page) {
            Line(QStringLiteral("call Logout()"));
            Line(QStringLiteral("quit"));
            if (!m_page->waitForFinished(20000)) {
                m_page->kill();
                m_page->waitForFinished(5000);
            }
            m_page.reset();
        }
        m_sim.stop();
        m_x.Stop();
    }
    void Line(const QString& text)
    {
        m_page->write(text.toUtf8() + '\n');
        m_page->waitForBytesWritten(5000);
    }
    // Waits for text in the page's output after what earlier waits consumed.
    bool WaitOutput(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        for (;;) {
            const int at = m_out.indexOf(text, m_seen);
            if (at >= 0) {
                m_seen = at + text.size();
                return true;
            }
            if (t.elapsed() > ms || m_page->state() != QProcess::Running)
                return false;
            m_page->waitForReadyRead(200);
            m_out += QString::fromUtf8(m_page->readAllStandardOutput());
        }
    }
    // Where the page's "locate-item" (tree item) or "locate-button" (button or
    // tab) line puts text on the screen; null when nothing visible reads it.
    QRect LocateItem(const QString& text, int ms = 20000) { return Locate(QStringLiteral("item"), text, ms); }
    QRect LocateButton(const QString& text, int ms = 20000) { return Locate(QStringLiteral("button"), text, ms); }
    bool Run(const QString& program, const QStringList& args, QByteArray* out = nullptr)
    {
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(program, args);
        if (!p.waitForFinished(30000))
            return false;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitCode() == 0;
    }
    bool Click(const QPoint& at, int button = 1)
    {
        return Run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
                    QStringLiteral("click"), QString::number(button)});
    }
    bool MoveMouse(const QPoint& at)
    {
        return Run(QStringLiteral("xdotool"),
                   {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    }
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        if (!Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // Presses keys on the X server ("Up", "Return", ...).
    bool Key(const QString& keys) { return Run(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}); }
    QString Output() const { return m_out; }
    simtest::SimProcess& Sim() { return m_sim; }

private:
    QRect Locate(const QString& kind, const QString& text, int ms)
    {
        const QString reply = kind + QLatin1Char(' ') + text + QLatin1Char(' ');
        QElapsedTimer t;
        t.start();
        do {
            Line(QStringLiteral("locate-") + kind + QLatin1Char(' ') + text);
            // A call's return line follows the locate line, or the refusal that went to standard error.
            Line(QStringLiteral("call GetVersion()"));
            if (!WaitOutput(QStringLiteral("return GetVersion"), 10000))
                return QRect();
            const int at = m_out.lastIndexOf(reply, m_seen);
            if (at >= m_located) {
                m_located = at + 1;
                const QStringList parts =
                    m_out.mid(at + reply.size()).section(QLatin1Char('\n'), 0, 0).split(QLatin1Char(' '));
                if (parts.size() == 4)
                    return QRect(parts[0].toInt(), parts[1].toInt(), parts[2].toInt(), parts[3].toInt());
            }
            QThread::msleep(200);
        } while (t.elapsed() < ms);
        return QRect();
    }

    testkit::PrivateXvfb m_x;
    QProcessEnvironment m_env;
    QString m_workDir;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out;
    int m_seen = 0;
    int m_located = 0;
};

} // namespace pagetest
