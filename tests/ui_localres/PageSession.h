#pragma once
// tolva-page logged in to tolva-sim under a private Xvfb, driven through the
// page's line interface and real clicks (xdotool): files and catalogue rows of
// the control's folder, log lines, screenshots.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QThread>
#include <memory>

#include "player/CLumoPlayer.h"
#include "tests/fakes/ControlLog.h"
#include "tests/fakes/PrivateXvfb.h"
#include "tests/simulator/SimProcess.h"

namespace localrespage {

inline int g_argc = 1;
inline char g_name[] = "ui_localres_page";
inline char* g_argv[] = {g_name, nullptr};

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

class PageSession : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        if (!QCoreApplication::instance())
            new QCoreApplication(g_argc, g_argv);
    }
    void SetUp() override
    {
        ASSERT_TRUE(m_x.Start());
        m_env = QProcessEnvironment::systemEnvironment();
        m_env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(m_x.Name()));
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_log.Mark(BinDir() + QStringLiteral("/tolvac3_log.log"));
        m_pictures = QDir(BinDir() + QStringLiteral("/Picture")).entryList(QDir::Files);
        m_records = QDir(BinDir() + QStringLiteral("/Record")).entryList(QDir::Files);
    }
    void TearDown() override
    {
        if (m_page) {
            Line(QStringLiteral("call Logout()"));
            Line(QStringLiteral("quit"));
            if (!m_page->waitForFinished(20000)) {
                m_page->kill();
                m_page->waitForFinished(5000);
            }
        }
        m_sim.stop();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it) {
            QFile f(BinDir() + QLatin1Char('/') + it.key());
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
                f.write(it.value());
        }
        // Only the pictures this test wrote go.
        for (const QString& f : NewPictures())
            QFile::remove(BinDir() + QStringLiteral("/Picture/") + f);
        for (const QString& f : NewRecords())
            QFile::remove(BinDir() + QStringLiteral("/Record/") + f);
    }
    static QStringList Fresh(const QString& folder, const QStringList& before)
    {
        QStringList fresh;
        for (const QString& f : QDir(BinDir() + QLatin1Char('/') + folder).entryList(QDir::Files))
            if (!before.contains(f))
                fresh << f;
        return fresh;
    }
    // Replaces a file next to the control for this test; TearDown puts it back.
    bool Replace(const QString& name, const QByteArray& bytes)
    {
        QFile f(BinDir() + QLatin1Char('/') + name);
        if (!m_kept.contains(name)) {
            if (!f.open(QIODevice::ReadOnly))
                return false;
            m_kept[name] = f.readAll();
            f.close();
        }
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return f.write(bytes) == bytes.size();
    }
    // The text of one element of "Config.xml" replaced.
    bool SetConfig(const char* element, const QByteArray& value)
    {
        QFile f(BinDir() + QStringLiteral("/Config.xml"));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QByteArray xml = f.readAll();
        const QByteArray open = QByteArray("<") + element + ">", close = QByteArray("</") + element + ">";
        const int from = xml.indexOf(open), to = xml.indexOf(close);
        if (from < 0 || to < from)
            return false;
        xml.replace(from + open.size(), to - from - open.size(), value);
        return Replace(QStringLiteral("Config.xml"), xml);
    }
    QStringList NewPictures() const { return Fresh(QStringLiteral("Picture"), m_pictures); }
    QStringList NewRecords() const { return Fresh(QStringLiteral("Record"), m_records); }
    // Opens the first demo encoder's four channels in the live view.
    void OpenCameras()
    {
        Line(QStringLiteral("call UiMainCall(0, \"\")"));
        ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
        // The page window stands at the top left; its first video window spans about
        // (170, 0) to (660, 395).
        Line(QStringLiteral("wait 1000"));
        Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
        ASSERT_TRUE(WaitLog(QStringLiteral("IsRight"), 30000));
    }
    // The first video window's menu, opened with a right click, and its entry on the given
    // line (from 0): Close Video, Close All Video, Stream, Snapshot, Continuous Snapshot,
    // Start Record, ...
    enum MenuLine { LineSnapshot = 3, LineContinuous = 4, LineRecord = 5 };
    void ClickWindowMenu(int line)
    {
        ASSERT_TRUE(Click(420, 200, 3));
        QThread::msleep(800);
        const int lineY[] = {216, 240, 272, 297, 322, 347};
        ASSERT_TRUE(Click(486, lineY[line]));
    }
    // Clicks an entry until the log shows what it does (entries are enabled once the
    // video shows, which takes a while on a loaded machine).
    bool ClickUntilLogged(int line, const QString& text)
    {
        for (int attempt = 0; attempt < 6; ++attempt) {
            QThread::msleep(3000);
            ClickWindowMenu(line);
            if (WaitLog(text, 8000))
                return true;
            Run(QStringLiteral("xdotool"), {"key", "Escape"});
        }
        return false;
    }
    QString Sql(const QString& statement)
    {
        QByteArray out;
        // The console may be writing meanwhile: the shell waits for its lock.
        if (!Run(QStringLiteral("sqlite3"),
                 {"-cmd", ".timeout 10000", BinDir() + QStringLiteral("/LocalRes/127.0.0.1.db"), statement}, &out))
            return QStringLiteral("sqlite3 failed");
        return QString::fromUtf8(out).trimmed();
    }
    bool StartPage()
    {
        m_page.reset(new QProcess);
        m_page->setProcessEnvironment(m_env);
        m_page->setWorkingDirectory(BinDir());
        m_page->start(BinDir() + QStringLiteral("/tolva-page"), QStringList());
        if (!m_page->waitForStarted(10000))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")")
                 .arg(m_simPort > 0 ? m_simPort : m_sim.port()));
        return WaitOutput(QStringLiteral("event switchMenu("), 90000);
    }
    void Line(const QString& text)
    {
        m_page->write(text.toUtf8() + '\n');
        m_page->waitForBytesWritten(5000);
    }
    bool WaitOutput(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        while (!m_out.contains(text)) {
            if (t.elapsed() > ms || m_page->state() != QProcess::Running)
                return false;
            m_page->waitForReadyRead(200);
            m_out += QString::fromUtf8(m_page->readAllStandardOutput());
        }
        return true;
    }
    QString LogSince() const { return m_log.Since(); }
    bool WaitLog(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            if (LogSince().contains(text))
                return true;
            QThread::msleep(100);
        } while (t.elapsed() < ms);
        return false;
    }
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
    bool Click(int x, int y, int button = 1)
    {
        return Run(QStringLiteral("xdotool"),
                   {"mousemove", QString::number(x), QString::number(y), "click", QString::number(button)});
    }
    // The top-left corner of the first window whose name matches, or (-1, -1).
    QPoint WindowAt(const QString& name, int ms)
    {
        QByteArray id;
        QElapsedTimer t;
        t.start();
        while (!Run(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", name}, &id) && t.elapsed() < ms)
            QThread::msleep(100);
        if (id.trimmed().isEmpty())
            return QPoint(-1, -1);
        QByteArray geometry;
        if (!Run(QStringLiteral("xdotool"),
                 {"getwindowgeometry", "--shell", QString::fromLatin1(id.trimmed().split('\n').last())}, &geometry))
            return QPoint(-1, -1);
        QPoint at(-1, -1);
        for (const QByteArray& l : geometry.split('\n')) {
            if (l.startsWith("X="))
                at.setX(l.mid(2).toInt());
            if (l.startsWith("Y="))
                at.setY(l.mid(2).toInt());
        }
        return at;
    }
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        if (!Run(QStringLiteral("import"), {"-window", "root", file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    // A file port of the player shows the first camera's pattern from the file:
    // a black field with a white ball.
    static void ExpectPlaysTheFirstCamerasPattern(const QString& file)
    {
        CLumoPlayer player;
        ASSERT_EQ(player.openFile(file.toUtf8().constData()), LUMO_OK);
        ASSERT_EQ(player.play(nullptr), LUMO_OK);
        QImage picture;
        QElapsedTimer t;
        t.start();
        while (picture.isNull() && t.elapsed() < 30000) {
            QThread::msleep(50);
            picture = player.currentPicture();
        }
        player.stop();
        player.close();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.size(), QSize(352, 288));
        int black = 0, white = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4) {
                const QColor c = picture.pixelColor(x, y);
                black += c.value() < 40;
                white += c.red() > 215 && c.green() > 215 && c.blue() > 215;
            }
        EXPECT_GT(black, 4000) << black << " " << white;
        EXPECT_GT(white, 20) << black << " " << white;
    }

    testkit::PrivateXvfb m_x;
    QProcessEnvironment m_env;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out;
    testkit::ControlLog m_log;
    int m_simPort = 0;
    QStringList m_pictures, m_records;
    QMap<QString, QByteArray> m_kept;
};

} // namespace localrespage
