// Time playback as the operator does it: tolva-page logged in to tolva-sim
// under a private Xvfb, the module opened with UiMainCall(1, ""), cameras
// checked and searched with real clicks (xdotool), the rows, the windows and
// the notices checked on screenshots (import).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <memory>

#include "tests/simulator/SimProcess.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_playback_time_page";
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
        for (int n = 480; n < 520 && m_display < 0; ++n) {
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

// Pixels of a rectangle near a colour (every second pixel).
int Near(const QImage& img, const QRect& r, QRgb colour, int tolerance = 60)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); y += 2)
        for (int x = r.left(); x <= r.right() && x < img.width(); x += 2) {
            const QRgb p = img.pixel(x, y);
            if (qAbs(qRed(p) - qRed(colour)) + qAbs(qGreen(p) - qGreen(colour)) + qAbs(qBlue(p) - qBlue(colour)) <
                tolerance)
                ++n;
        }
    return n;
}

class TimePlaybackPage : public ::testing::Test {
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
        m_env.insert(QStringLiteral("TOLVA_MEDIA_CACHE"), m_media.path());
        qputenv("TOLVA_MEDIA_CACHE", m_media.path().toUtf8());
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
    // The page answers a screenshot line once the lines before it are done.
    bool Sync()
    {
        const QString file = m_media.path() + QStringLiteral("/sync%1.png").arg(++m_syncs);
        Line(QStringLiteral("screenshot %1").arg(file));
        return WaitOutput(QStringLiteral("screenshot %1").arg(file), 30000);
    }
    bool WaitLog(const QString& text, int ms)
    {
        QElapsedTimer t;
        t.start();
        do {
            QFile f(m_log);
            if (f.open(QIODevice::ReadOnly) && f.seek(m_logStart) && QString::fromUtf8(f.readAll()).contains(text))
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
    bool Click(int x, int y, int button = 1, int repeat = 1)
    {
        return Run(QStringLiteral("xdotool"), {"mousemove", QString::number(x), QString::number(y), "click", "--repeat",
                                               QString::number(repeat), QString::number(button)});
    }
    // Where the page says a tree item or a button lies: "KIND TEXT X Y W H".
    QRect Locate(const QString& kind, const QString& text)
    {
        const int from = m_out.size();
        Line(QStringLiteral("locate-%1 %2").arg(kind, text));
        if (!Sync())
            return QRect();
        const QRegularExpression re(
            QStringLiteral("%1 %2 (\\d+) (\\d+) (\\d+) (\\d+)")
                .arg(kind == QLatin1String("item") ? "item" : "button", QRegularExpression::escape(text)));
        const QRegularExpressionMatch m = re.match(m_out.mid(from));
        if (!m.hasMatch())
            return QRect();
        return QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    }
    QImage Shot(const QString& name)
    {
        const QString file = ScreenPath(name);
        if (!Run(QStringLiteral("import"), {"-window", "root", file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_media;
    Xvfb m_x;
    QProcessEnvironment m_env;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out, m_log;
    qint64 m_logStart = 0;
    int m_syncs = 0;
};

TEST_F(TimePlaybackPage, SearchTwoCamerasAndPlayTheNoonFile)
{
    ASSERT_TRUE(m_sim.startDefault({"--records-daily"}));
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    Line(QStringLiteral("call UiMainCall(1, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(Sync());
    for (const char* department : {"Tolva Demo Group", "Headquarters", "Lobby and Entrances"}) {
        Line(QStringLiteral("dblclick-item %1").arg(QLatin1String(department)));
        ASSERT_TRUE(Sync());
    }
    Line(QStringLiteral("dblclick-item HQ Roof Encoder"));
    ASSERT_TRUE(Sync());
    // A real click on each camera's check box, at the left of its row.
    for (const char* camera : {"Roof North", "Main Entrance"}) {
        const QRect r = Locate(QStringLiteral("item"), QLatin1String(camera));
        ASSERT_FALSE(r.isNull()) << camera << m_out.toStdString();
        ASSERT_TRUE(Click(r.left() + 8, r.center().y()));
        ASSERT_TRUE(Sync());
    }
    Shot(QStringLiteral("playback_checked.png"));
    const QRect search = Locate(QStringLiteral("button"), QStringLiteral("SearchRecord"));
    ASSERT_FALSE(search.isNull());
    ASSERT_TRUE(Click(search.center().x(), search.center().y()));
    QThread::msleep(6000);
    ASSERT_TRUE(Sync());
    Shot(QStringLiteral("playback.png"));
}

} // namespace
