// The plate monitor as the operator sees it: tolva-page logged in to
// tolva-sim under a private Xvfb shows the module, whose tree holds only plate
// devices; a double-clicked plate channel fills a bay with the simulator's
// car, the car list names its region, a double-clicked row opens the car's
// detail dialog, and the device going offline or away shows in the bay. The
// tree menu starts the rule program and opens a device's bays; the map opens
// mini monitors and entrance windows at the clicked point.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "tests/fakes/PageDriver.h"

namespace {

using testkit::PageDriver;

// The demo organisation (with its rule-setting plate camera and entrance
// device) and a checkpoint in its parking department.
const char kPlateDevices[] =
    "    <Device id=\"1000016\" type=\"327681\" name=\"Gate Checkpoint\" manufacturer=\"Tolva\" model=\"TB-800\" "
    "ip=\"127.0.0.1\" port=\"37792\" user=\"admin\" desc=\"checkpoint at the parking gate\" status=\"1\" "
    "deviceSN=\"TB800-0016\" unitnum=\"1\" rights=\"1111111111111111\">\n"
    "      <UnitNodes type=\"1\" index=\"0\" channelnum=\"1\" streamType=\"1\" subType=\"1\">\n"
    "        <Channel id=\"1000016$1$0$1\" name=\"Gate Lane In\" status=\"1\" channelType=\"3\" "
    "rights=\"1111111111111111\" cameraType=\"2\" direct=\"N\"/>\n"
    "      </UnitNodes>\n"
    "    </Device>\n"
    "    <Device id=\"1000019\" type=\"327681\" name=\"Side Checkpoint\" manufacturer=\"Tolva\" model=\"TB-800\" "
    "ip=\"127.0.0.1\" port=\"37792\" user=\"admin\" desc=\"checkpoint at the side gate\" status=\"1\" "
    "deviceSN=\"TB800-0019\" unitnum=\"1\" rights=\"1111111111111111\">\n"
    "      <UnitNodes type=\"1\" index=\"0\" channelnum=\"1\" streamType=\"1\" subType=\"1\">\n"
    "        <Channel id=\"1000019$1$0$1\" name=\"Side Lane In\" status=\"1\" channelType=\"3\" "
    "rights=\"1111111111111111\" cameraType=\"2\" direct=\"N\"/>\n"
    "      </UnitNodes>\n"
    "    </Device>\n";

QString PlateOrg(const QString& folder)
{
    QFile demo(qEnvironmentVariable("TOLVA_SOURCE_DIR") + QStringLiteral("/resources/demo/org.xml"));
    if (!demo.open(QIODevice::ReadOnly))
        return QString();
    QByteArray xml = demo.readAll();
    xml.replace("<Device id=\"1000014\"/>", "<Device id=\"1000014\"/><Device id=\"1000016\"/>");
    xml.replace("  </Devices>", QByteArray(kPlateDevices) + "  </Devices>");
    const QString path = folder + QStringLiteral("/org.xml");
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml) != xml.size())
        return QString();
    return path;
}

class MonitorPage : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_page.StartX());
        const QString org = PlateOrg(m_dir.path());
        ASSERT_FALSE(org.isEmpty());
        // The lane and the entrance at fixed places of the plan; the rest in rows below them.
        const QString layout = m_dir.filePath(QStringLiteral("map_layout.txt"));
        QFile places(layout);
        ASSERT_TRUE(places.open(QIODevice::WriteOnly));
        ASSERT_GT(places.write("1000016$1$0$1 140 460\n1000018$1$0$1 740 400\n"), 0);
        places.close();
        ASSERT_TRUE(m_page.StartLoggedIn({"--org", org.toStdString(), "--map-layout", layout.toStdString()}))
            << m_page.Output().toStdString();
    }
    // The first line of the control's log, written since the test began, that holds text.
    QString WaitLog(const QString& text, int ms = 30000)
    {
        QElapsedTimer t;
        t.start();
        do {
            for (const QString& line : m_page.LogSince().split(QLatin1Char('\n')))
                if (line.contains(text))
                    return line;
            QThread::msleep(200);
        } while (t.elapsed() < ms);
        return QString();
    }
    // Pixels in r whose colour is one of the car pictures' red, green or blue.
    static int CarPixels(const QImage& shot, const QRect& r)
    {
        int n = 0;
        for (int y = r.top(); y < r.bottom(); y += 3)
            for (int x = r.left(); x < r.right(); x += 3) {
                const QColor c = shot.pixelColor(x, y);
                const int hi = std::max({c.red(), c.green(), c.blue()});
                const int lo = std::min({c.red(), c.green(), c.blue()});
                if (hi > 150 && lo < 90)
                    ++n;
            }
        return n;
    }

    QTemporaryDir m_dir;
    PageDriver m_page;
};

TEST_F(MonitorPage, PlateChannelFillsABayAndTheCarListAndDetailShowTheCar)
{
    m_page.Line(QStringLiteral("call UiMainCall(2, \"\")"));
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("return UiMainCall"), 60000)) << m_page.Output().toStdString();
    // Plate devices only: the checkpoint, not the cameras of the live view.
    const QRect lane = m_page.LocateItem(QStringLiteral("Gate Lane In"), 60000);
    ASSERT_FALSE(lane.isNull()) << m_page.Output().toStdString();
    EXPECT_TRUE(m_page.LocateItem(QStringLiteral("HQ Reception IPC"), 2000).isNull());
    EXPECT_TRUE(m_page.LocateItem(QStringLiteral("Aisle 1"), 2000).isNull());
    // The rule-setting plate camera (type 505) stands in the tree with its lane.
    EXPECT_FALSE(m_page.LocateItem(QStringLiteral("Rule Lane"), 20000).isNull());

    m_page.Line(QStringLiteral("dblclick-item Gate Lane In"));
    const QString row = WaitLog(QStringLiteral("car list row 1 | "), 60000);
    ASSERT_FALSE(row.isEmpty());
    const QStringList cells = row.mid(row.indexOf(QStringLiteral("car list row ")) + 13).split(QStringLiteral(" | "));
    ASSERT_EQ(11, cells.size()) << row.toStdString();
    EXPECT_EQ(QStringLiteral("Gate Lane In"), cells[2]);
    EXPECT_EQ(QString::fromUtf8("\xE4\xBA\xAC"
                                "A12345"),
              cells[3]);
    EXPECT_EQ(QString::fromUtf8("\xE5\x8C\x97\xE4\xBA\xAC\xE5\xB8\x82"), cells[8]); // from "AscriptionOfCar.ini"
    EXPECT_EQ(QStringLiteral("80"), cells[6]);
    EXPECT_FALSE(cells[4].isEmpty());
    EXPECT_FALSE(cells[5].isEmpty());

    QThread::msleep(1500);
    const QString screen = testkit::ScreenPath(QStringLiteral("monitor.png"));
    m_page.Line(QStringLiteral("screenshot ") + screen);
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("screenshot ") + screen, 20000));
    // The first bay, left of the tree and above the tool bar, shows the car's pictures.
    const QRect refresh = m_page.LocateButton(QStringLiteral("buttonPicRefresh"));
    ASSERT_FALSE(refresh.isNull());
    const QImage shot = m_page.Shot(QStringLiteral("monitor_root.png"));
    ASSERT_FALSE(shot.isNull());
    const int toolTop = refresh.top() - 20;
    EXPECT_GT(CarPixels(shot, QRect(20, 60, lane.left() / 2 - 40, toolTop / 2 - 80)), 200);

    // The first row of the car list, under the tool bar: its double click opens the detail dialog.
    const QPoint first(refresh.left() - 500, refresh.bottom() + 19 + 5 + 36);
    ASSERT_TRUE(m_page.RunTool(QStringLiteral("xdotool"), {"mousemove", QString::number(first.x()),
                                                           QString::number(first.y()), "click", "--repeat", "2", "1"}));
    const QString detail = WaitLog(QStringLiteral("InitPicInfo: plate = "));
    ASSERT_FALSE(detail.isEmpty());
    EXPECT_TRUE(detail.endsWith(QString::fromUtf8("\xE4\xBA\xAC"
                                                  "A12345")))
        << detail.toStdString();
    const QRect max = m_page.LocateButton(QStringLiteral("m_btnMax"));
    ASSERT_FALSE(max.isNull());
    QThread::msleep(1000);
    const QImage dialog = m_page.Shot(QStringLiteral("detail.png"));
    // The large picture area fills the dialog below its title bar.
    EXPECT_GT(CarPixels(dialog, QRect(max.left() - 650, max.bottom() + 40, 600, 380)), 1000);

    // The device goes offline, then is removed.
    EXPECT_EQ(0u, m_page.Sim().command("peer dms-01 device-status 1000016 2").rfind("ok", 0));
    EXPECT_FALSE(WaitLog(QStringLiteral("closed: device 1000016 offline")).isEmpty());
    // Back online the bay opens again; removed from the organisation, the bay says so.
    EXPECT_EQ(0u, m_page.Sim().command("peer dms-01 device-status 1000016 1").rfind("ok", 0));
    QThread::msleep(3000);
    EXPECT_EQ(0u, m_page.Sim().command("notify org-change 3 1000016$001002002").rfind("ok", 0));
    EXPECT_FALSE(WaitLog(QStringLiteral("closed: device 1000016 removed")).isEmpty());
    QThread::msleep(1000);
    const QImage removed = m_page.Shot(QStringLiteral("monitor_removed.png"));
    EXPECT_FALSE(removed.isNull());

    // The detail dialog, still open, goes with the logout.
    ASSERT_FALSE(m_page.LocateButton(QStringLiteral("m_btnMax"), 5000).isNull());
    m_page.Line(QStringLiteral("call Logout()"));
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("return Logout"), 60000)) << m_page.Output().toStdString();
    EXPECT_TRUE(m_page.LocateButton(QStringLiteral("m_btnMax"), 3000).isNull());
    const QImage out = m_page.Shot(QStringLiteral("monitor_logout.png"));
    EXPECT_FALSE(out.isNull());
}

TEST_F(MonitorPage, ACheckpointAddedToTheOrganisationJoinsTheTree)
{
    m_page.Line(QStringLiteral("call UiMainCall(2, \"\")"));
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("return UiMainCall"), 60000)) << m_page.Output().toStdString();
    ASSERT_FALSE(m_page.LocateItem(QStringLiteral("Gate Lane In"), 60000).isNull()) << m_page.Output().toStdString();
    // Known to the platform but in no department yet.
    EXPECT_TRUE(m_page.LocateItem(QStringLiteral("Side Lane In"), 2000).isNull());
    ASSERT_EQ(0u, m_page.Sim().command("notify org-change 1 1000019$001002002").rfind("ok", 0));
    EXPECT_FALSE(m_page.LocateItem(QStringLiteral("Side Checkpoint"), 30000).isNull());
    EXPECT_FALSE(m_page.LocateItem(QStringLiteral("Side Lane In"), 30000).isNull()) << m_page.Output().toStdString();
    // The new lane opens a bay like the others.
    m_page.Line(QStringLiteral("dblclick-item Side Lane In"));
    EXPECT_FALSE(WaitLog(QStringLiteral("car list row 1 | "), 60000).isEmpty());
}

// Screen point of an icon of tolva-sim's site plan at plan position (x, y), right of the
// page's side panel.
QPoint PlanPoint(int x, int y)
{
    return QPoint(170 + 150 + x + 20, y + 13);
}

TEST_F(MonitorPage, MapOpensAMiniMonitorAndAnEntranceWindowAtThePoint)
{
    m_page.Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("return UiMainCall"), 60000)) << m_page.Output().toStdString();
    ASSERT_FALSE(WaitLog(QStringLiteral("map page reports initComplete"), 60000).isEmpty());
    QThread::msleep(1000);
    // The side panel's "Pictures next" button.
    const QPoint picturesNext(170 + 75, 44 + 2 * 32 + 13);

    // The checkpoint's lane: a mini monitor at the click shows its car.
    const QPoint lane = PlanPoint(140, 460);
    ASSERT_TRUE(m_page.Click(picturesNext));
    ASSERT_TRUE(m_page.Click(lane));
    QElapsedTimer t;
    t.start();
    int car = 0;
    do {
        QThread::msleep(500);
        car = CarPixels(m_page.Shot(QStringLiteral("map_mini.png")), QRect(lane.x() + 5, lane.y() + 40, 420, 360));
    } while (car < 300 && t.elapsed() < 60000);
    EXPECT_GE(car, 300);

    // The entrance lane: an entrance window whose notices list the owner and show the served picture.
    const QPoint entrance = PlanPoint(740, 400);
    ASSERT_TRUE(m_page.Click(picturesNext));
    ASSERT_TRUE(m_page.Click(entrance));
    QString row;
    t.restart();
    do {
        m_page.Sim().command("peer pcs-01 entrance-car 1000018$1$0$1 A12345 Lee 13800000000 1 0");
        row = WaitLog(QStringLiteral("newest: A12345 | Lee | "), 2000);
    } while (row.isEmpty() && t.elapsed() < 60000);
    ASSERT_FALSE(row.isEmpty());
    EXPECT_TRUE(row.contains(QString::fromUtf8("| Lee | 13800000000 | 内部车 | http://127.0.0.1:")))
        << row.toStdString();
    EXPECT_TRUE(row.endsWith(QStringLiteral("/pic/car_red.jpg"))) << row.toStdString();
    // The red car fills the picture view under the window's title row.
    const QRect view(entrance.x() + 10, entrance.y() + 40, 460, 220);
    t.restart();
    QImage shot;
    int red = 0;
    do {
        QThread::msleep(500);
        shot = m_page.Shot(QStringLiteral("map_entrance.png"));
        red = 0;
        for (int y = view.top(); y < view.bottom(); y += 4)
            for (int x = view.left(); x < view.right(); x += 4) {
                const QColor c = shot.pixelColor(x, y);
                red += c.red() > 150 && c.green() < 90 && c.blue() < 90;
            }
    } while (red < 1500 && t.elapsed() < 30000);
    EXPECT_GE(red, 1500);

    // 101 more notices: the table keeps the last 100.
    for (int i = 1; i <= 101; ++i)
        m_page.Sim().command("peer pcs-01 entrance-car 1000018$1$0$1 B" + std::to_string(i) + " Kim 139 2 1");
    const QString last = WaitLog(QStringLiteral("rows 100, first B2, newest: B101 | Kim | 139 | "), 60000);
    EXPECT_FALSE(last.isEmpty());
    EXPECT_TRUE(last.contains(QString::fromUtf8("| 外部车 | "))) << last.toStdString();
}

TEST_F(MonitorPage, TreeMenuStartsTheRuleProgramWithTheAccountInItsEnvironment)
{
    // A stand-in for the outside rule-setting program, in the control's folder, records what it gets.
    const QString record = m_dir.path() + QStringLiteral("/started.txt");
    const QString program = m_page.FilePath(QStringLiteral("QRuleSetupDlg.exe"));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\n{ echo \"ARGS:$#:$1\"; env; } > '%1.tmp' && mv '%1.tmp' '%1'\n")
                     .arg(record)
                     .toUtf8());
    script.close();
    script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    m_page.Line(QStringLiteral("call UiMainCall(2, \"\")"));
    ASSERT_TRUE(m_page.WaitNext(QStringLiteral("return UiMainCall"), 60000)) << m_page.Output().toStdString();
    const QRect device = m_page.LocateItem(QStringLiteral("Lane Rule Camera"), 60000);
    ASSERT_FALSE(device.isNull());
    // "Show IVSDev" is the first entry of a rule-setting device's menu, just under the cursor.
    ASSERT_TRUE(m_page.Click(device.center(), 3));
    QThread::msleep(1000);
    m_page.Shot(QStringLiteral("tree_menu.png"));
    ASSERT_TRUE(m_page.Click(device.center() + QPoint(30, 12)));
    QElapsedTimer t;
    t.start();
    while (!QFile::exists(record) && t.elapsed() < 30000)
        QThread::msleep(200);
    QFile f(record);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    const QString args = text.section(QLatin1Char('\n'), 0, 0);
    EXPECT_TRUE(args.startsWith(QStringLiteral("ARGS:1:127.0.0.1,37793,"))) << args.toStdString();
    EXPECT_FALSE(args.contains(QStringLiteral("lane-rule-7"))) << args.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\nTOLVA_DEVICE_PASSWORD=lane-rule-7\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("\nTOLVA_DEVICE_USER=ruleadmin\n")));

    // "Open all bays", the next entry, opens the device's lane in a bay: its cars reach the list.
    ASSERT_TRUE(m_page.Click(device.center(), 3));
    QThread::msleep(1000);
    ASSERT_TRUE(m_page.Click(device.center() + QPoint(30, 12 + 25)));
    const QString row = WaitLog(QStringLiteral("| Rule Lane | "), 60000);
    EXPECT_TRUE(row.contains(QStringLiteral("car list row "))) << row.toStdString();
}

} // namespace
