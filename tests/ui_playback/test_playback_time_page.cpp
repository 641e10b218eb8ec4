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

const QRgb kGreen = qRgb(0, 255, 0), kRed = qRgb(255, 0, 0), kLime = qRgb(0, 255, 0), kWhite = qRgb(255, 255, 255);

// Where the rows lie on the 1600 x 900 screen: the time axis of the first row runs from
// 00:00 at x 342 to 24:00 at x 1383; rows are 14 pixels apart from y 784.
int XOfHour(double h)
{
    return 342 + int(h * (1383 - 342) / 24.0);
}

int RowY(int row)
{
    return 784 + 14 * row;
}

// A small piece of a row around an hour.
QRect Band(int row, double h)
{
    return QRect(XOfHour(h) - 6, RowY(row) - 3, 12, 6);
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
    // The departments open as their members arrive, moving the rows below them: both cameras
    // are in the tree before either is clicked.
    QElapsedTimer loading;
    loading.start();
    while (Locate(QStringLiteral("item"), QStringLiteral("Main Entrance")).isNull() && loading.elapsed() < 30000)
        QThread::msleep(300);
    QThread::msleep(500);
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
    // Both rows show the simulator's three recordings of the day: timed (green) at 08-10
    // and 12-14, alarm (red) at 18-20.
    QImage img;
    QElapsedTimer shown;
    shown.start();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback.png"));
    } while (Near(img, Band(1, 13.0), kGreen) == 0 && shown.elapsed() < 30000);
    for (int row : {0, 1}) {
        EXPECT_GT(Near(img, Band(row, 9.0), kGreen), 3) << row;
        EXPECT_GT(Near(img, Band(row, 13.0), kGreen), 3) << row;
        EXPECT_GT(Near(img, Band(row, 19.0), kRed), 3) << row;
        EXPECT_EQ(0, Near(img, Band(row, 11.0), kGreen)) << row;
        EXPECT_EQ(0, Near(img, Band(row, 11.0), kRed)) << row;
    }
    // The panel lists the checked cameras in tree order.
    ASSERT_TRUE(WaitLog(QStringLiteral("Window1 Channel:Main Entrance"), 1000));
    ASSERT_TRUE(WaitLog(QStringLiteral("Window2 Channel:Roof North"), 1000));

    // 11:00 lies between two recordings.
    ASSERT_TRUE(Click(XOfHour(11.0), RowY(0), 1, 2));
    ASSERT_TRUE(WaitLog(QStringLiteral("notice: No record at this time"), 10000));

    // 12:30 plays the noon file: lime on the left of window 1, white on the right. A click
    // while the notice opens may be lost: the double click is given again then.
    const QRect left(230, 120, 120, 100), right(480, 120, 120, 100);
    auto playing = [&] { return Near(img, left, kLime, 90) > 50 && Near(img, right, kWhite, 90) > 50; };
    for (int attempt = 0; attempt < 3 && !playing(); ++attempt) {
        QThread::msleep(1000);
        ASSERT_TRUE(Click(XOfHour(12.5), RowY(0), 1, 2));
        shown.restart();
        do {
            QThread::msleep(500);
            img = Shot(QStringLiteral("playback_noon.png"));
        } while (!playing() && shown.elapsed() < 20000);
    }
    EXPECT_GT(Near(img, left, kLime, 90), 50);
    EXPECT_GT(Near(img, right, kWhite, 90), 50);
    EXPECT_EQ(0, Near(img, left, kRed, 90));

    // Sync from window 1: window 2 has a record at the same time and starts on that clock.
    const QRect sync = Locate(QStringLiteral("button"), QStringLiteral("syncButton"));
    ASSERT_FALSE(sync.isNull());
    ASSERT_TRUE(Click(sync.center().x(), sync.center().y()));
    const QRect left2 = left.translated(535, 0), right2 = right.translated(535, 0);
    shown.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_sync.png"));
    } while ((Near(img, left2, kLime, 90) < 50 || Near(img, right2, kWhite, 90) < 50) && shown.elapsed() < 30000);
    EXPECT_GT(Near(img, left2, kLime, 90), 50);
    EXPECT_GT(Near(img, right2, kWhite, 90), 50);
    EXPECT_GT(Near(img, left, kLime, 90), 50);

    // Window 1 to the TV wall: its menu's "Send To TV Wall" (the sixth entry), then the
    // decoder channel in the picker.
    ASSERT_TRUE(Click(400, 200, 3));
    ASSERT_TRUE(Sync());
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(Run(QStringLiteral("xdotool"), {"key", "Down"}));
    ASSERT_TRUE(Run(QStringLiteral("xdotool"), {"key", "Return"}));
    ASSERT_TRUE(Sync());
    QThread::msleep(1000);
    // Its tree opens like the others (the first two rows by double click where the picker
    // draws them; the query panel holds the same departments).
    ASSERT_TRUE(Click(698, 266, 1, 2));
    ASSERT_TRUE(Sync());
    QThread::msleep(500);
    ASSERT_TRUE(Click(718, 287, 1, 2));
    ASSERT_TRUE(Sync());
    QRect decoder;
    shown.restart();
    while ((decoder = Locate(QStringLiteral("item"), QStringLiteral("HQ Video Wall Decoder"))).isNull() &&
           shown.elapsed() < 20000)
        QThread::msleep(300);
    Shot(QStringLiteral("playback_picker.png"));
    ASSERT_FALSE(decoder.isNull());
    ASSERT_TRUE(Click(decoder.center().x(), decoder.center().y(), 1, 2));
    ASSERT_TRUE(Sync());
    QRect output;
    shown.restart();
    while ((output = Locate(QStringLiteral("item"), QStringLiteral("Wall Output 1"))).isNull() &&
           shown.elapsed() < 20000)
        QThread::msleep(300);
    ASSERT_FALSE(output.isNull());
    ASSERT_TRUE(Click(output.center().x(), output.center().y()));
    ASSERT_TRUE(Sync());
    const QRect okButton = Locate(QStringLiteral("button"), QStringLiteral("Ok"));
    ASSERT_FALSE(okButton.isNull());
    ASSERT_TRUE(Click(okButton.center().x(), okButton.center().y()));
    ASSERT_TRUE(Sync());
    // The grid sends the window's stream to the decoder's port 9501 + channel index.
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 on decoder 1000003 channel 1000003$2$0$1 (127.0.0.1:9502)"), 20000));
    Shot(QStringLiteral("playback_tvwall.png"));

    // The central server drops the console: the module stops its windows and waits for the
    // next login, which the console makes on its own.
    ASSERT_EQ(0u, m_sim.command("kick").rfind("ok kick", 0));
    ASSERT_TRUE(WaitLog(QStringLiteral("central server lost: windows stopped, module disabled"), 30000));
    img = Shot(QStringLiteral("playback_offline.png"));
    EXPECT_EQ(0, Near(img, left, kLime, 90));
    ASSERT_TRUE(WaitLog(QStringLiteral("logged in again: module enabled"), 90000));
}

} // namespace
