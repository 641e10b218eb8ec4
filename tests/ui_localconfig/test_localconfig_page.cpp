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

#include "tests/fakes/PageDriver.h"

namespace {

// The page started without the right to set the machine's clock: the clock exchange
// below must not move it.
class PageScreen : public ::testing::Test, public testkit::PageDriver {
protected:
    void SetUp() override { ASSERT_TRUE(StartX()); }
    bool StartPage()
    {
        return PageDriver::StartPage(0, QStringLiteral("s3cret"), QStringLiteral("event switchMenu("),
                                     {QStringLiteral("setpriv"), QStringLiteral("--bounding-set"),
                                      QStringLiteral("-sys_time"), QStringLiteral("--")});
    }
    // The simulator starts the clock exchange; the step the client answers with (2: it takes part, 4: it declines).
    int ClockAnswer()
    {
        if (!Sim().send("notify sync-time"))
            return -1;
        std::string line;
        while (Sim().waitFor("session ", line, 10000)) {
            const size_t at = line.find(" sync-time step ");
            if (at != std::string::npos)
                return std::atoi(line.c_str() + at + 16);
        }
        return -1;
    }
    void Mouse(const QStringList& args) { ASSERT_TRUE(RunTool(QStringLiteral("xdotool"), args)); }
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
    ASSERT_TRUE(Sim().startDefault({"--verbose"}));
    // A file with 16 windows at start-up.
    {
        QFile f(FilePath(QStringLiteral("Config.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                "<BaseSettingInfo>\n\t<SplitNum>16</SplitNum>\n</BaseSettingInfo>\n");
    }
    ASSERT_TRUE(StartPage()) << Output().toStdString();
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
    ASSERT_TRUE(Sim().start({"--org", orgFile.toStdString(), "--user", "admin", "--password", "s3cret", "--verbose"}) &&
                Sim().waitListening());
    {
        QFile f(FilePath(QStringLiteral("Config.xml")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<?xml Version=\"2.0\" Encoding=\"UTF-8\"?>\n<WndShowInfo>\n\t<FPS>1</FPS>\n</WndShowInfo>\n"
                "<BaseSettingInfo>\n\t<SplitNum>9</SplitNum>\n\t<AutoAdapt>0</AutoAdapt>\n"
                "\t<StreamType>3</StreamType>\n\t<NetTimeAdjust>1</NetTimeAdjust>\n</BaseSettingInfo>\n");
    }
    ASSERT_TRUE(StartPage()) << Output().toStdString();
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
        while (!third && Sim().waitFor("session ", line, 1500))
            third = line.find(" video 1000001$1") != std::string::npos && line.find(" stream 3") != std::string::npos;
    }
    EXPECT_TRUE(third) << "last simulator line: " << line << "\npage: " << Process()->readAllStandardError().toStdString();
}
