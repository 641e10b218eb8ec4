// The configuration tool started as the operator starts it: tolva-page logged
// in to tolva-sim under Xvfb, the live view's device menu on the demo people
// counter, "Device Config"; the tool's window shows the device, its command
// line holds no password and its environment does.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QThread>

#include "tests/fakes/PageDriver.h"

namespace {

QByteArray ProcFile(const QByteArray& pid, const char* name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(QString::fromLatin1(pid), QString::fromLatin1(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DevCfgPage, TheDeviceMenuStartsTheToolWithThePasswordInItsEnvironment)
{
    testkit::PageDriver page;
    ASSERT_TRUE(page.StartX());
    ASSERT_TRUE(page.StartLoggedIn()) << page.Output().toStdString();
    page.LocateItem(QStringLiteral("一号楼客流计数")); // opens its parents
    QThread::msleep(300);
    const QRect device = page.LocateItem(QStringLiteral("一号楼客流计数"));
    ASSERT_FALSE(device.isNull());
    // The label's start: the tree's column may show no more of a long one.
    ASSERT_TRUE(page.Click(QPoint(device.left() + qMin(device.width() / 2, 24), device.center().y()), 3));
    QThread::msleep(500);
    ASSERT_TRUE(page.Key(QStringLiteral("Up"))); // the menu's last entry, "Device Config"
    ASSERT_TRUE(page.Key(QStringLiteral("Return")));

    QByteArray window, pid;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 30000 && !page.RunTool(QStringLiteral("xdotool"),
                                                {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                                 QStringLiteral("--name"), QStringLiteral("Device Configuration")},
                                                &window))
        QThread::msleep(200);
    window = window.trimmed().split('\n').value(0);
    ASSERT_FALSE(window.isEmpty()) << "the configuration tool did not show";
    ASSERT_TRUE(
        page.RunTool(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), QString::fromLatin1(window)}, &pid));
    pid = pid.trimmed();
    const QByteArray cmdline = ProcFile(pid, "cmdline");
    EXPECT_TRUE(cmdline.contains("TolvaDevSystemCfg.exe")) << cmdline.constData();
    EXPECT_TRUE(cmdline.contains("DevIP:127.0.0.1 DevPort:37791 UserName:admin Password: DevType:0"))
        << cmdline.constData();
    EXPECT_FALSE(cmdline.contains("pc-Secret-15"));
    EXPECT_TRUE(ProcFile(pid, "environ").contains("TOLVA_DEVCFG_PASSWORD=pc-Secret-15"));
    QThread::msleep(500);
    page.RunTool(QStringLiteral("import"), {QStringLiteral("-window"), QString::fromLatin1(window),
                                            testkit::ScreenPath(QStringLiteral("devcfg.png"))});
    const QImage shot(testkit::ScreenPath(QStringLiteral("devcfg.png")));
    EXPECT_GT(shot.width(), 300);
    page.RunTool(QStringLiteral("kill"), {QString::fromLatin1(pid)});
}
