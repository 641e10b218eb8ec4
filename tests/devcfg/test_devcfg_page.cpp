// The live view's device menu through tolva-page logged in to tolva-sim under
// Xvfb: the demo people counter's menu ends with "Multi video preview" and
// choosing its last entry starts no configuration tool.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QThread>

#include "tests/fakes/PageDriver.h"

namespace {

// Processes whose command line names the configuration tool.
QStringList ToolProcesses()
{
    QStringList found;
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains("TolvaDevSystemCfg.exe"))
            found << pid;
    }
    return found;
}

} // namespace

TEST(DevCfgPage, TheDeviceMenuOffersNoConfigurationTool)
{
    // Other tests may run the tool beside this one: only a tool of this page counts.
    const QStringList before = ToolProcesses();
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
    ASSERT_TRUE(page.Key(QStringLiteral("Up"))); // the menu's last entry
    ASSERT_TRUE(page.Key(QStringLiteral("Return")));
    ASSERT_TRUE(page.Sync());
    for (const QString& pid : ToolProcesses())
        EXPECT_TRUE(before.contains(pid)) << "a configuration tool started: " << pid.toStdString();
    EXPECT_TRUE(page.IsRunning());
}
