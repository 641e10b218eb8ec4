// The settings page as the operator sees it: tolva-page logged in to tolva-sim
// under a private Xvfb, the page asking for the settings with UiMainCall(16, ""),
// clicks and hovers given to the X server with xdotool, screenshots taken with
// ImageMagick's import and saved under the build folder.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QThread>
#include <memory>

#include "tests/fakes/PrivateXvfb.h"
#include "tests/simulator/SimProcess.h"

namespace {

int g_argc = 1;
char g_name[] = "ui_localconfig_page";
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

// A private X server on the first free display of a range.
class PageScreen : public ::testing::Test {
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
        // The control keeps its settings in its own folder: the file there is put back afterwards.
        m_config = BinDir() + QStringLiteral("/Config.xml");
        for (const QString& f : {m_config, m_config + QStringLiteral(".ftp")}) {
            QFile file(f);
            m_saved << (file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray());
            m_existed << file.exists();
        }
    }
    void TearDown() override
    {
        StopPage();
        m_sim.stop();
        const QStringList files = {m_config, m_config + QStringLiteral(".ftp")};
        for (int i = 0; i < files.size(); ++i) {
            QFile::remove(files[i]);
            QFile f(files[i]);
            if (m_existed[i] && f.open(QIODevice::WriteOnly))
                f.write(m_saved[i]);
        }
        QFile::remove(m_config + QStringLiteral(".bad"));
    }

    bool StartPage()
    {
        m_page.reset(new QProcess);
        m_page->setProcessEnvironment(m_env);
        m_page->setProcessChannelMode(QProcess::SeparateChannels);
        // Without the right to set the machine's clock: the clock exchange below must not move it.
        m_page->start(QStringLiteral("setpriv"), {QStringLiteral("--bounding-set"), QStringLiteral("-sys_time"),
                                                  QStringLiteral("--"), BinDir() + QStringLiteral("/tolva-page")});
        if (!m_page->waitForStarted(10000))
            return false;
        Line(QStringLiteral("call Login(\"127.0.0.1\", %1, \"admin\", \"s3cret\", \"en\")").arg(m_sim.port()));
        return WaitOutput(QStringLiteral("event switchMenu("), 90000);
    }
    void StopPage()
    {
        if (!m_page)
            return;
        Line(QStringLiteral("call Logout()"));
        Line(QStringLiteral("quit"));
        if (!m_page->waitForFinished(20000)) {
            m_page->kill();
            m_page->waitForFinished(5000);
        }
        m_page.reset();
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
    QImage Shot(const QString& name = QString())
    {
        const QString file = name.isEmpty() ? ScreenPath(QStringLiteral("last.png")) : ScreenPath(name);
        if (!Run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file}))
            return QImage();
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }
    // Takes screenshots until pred holds for one (deadline in ms); the last one is returned.
    template <typename Pred>
    QImage ShotUntil(Pred pred, int ms, const QString& name)
    {
        QElapsedTimer t;
        t.start();
        QImage img;
        do {
            img = Shot(name);
            if (!img.isNull() && pred(img))
                break;
            QThread::msleep(100);
        } while (t.elapsed() < ms);
        return img;
    }
    // The simulator starts the clock exchange; the step the client answers with (2: it takes part, 4: it declines).
    int ClockAnswer()
    {
        if (!m_sim.send("notify sync-time"))
            return -1;
        std::string line;
        while (m_sim.waitFor("session ", line, 10000)) {
            const size_t at = line.find(" sync-time step ");
            if (at != std::string::npos)
                return std::atoi(line.c_str() + at + 16);
        }
        return -1;
    }
    void Mouse(const QStringList& args) { ASSERT_TRUE(Run(QStringLiteral("xdotool"), args)); }

    testkit::PrivateXvfb m_x;
    QProcessEnvironment m_env;
    simtest::SimProcess m_sim;
    std::unique_ptr<QProcess> m_page;
    QString m_out;
    QString m_config;
    QList<QByteArray> m_saved;
    QList<bool> m_existed;
};

const QRgb kTick = qRgb(0x78, 0x78, 0x78);

// Centre of page button i (0 Basic) inside the control, at the top left of the screen.
// The page's module menu stands left of the control.
const int kControlX = 170;

QPoint PageButton(int i)
{
    return QPoint(kControlX + 21 + 1 + 120, 30 + 1 + 25 + 50 * i);
}

// The split slider's ticks: 4-pixel runs of the tick colour standing in one row, left to right.
QVector<QPoint> Ticks(const QImage& img)
{
    for (int y = 30; y < 200; ++y) {
        QVector<QPoint> row;
        for (int x = 180; x < 1200; ++x) {
            bool run = true;
            for (int k = 0; k < 4 && run; ++k)
                run = QRgb(img.pixel(x, y + k)) == kTick && QRgb(img.pixel(x, y - 1)) != kTick;
            if (run)
                row << QPoint(x, y);
        }
        if (row.size() == 10)
            return row;
    }
    return {};
}

// Runs of at least 60 pixels of the colour along a line of the image.
int LongRuns(const QImage& img, QPoint from, QPoint step, int n, QRgb colour)
{
    int runs = 0, length = 0;
    for (int i = 0; i <= n; ++i) {
        const QPoint p = from + step * i;
        const bool same = i < n && (img.pixel(p) & 0xFFFFFF) == (colour & 0xFFFFFF);
        if (same) {
            ++length;
        } else {
            runs += length >= 60 ? 1 : 0;
            length = 0;
        }
    }
    return runs;
}

// Where the picture stands in the image near a point, or (-1, -1).
QPoint Find(const QImage& img, const QImage& pic, QPoint near, int reach)
{
    for (int y = std::max(0, near.y() - reach); y < std::min(img.height() - pic.height(), near.y() + reach); ++y) {
        for (int x = std::max(0, near.x() - reach); x < std::min(img.width() - pic.width(), near.x() + reach); ++x) {
            bool same = true;
            for (int py = 0; py < pic.height() && same; ++py)
                for (int px = 0; px < pic.width() && same; ++px)
                    same = (img.pixel(x + px, y + py) & 0xFFFFFF) == (pic.pixel(px, py) & 0xFFFFFF);
            if (same)
                return QPoint(x, y);
        }
    }
    return QPoint(-1, -1);
}

} // namespace

TEST_F(PageScreen, TheOperatorSeesTheSettingsPagesAndTheSplitTip)
{
    ASSERT_TRUE(m_sim.startDefault({"--verbose"}));
    // A file with 16 windows at start-up.
    {
        QFile f(m_config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                "<BaseSettingInfo>\n\t<SplitNum>16</SplitNum>\n</BaseSettingInfo>\n");
    }
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    // NetTimeAdjust is off by default: the client declines the clock exchange.
    EXPECT_EQ(4, ClockAnswer());
    Line(QStringLiteral("call UiMainCall(16, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 20000));

    const char* pages[] = {"Basic", "Video", "Playback", "Capture", "Record"};
    for (int i : {0, 1, 3, 4}) {
        const QPoint b = PageButton(i);
        if (i > 0)
            Mouse({QStringLiteral("mousemove"), QString::number(b.x()), QString::number(b.y()), QStringLiteral("click"),
                   QStringLiteral("1")});
        const QString name = QString::fromLatin1(pages[i]) + QStringLiteral(".png");
        // The checked button is drawn in a colour of its own; the others look alike.
        auto checkedIs = [&](const QImage& s) {
            const QRgb mine = s.pixel(b.x() + 20, b.y() - 15);
            for (int other = 0; other < 5; ++other) {
                const QPoint o = PageButton(other);
                if (other != i && QRgb(s.pixel(o.x() + 20, o.y() - 15)) == mine)
                    return false;
            }
            const QPoint first = PageButton(i == 0 ? 1 : 0), second = PageButton(i == 2 ? 3 : 2);
            return s.pixel(first.x() + 20, first.y() - 15) == s.pixel(second.x() + 20, second.y() - 15);
        };
        const QImage img = ShotUntil(checkedIs, 20000, name);
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(checkedIs(img)) << pages[i];
    }

    // Back to Basic: the slider stands at position 6 (16 windows); hovering it shows that position's tip.
    const QPoint basic = PageButton(0);
    Mouse({QStringLiteral("mousemove"), QString::number(basic.x()), QString::number(basic.y()), QStringLiteral("click"),
           QStringLiteral("1")});
    QVector<QPoint> ticks;
    ShotUntil(
        [&](const QImage& s) {
            ticks = Ticks(s);
            return ticks.size() == 10;
        },
        20000, QStringLiteral("Basic.png"));
    ASSERT_EQ(10, ticks.size());
    const QImage tip =
        QImage(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/skin/theme/public/tip_16.png"))
            .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(QSize(39, 39), tip.size());
    const QPoint hover(ticks[6].x(), ticks[6].y() - 8);
    Mouse({QStringLiteral("mousemove"), QString::number(hover.x() - 3), QString::number(hover.y())});
    Mouse({QStringLiteral("mousemove"), QString::number(hover.x()), QString::number(hover.y())});
    QPoint at(-1, -1);
    const QImage shown = ShotUntil(
        [&](const QImage& s) {
            at = Find(s, tip, hover, 120);
            return at.x() >= 0;
        },
        20000, QStringLiteral("SplitTip.png"));
    ASSERT_GE(at.x(), 0) << "no tip picture near the cursor";
    // Centred on the cursor, below it.
    EXPECT_NEAR(hover.x(), at.x() + 19, 1);
    EXPECT_GT(at.y(), hover.y());
    // The slider stands at position 6: the groove is filled up to the sixth tick and not beyond.
    auto groove = [&](int k) { return QRgb(shown.pixel(ticks[k].x(), ticks[k].y() - 10)); };
    EXPECT_NE(groove(0), groove(9));
    for (int k = 1; k < 6; ++k)
        EXPECT_EQ(groove(0), groove(k)) << k;
    for (int k = 7; k < 9; ++k)
        EXPECT_EQ(groove(9), groove(k)) << k;
}

// Settings saved in the file reach the modules through the hub at the next start:
// the live grid has SplitNum windows and opens the stream StreamType names, and
// NetTimeAdjust turns the clock exchange with the central server on.
TEST_F(PageScreen, TheHubHandsTheSavedSettingsToTheLiveView)
{
    // The demo organisation with three streams on the roof encoder.
    QFile demo(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/demo/org.xml"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QByteArray org = demo.readAll();
    ASSERT_EQ(1, org.count("channelnum=\"4\" streamType=\"1\""));
    org.replace("channelnum=\"4\" streamType=\"1\"", "channelnum=\"4\" streamType=\"3\"");
    const QString orgFile = qEnvironmentVariable("TOLVA_SCREEN_DIR") + QStringLiteral("/org3.xml");
    QDir().mkpath(qEnvironmentVariable("TOLVA_SCREEN_DIR"));
    {
        QFile f(orgFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(org);
    }
    ASSERT_TRUE(m_sim.start({"--org", orgFile.toStdString(), "--user", "admin", "--password", "s3cret", "--verbose"}) &&
                m_sim.waitListening());
    {
        QFile f(m_config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                "<BaseSettingInfo>\n\t<SplitNum>9</SplitNum>\n\t<AutoAdapt>0</AutoAdapt>\n"
                "\t<StreamType>3</StreamType>\n\t<NetTimeAdjust>1</NetTimeAdjust>\n</BaseSettingInfo>\n");
    }
    ASSERT_TRUE(StartPage()) << m_out.toStdString();
    // NetTimeAdjust on reaches the SDK: the client takes part in the simulator's clock exchange.
    EXPECT_EQ(2, ClockAnswer());
    Line(QStringLiteral("call UiMainCall(0, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 20000));

    // Nine windows: three idle columns along the bottom row, three rows down the right column.
    QRgb idle = 0;
    const QImage grid = ShotUntil(
        [&](const QImage& s) {
            idle = s.pixel(900, 650);
            return LongRuns(s, QPoint(0, 650), QPoint(1, 0), 1000, idle) == 3 &&
                   LongRuns(s, QPoint(900, 0), QPoint(0, 1), 735, idle) == 3;
        },
        30000, QStringLiteral("LiveGrid9.png"));
    EXPECT_EQ(3, LongRuns(grid, QPoint(0, 650), QPoint(1, 0), 1000, idle));
    EXPECT_EQ(3, LongRuns(grid, QPoint(900, 0), QPoint(0, 1), 735, idle));

    // The operator opens a camera: the live view asks for the third stream.
    std::string line;
    bool third = false;
    for (int attempt = 0; attempt < 20 && !third; ++attempt) {
        Line(QStringLiteral("dblclick-item Roof North"));
        while (!third && m_sim.waitFor("session ", line, 1500))
            third = line.find(" video 1000001$1") != std::string::npos && line.find(" stream 3") != std::string::npos;
    }
    EXPECT_TRUE(third) << "last simulator line: " << line << "\npage: " << m_page->readAllStandardError().toStdString();
}
