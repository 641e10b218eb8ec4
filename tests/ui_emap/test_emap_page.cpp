// The map as the operator sees it: tolva-page logged in to tolva-sim under a
// private Xvfb opens the map module, whose page comes from the simulator's
// map server; device icons take the colours of their states.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <memory>

#include "tests/simulator/SimProcess.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_emap_page";
char* g_argv[] = {g_name, nullptr};

QString BinDir()
{
    return qEnvironmentVariable("TOLVA_BIN_DIR");
}

QString ScreenPath(const QString& name)
{
    const QString dir = qEnvironmentVariable("TOLVA_SCREEN_DIR");
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

class Xvfb {
public:
    bool Start()
    {
        struct stat st;
        for (int n = 520; n < 560 && m_display < 0; ++n) {
            const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (stat(sock.c_str(), &st) != 0 && stat(lock.c_str(), &st) != 0)
                m_display = n;
        }
        if (m_display < 0)
            return false;
        m_process.start(QStringLiteral("Xvfb"), {Name(), "-screen", "0", "1600x900x24", "-nolisten", "tcp"});
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(m_display);
        QElapsedTimer t;
        t.start();
        while (stat(sock.c_str(), &st) != 0 && t.elapsed() < 10000)
            QThread::msleep(20);
        return stat(sock.c_str(), &st) == 0;
    }
    ~Xvfb()
    {
        m_process.terminate();
        m_process.waitForFinished(5000);
    }
    QString Name() const { return QStringLiteral(":%1").arg(m_display); }

private:
    int m_display = -1;
    QProcess m_process;
};

const QRgb kOnline = qRgb(0x2e, 0x9e, 0x44);
const QRgb kOffline = qRgb(0xc0, 0x39, 0x2b);

class EmapPage : public ::testing::Test {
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
        m_env.insert(QStringLiteral("DISPLAY"), m_x.Name());
        m_env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        m_log = BinDir() + QStringLiteral("/tolvac3_log.log");
        QFile log(m_log);
        m_logStart = log.exists() ? log.size() : 0;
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
    }
    bool StartPage()
    {
        m_page.reset(new QProcess);
        m_page->setProcessEnvironment(m_env);
        m_page->setWorkingDirectory(BinDir());
        m_page->start(BinDir() + QStringLiteral("/tolva-page"), QStringList());
        if (!m_page->waitForStarted(10000))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")").arg(m_sim.port()));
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
    QString LogSince()
    {
        QFile f(m_log);
        if (f.open(QIODevice::ReadOnly) && f.seek(m_logStart))
            return QString::fromUtf8(f.readAll());
        return QString();
    }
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
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        QProcess p;
        p.setProcessEnvironment(m_env);
        p.start(QStringLiteral("import"), {"-window", "root", file});
        if (!p.waitForFinished(30000) || p.exitCode() != 0)
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    Xvfb m_x;
    QProcessEnvironment m_env;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out, m_log;
    qint64 m_logStart = 0;
};

TEST_F(EmapPage, SitePlanWithLiveStates)
{
    ASSERT_TRUE(m_sim.startDefault({}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000))
        << LogSince().right(3000).toStdString();
    // The address is logged with the digest masked.
    const QString log = LogSince();
    EXPECT_TRUE(log.contains(QStringLiteral("/emap?loginName=admin&loginPass=***&time=")));
    EXPECT_FALSE(log.contains(QLatin1String("d887c56f8467f2a952c4a356cbd5b30e"))); // md5 of "admin:gmhfd:s3cret"

    // The plan draws six icons per row, 130 pixels apart, from (20, 40) of the page,
    // which stands right of the 170-pixel module menu: the centre of icon i.
    auto icon = [](int i) { return QPoint(170 + 20 + (i % 6) * 130 + 20, 40 + (i / 6) * 70 + 15); };
    auto near = [](QRgb p, QRgb c) {
        return qAbs(qRed(p) - qRed(c)) < 8 && qAbs(qGreen(p) - qGreen(c)) < 8 && qAbs(qBlue(p) - qBlue(c)) < 8;
    };
    auto waitPixel = [&](const QString& name, QPoint at, QRgb colour) {
        QElapsedTimer t;
        t.start();
        QRgb seen = 0;
        do {
            const QImage img = Shot(name);
            seen = img.isNull() ? 0 : img.pixel(at);
        } while (!near(seen, colour) && t.elapsed() < 30000);
        return near(seen, colour);
    };
    // The online encoder 1000001 in green, the offline encoder 1000008 in red.
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), icon(0), kOnline));
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), icon(7), kOffline));

    // The page's "Lock all PTZ" button reaches the control.
    {
        QProcess click;
        click.setProcessEnvironment(m_env);
        click.start(QStringLiteral("xdotool"), {"mousemove", "830", "16", "click", "1"});
        ASSERT_TRUE(click.waitForFinished(30000));
    }
    EXPECT_TRUE(WaitLog(QStringLiteral("Lock All Camera"), 10000));
    EXPECT_TRUE(WaitLog(QStringLiteral("SetLock: CameraID is all, LockFlag is 4"), 10000));

    // The platform takes 1000001 offline: its icon turns red.
    m_sim.send("peer dms-01 device-status 1000001 2");
    EXPECT_TRUE(waitPixel(QStringLiteral("map_offline.png"), icon(0), kOffline));
}

} // namespace
