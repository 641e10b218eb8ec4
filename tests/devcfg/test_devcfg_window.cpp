// The configuration tool as the control starts it: one argument without the
// password, the password in its environment; its window under Xvfb.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "../fakes/PictureLook.h"
#include "../fakes/XvfbEnvironment.h"
#include "DevSystemCfgArgs.h"
#include "QDevSystemCfgDlg.h"
#include "hub/DevConfigTool.h"

namespace {

const char kArgument[] = "DevIP:10.0.0.5 DevPort:37777 UserName:operator one Password: DevType:1";
const char kPassword[] = "s3cret-Pw";

QByteArray ProcFile(qint64 pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The window id of the tool's window, 0 until it is mapped.
QString FindWindow(qint64 pid)
{
    QProcess search;
    search.start(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                             QStringLiteral("--pid"), QString::number(pid)});
    search.waitForFinished(10000);
    return QString::fromLatin1(search.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0);
}

QString WindowName(const QString& window)
{
    QProcess name;
    name.start(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), window});
    name.waitForFinished(10000);
    return QString::fromUtf8(name.readAllStandardOutput()).trimmed();
}

} // namespace

// The tool speaks the console's language: the one the control's login recorded in Localcfg.ini.
TEST(DevCfgWindow, TheToolTakesTheLanguageOfTheLastLogin)
{
    const QString program =
        qEnvironmentVariable("TOLVA_BIN_DIR") + QLatin1Char('/') + QString::fromLatin1(Wyn::kDevConfigProgram);
    const struct {
        const char* settings; // null: no Localcfg.ini
        const char* title;
    } cases[] = {
        {"[Language]\ntype=1\n", "\xE8\xAE\xBE\xE5\xA4\x87\xE9\x85\x8D\xE7\xBD\xAE"}, // zh
        {"[Language]\ntype=0\n", "\xE8\xAE\xBE\xE5\xA4\x87\xE9\x85\x8D\xE7\xBD\xAE"},
        {"[Language]\ntype=2\n", "Device Configuration"},
        {"[Language]\ntype=7\n", "Device Configuration"},
        {nullptr, "Device Configuration"},
    };
    for (const auto& c : cases) {
        QTemporaryDir work;
        ASSERT_TRUE(work.isValid());
        if (c.settings) {
            QFile ini(work.filePath(QStringLiteral("Localcfg.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write(c.settings);
        }
        QProcess tool;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVA_WORK_DIR"), work.path());
        tool.setProcessEnvironment(env);
        tool.start(program, {QString::fromLatin1(kArgument)});
        ASSERT_TRUE(tool.waitForStarted(10000));
        QString window;
        EXPECT_TRUE(QTest::qWaitFor([&] { return !(window = FindWindow(tool.processId())).isEmpty(); }, 30000));
        EXPECT_EQ(std::string(c.title), WindowName(window).toStdString()) << (c.settings ? c.settings : "no settings");
        tool.kill();
        tool.waitForFinished(10000);
    }
}

TEST(DevCfgWindow, ShowsTheDeviceAndNeverThePassword)
{
    const DevSystemCfgArgs device =
        DevSystemCfgArgs::Parse(QString::fromLatin1(kArgument), QString::fromLatin1(kPassword));
    QDevSystemCfgDlg dialog(device);
    QStringList texts;
    for (QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    const QString all = texts.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("10.0.0.5")));
    EXPECT_TRUE(all.contains(QStringLiteral("37777")));
    EXPECT_TRUE(all.contains(QStringLiteral("operator one")));
    EXPECT_TRUE(all.contains(QStringLiteral("NVR")));
    EXPECT_FALSE(all.contains(QString::fromLatin1(kPassword)));
    QDevSystemCfgDlg empty(DevSystemCfgArgs::Parse(QStringLiteral("no keys"), QString()));
    EXPECT_NE(nullptr, empty.findChild<QLabel*>(QStringLiteral("lbNoDevice")));
}

// Under the console's dark sheet the Close button shows its light text alone, no black
// picture beside it.
TEST(DevCfgWindow, TheCloseButtonDrawsNothingDarkOnItsDarkGround)
{
    QFile sheet(qEnvironmentVariable("TOLVA_BIN_DIR") + QStringLiteral("/skin/theme/style.qss"));
    ASSERT_TRUE(sheet.open(QIODevice::ReadOnly));
    QDevSystemCfgDlg dialog(DevSystemCfgArgs::Parse(QStringLiteral("no keys"), QString()));
    dialog.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    QPushButton* close = nullptr;
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
        close = b;
    ASSERT_NE(nullptr, close);
    const QImage img = close->grab().toImage();
    int dark = 0;
    for (int y = 2; y < img.height() - 2; ++y)
        for (int x = 2; x < img.width() - 2; ++x)
            dark += qGray(img.pixel(x, y)) < 30;
    EXPECT_EQ(dark, 0) << "dark pixels on the Close button";
}

TEST(DevCfgWindow, TheStartedToolKeepsThePasswordOffItsCommandLine)
{
    const QString program =
        qEnvironmentVariable("TOLVA_BIN_DIR") + QLatin1Char('/') + QString::fromLatin1(Wyn::kDevConfigProgram);
    ASSERT_TRUE(QFile::exists(program)) << program.toStdString();
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(Wyn::kDevConfigPasswordVariable), QString::fromLatin1(kPassword));
    tool.setProcessEnvironment(env);
    tool.start(program, {QString::fromLatin1(kArgument)});
    ASSERT_TRUE(tool.waitForStarted(10000));
    QString window;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !(window = FindWindow(tool.processId())).isEmpty(); }, 30000));
    EXPECT_FALSE(ProcFile(tool.processId(), "cmdline").contains(kPassword));
    EXPECT_TRUE(ProcFile(tool.processId(), "environ").contains(kPassword));
    QTest::qWait(500); // painted
    const QImage shot = QGuiApplication::primaryScreen()->grabWindow(window.toULongLong()).toImage();
    ASSERT_FALSE(shot.isNull());
    EXPECT_GT(shot.width(), 300);
    QDir().mkpath(qEnvironmentVariable("TOLVA_SCREEN_DIR"));
    shot.save(qEnvironmentVariable("TOLVA_SCREEN_DIR") + QStringLiteral("/devcfg.png"));
    // Text drawn: more than the background colour in the window.
    const QRgb background = shot.pixel(2, 2);
    int others = 0;
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            others += shot.pixel(x, y) != background;
    EXPECT_GT(others, 200);
    // The console's dark sheet, with the texts readable on it.
    EXPECT_GT(looktest::DarkShare(shot), 0.6);
    EXPECT_GE(looktest::TextContrast(shot), 4.5);
    tool.kill();
    tool.waitForFinished(10000);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testkit::XvfbEnvironment("devcfg_window", "1280x1024x24"));
    return RUN_ALL_TESTS();
}
