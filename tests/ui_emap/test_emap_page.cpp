// The map as the operator sees it: tolva-page logged in to tolva-sim under a
// private Xvfb opens the map module, whose page comes from the simulator's
// map server; device icons take the colours of their states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFileInfo>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "tests/fakes/PageDriver.h"

namespace {

using testkit::ScreenPath;

const QRgb kOnline = qRgb(0x2e, 0x9e, 0x44);
const QRgb kOffline = qRgb(0xc0, 0x39, 0x2b);
const QRgb kAlarm = qRgb(0xf1, 0xc4, 0x0f);
const QRgb kPage = qRgb(0xec, 0xf0, 0xf1);

class EmapPage : public ::testing::Test, public testkit::PageDriver {
protected:
    void SetUp() override { ASSERT_TRUE(StartX()); }
    // The simulator with the plan's icons in rows of ten (no layout file), where Icon() finds them.
    bool StartSim(std::vector<std::string> more)
    {
        more.insert(more.end(), {"--map-layout", "/dev/null"});
        return Sim().startDefault(more);
    }
    // Waits for a line of the simulator's standard output that starts with prefix.
    bool SimSays(const std::string& prefix, std::string* line = nullptr, int ms = 30000)
    {
        std::string got;
        if (!Sim().waitFor(prefix, got, ms))
            return false;
        if (line)
            *line = got;
        return true;
    }
};

bool Near(QRgb p, QRgb c)
{
    return qAbs(qRed(p) - qRed(c)) < 8 && qAbs(qGreen(p) - qGreen(c)) < 8 && qAbs(qBlue(p) - qBlue(c)) < 8;
}

// Where the plan puts an item without a layout file: its place in the demo organisation,
// each device of a department followed by its channels, as the simulator serves them.
int IconIndex(const QString& id)
{
    QFile file(QString::fromStdString(simtest::demoOrg()));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    QXmlStreamReader xml(&file);
    QSet<QString> members, seen;
    bool inDevices = false, member = false;
    int i = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::EndElement && xml.name() == QLatin1String("Devices"))
            inDevices = false;
        if (!xml.isStartElement())
            continue;
        const QString at = xml.attributes().value(QLatin1String("id")).toString();
        if (xml.name() == QLatin1String("Devices")) {
            inDevices = true;
        } else if (xml.name() == QLatin1String("Device") && !inDevices) {
            members.insert(at);
        } else if (xml.name() == QLatin1String("Device")) {
            member = members.contains(at);
            seen.clear();
            if (member && at == id)
                return i;
            i += member;
        } else if (xml.name() == QLatin1String("Channel") && inDevices && member && !seen.contains(at)) {
            seen.insert(at);
            if (at == id)
                return i;
            ++i;
        }
    }
    return -1;
}
// The plan draws ten icons per row, 100 pixels apart, from (20, 40) of the plan;
// the page stands right of the menu (170 pixels), the plan right of its side panel (150):
// the centre of the icon of an item.
QPoint Icon(const char* id)
{
    const int i = IconIndex(QString::fromUtf8(id));
    EXPECT_GE(i, 0) << id << " is not in the demo organisation";
    return QPoint(170 + 150 + 20 + (i % 10) * 100 + 20, 40 + (i / 10) * 60 + 13);
}
// The side panel's k-th button: Open twelve, Device records next, Pictures next, Lock all PTZ,
// Lock record, Bind to TV, Preset 2 next, Recordings next.
QPoint Button(int k)
{
    return QPoint(170 + 75, 44 + k * 32 + 13);
}
const char* const kRoofEncoder = "1000001";         // online
const char* const kRoofNorth = "1000001$1$0$1";     // its first channel, online
const char* const kRoofEast = "1000001$1$0$2";      // its second channel
const char* const kAisle1 = "1000008$1$0$1";        // "Aisle 1", status 2
const char* const kWarehouseIpc = "1000008";        // offline
const char* const kReceptionDome = "1000002$1$0$1"; // camera type 3
const char* const kYardPtz = "1000007$1$0$7";

// The simulator's test pattern (black and white rays) in the video of a pop-up at `at`.
bool TestPattern(const QImage& shot, QPoint at)
{
    int black = 0, white = 0;
    for (int y = at.y() + 40; y < at.y() + 220 && y < shot.height(); y += 2)
        for (int x = at.x() + 10; x < at.x() + 250 && x < shot.width(); x += 2) {
            const QRgb p = shot.pixel(x, y);
            black += qRed(p) < 30 && qGreen(p) < 30 && qBlue(p) < 30;
            white += qRed(p) > 225 && qGreen(p) > 225 && qBlue(p) > 225;
        }
    return black > 500 && white > 500;
}

// Geometries of the visible live pop-ups, as the X server has them (negative
// places included).
std::vector<QRect> LivePopups(testkit::PageDriver& page)
{
    std::vector<QRect> out;
    QByteArray ids;
    if (!page.RunTool(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", "^Live view$"}, &ids))
        return out;
    for (const QByteArray& id : ids.trimmed().split('\n')) {
        QByteArray shell;
        if (id.isEmpty() ||
            !page.RunTool(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", QString::fromLatin1(id)}, &shell))
            continue;
        int v[4] = {0, 0, 0, 0};
        const char* keys[4] = {"X=", "Y=", "WIDTH=", "HEIGHT="};
        for (const QByteArray& l : shell.split('\n'))
            for (int k = 0; k < 4; ++k)
                if (l.startsWith(keys[k]))
                    v[k] = l.mid(int(qstrlen(keys[k]))).toInt();
        out.emplace_back(v[0], v[1], v[2], v[3]);
    }
    return out;
}

TEST_F(EmapPage, SitePlanWithLiveStates)
{
    ASSERT_TRUE(StartSim({"--user-level", "1"}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000))
        << LogSince().right(3000).toStdString();
    EXPECT_TRUE(SimSays("map login of admin"));
    // The address is logged with the digest masked.
    const QString log = LogSince();
    EXPECT_TRUE(log.contains(QStringLiteral("/emap?loginName=admin&loginPass=***&time=")));
    EXPECT_FALSE(log.contains(QLatin1String("d887c56f8467f2a952c4a356cbd5b30e"))); // md5 of "admin:gmhfd:s3cret"

    auto waitPixel = [&](const QString& name, QPoint at, QRgb colour) {
        QElapsedTimer t;
        t.start();
        QRgb seen = 0;
        do {
            const QImage img = Shot(name);
            seen = img.isNull() ? 0 : img.pixel(at);
        } while (!Near(seen, colour) && t.elapsed() < 30000);
        return Near(seen, colour);
    };
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), Icon(kRoofEncoder), kOnline));
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), Icon(kRoofNorth), kOnline));
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), Icon(kAisle1), kOffline));
    EXPECT_TRUE(waitPixel(QStringLiteral("map.png"), Icon(kWarehouseIpc), kOffline));

    // The page's "Lock all PTZ" button: one lock of all cameras at the central server.
    Click(Button(3).x(), Button(3).y());
    EXPECT_TRUE(WaitLog(QStringLiteral("Lock All Camera"), 10000));
    EXPECT_TRUE(WaitLog(QStringLiteral("SetLock: CameraID is all, LockFlag is 4"), 10000));
    QElapsedTimer t;
    t.start();
    std::string ptz;
    while (t.elapsed() < 20000 && (ptz = Sim().command("ptz")).rfind("ok ptz count=1", 0) != 0)
        QThread::msleep(200);
    EXPECT_EQ(ptz.rfind("ok ptz count=1", 0), 0u) << ptz;
    EXPECT_NE(ptz.find("cuPtzArrange camera=all command=4"), std::string::npos) << ptz;

    // A record lock of the first channel by a level-1 user reaches the simulator.
    Click(Button(4).x(), Button(4).y());
    std::string lock;
    EXPECT_TRUE(SimSays("record lock ", &lock));
    EXPECT_EQ(lock.rfind("record lock 1000001$1$0$1 type 1", 0), 0u) << lock;
    // "HQ Roof Encoder" has 15 characters: cut with three dots.
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Device Name:HQ Roof Encoder...\nChannel Name:Roof North Record locked"),
                        30000))
        << LogSince().right(2000).toStdString();

    // The platform takes 1000001 offline: its icon turns red.
    Sim().send("peer dms-01 device-status 1000001 2");
    EXPECT_TRUE(waitPixel(QStringLiteral("map_offline.png"), Icon(kRoofEncoder), kOffline));

    // A GPS report of the patrol van moves its icon to the reported position:
    // 116.40 and 39.90 put it at (20 + 1164 % 700, 20 + 399 % 400) of the plan.
    Sim().send("peer ads-01 alarm 1000014 1 8 G1");
    EXPECT_TRUE(waitPixel(QStringLiteral("map_gps.png"), QPoint(170 + 150 + 484 + 20, 419 + 13), kOnline));

    // "Bind to TV" shows the TV-wall window.
    Click(Button(5).x(), Button(5).y());
    EXPECT_TRUE(WaitLog(QStringLiteral("TV-wall window shown"), 20000));
    QThread::msleep(1000);
    Shot(QStringLiteral("map_tvwall.png"));
}

TEST_F(EmapPage, LevelTwoUserIsRefusedTheRecordLock)
{
    ASSERT_TRUE(StartSim({"--user-level", "2"}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    Click(Button(4).x(), Button(4).y());
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: A lower-level user cannot lock records."), 30000));
}

TEST_F(EmapPage, AlwaysFlashAlarmColoursItsIcon)
{
    // A scheme with "AlarmAlwaysFlash" over the reception dome (1000002, channel 1), type 305.
    const std::string scheme =
        "<Alarm><AlarmMetadata schemeID=\"4343\" templateID=\"0\" schemeName=\"Flash\"/><AlarmLink "
        "schemeID=\"4343\"><Todo><![CDATA[<AlarmConfig><Notice /><Other><AlarmAlwaysFlash value=\"1\"/><TimePeriod "
        "defaultlevel=\"2\" divide=\"0\"></TimePeriod></Other></AlarmConfig>]]></Todo></AlarmLink><AlarmEnable "
        "schemeID=\"4343\" ruleID=\"0\"><Type><AlarmType type=\"305\" baseType=\"305\"/></Type><Object><Device "
        "id=\"1000002\"><Channel num=\"1\"/></Device></Object></AlarmEnable></Alarm>";
    const QString file = ScreenPath(QStringLiteral("flash-scheme.xml"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(scheme.data(), qint64(scheme.size()));
    }
    ASSERT_TRUE(StartSim({}));
    EXPECT_EQ(Sim().command("schemes put 4 1 0 Flash " + file.toStdString()).rfind("ok put=4", 0), 0u);
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QElapsedTimer t;
    t.start();
    QRgb seen = 0;
    int n = 0;
    do {
        // Reports before the scheme is loaded are not analysed: send again until one is.
        Sim().send("peer ads-01 alarm 1000002 1 305 F" + std::to_string(++n));
        QThread::msleep(500);
        const QImage img = Shot(QStringLiteral("map_alarm.png"));
        seen = img.isNull() ? 0 : img.pixel(Icon(kReceptionDome));
    } while (!Near(seen, kAlarm) && t.elapsed() < 40000);
    EXPECT_TRUE(Near(seen, kAlarm)) << std::hex << seen;
    QFile::remove(file);
}

// A "test.html" in the control's folder stands in for the map server's page only with the
// TOLVA_EMAP_TEST_PAGE switch; its script reports through the bridge like the real page.
const char kTestPage[] = "<html><body>test page<script>"
                         "window.webMap && webMap.call('initComplete', '{\"from\":\"test page\"}');"
                         "</script></body></html>";

TEST_F(EmapPage, TheTestPageIsIgnoredWithoutItsSwitch)
{
    ASSERT_TRUE(WriteFile(QStringLiteral("test.html"), kTestPage));
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000))
        << LogSince().right(3000).toStdString();
    EXPECT_TRUE(SimSays("map login of admin"));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("test.html")));
}

TEST_F(EmapPage, TheSwitchLoadsTheTestPage)
{
    ASSERT_TRUE(WriteFile(QStringLiteral("test.html"), kTestPage));
    Env().insert(QStringLiteral("TOLVA_EMAP_TEST_PAGE"), QStringLiteral("1"));
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    const QString file = QUrl::fromLocalFile(FilePath(QStringLiteral("test.html"))).toString();
    ASSERT_TRUE(WaitLog(file, 60000)) << LogSince().right(3000).toStdString();
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000))
        << LogSince().right(3000).toStdString();
    // The page reported from the file: the map server was not asked.
    EXPECT_FALSE(SimSays("map login", nullptr, 2000));
}

TEST_F(EmapPage, WrongPasswordLoadsNoMap)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage(0, QStringLiteral("wrong-one"), QStringLiteral("Invalid Password")))
        << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    EXPECT_FALSE(SimSays("map login", nullptr, 3000));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("map page reports initComplete")));
}

// The central login works, the map server refuses the page's login: no map loads.
TEST_F(EmapPage, RefusedMapLoginLoadsNoMap)
{
    ASSERT_TRUE(StartSim({"--map-refuse-login"}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return UiMainCall"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("/emap?loginName=admin&loginPass=***&time="), 30000))
        << LogSince().right(3000).toStdString();
    EXPECT_TRUE(SimSays("map login refused for admin"));
    // The refusal's text, dark on the module's background, stands at the page's top left once
    // the answer is shown; only then is the absence of the page's report meaningful.
    auto refusalShown = [](const QImage& img) {
        int dark = 0;
        for (int y = 5; y < 35; ++y)
            for (int x = 175; x < 400; ++x) {
                const QRgb p = img.pixel(x, y);
                dark += qRed(p) < 12 && qGreen(p) < 12 && qBlue(p) < 12;
            }
        return dark > 40;
    };
    EXPECT_TRUE(refusalShown(ShotUntil(refusalShown, 30000, QStringLiteral("map_refused.png"))));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("map page reports initComplete")));
}

TEST_F(EmapPage, ClickOnAChannelOpensItsLivePopup)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    const QPoint click = Icon(kYardPtz);
    QThread::msleep(1000);
    // "Preset 2 next" makes the click a preset task before the video.
    Click(Button(6).x(), Button(6).y());
    Click(click.x(), click.y());
    // The pop-up stands at the click point, moved left to lie wholly on the screen, and plays the camera.
    QElapsedTimer t;
    t.start();
    std::vector<QRect> popups;
    while ((popups = LivePopups(*this)).empty() && t.elapsed() < 30000)
        QThread::msleep(300);
    ASSERT_EQ(popups.size(), 1u);
    const QPoint at = popups.front().topLeft();
    EXPECT_EQ(at, QPoint(1440 - 333, click.y()));
    t.restart();
    QImage img;
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("live_popup.png"));
    } while (t.elapsed() < 30000 && !LogSince().contains(QStringLiteral("1000007$1$0$7")));
    auto pattern = [&](const QImage& shot) { return TestPattern(shot, at); };
    t.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("live_popup.png"));
    } while (!pattern(img) && t.elapsed() < 30000);
    EXPECT_TRUE(pattern(img));

    // After the first stream the camera turns to the preset.
    t.restart();
    std::string first;
    while (t.elapsed() < 20000 && (first = Sim().command("ptz get 0")).find("cuPrePoint") == std::string::npos)
        QThread::msleep(200);
    EXPECT_NE(first.find("cuPrePoint camera=1000007$7"), std::string::npos) << first;
    EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");

    // "left" pressed and released: a direction start and a stop in the simulator's PTZ log.
    const std::string before = Sim().command("ptz");
    QProcess press;
    press.setProcessEnvironment(Env());
    press.start(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x() + 67), QString::number(at.y() + 313),
                                            "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    press.waitForFinished(30000);
    t.restart();
    std::string ptz;
    while (t.elapsed() < 20000 && (ptz = Sim().command("ptz")).rfind("ok ptz count=2", 0) != 0)
        QThread::msleep(200);
    EXPECT_EQ(before.rfind("ok ptz count=0", 0), 0u) << before;
    ASSERT_EQ(ptz.rfind("ok ptz count=2", 0), 0u) << ptz;
    EXPECT_NE(Sim().command("ptz get 0").find("cuPtz camera=1000007$7 direct=3 stepX=4 stepY=4 stop=0"),
              std::string::npos);
    EXPECT_NE(Sim().command("ptz get 1").find("cuPtz camera=1000007$7 direct=3 stepX=4 stepY=4 stop=1"),
              std::string::npos);

    // Zoom held for 700 ms: the press and the 200 ms repeats start, the release stops.
    EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");
    QProcess zoom;
    zoom.setProcessEnvironment(Env());
    zoom.start(QStringLiteral("xdotool"), {"mousemove", QString::number(at.x() + 124), QString::number(at.y() + 313),
                                           "mousedown", "1", "sleep", "0.7", "mouseup", "1"});
    zoom.waitForFinished(30000);
    t.restart();
    int starts = 0, stops = 0;
    std::string last;
    while (t.elapsed() < 20000 && stops == 0) {
        QThread::msleep(300);
        const std::string count = Sim().command("ptz");
        const int n = count.rfind("ok ptz count=", 0) == 0 ? std::atoi(count.c_str() + 13) : 0;
        starts = stops = 0;
        for (int i = 0; i < n; ++i) {
            last = Sim().command("ptz get " + std::to_string(i));
            starts += last.find("stop=0") != std::string::npos;
            stops += last.find("stop=1") != std::string::npos;
        }
    }
    EXPECT_EQ(stops, 1) << last;
    // Four starts on an idle machine; a loaded one may lose a tick of the repeat timer.
    EXPECT_GE(starts, 3) << last;
    EXPECT_LE(starts, 4) << last;

    // 3D positioning: a rectangle of 60 x 50 drawn up and left of the video's centre turns the
    // camera toward it (both offsets negative) and zooms in by the cell's area over the rectangle's.
    EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");
    const QRect box = LocateButton(QStringLiteral("m_pChx3DSit"), 3000);
    ASSERT_FALSE(box.isNull());
    Click(box.center());
    QProcess drag;
    drag.setProcessEnvironment(Env());
    drag.start(QStringLiteral("xdotool"),
               {"mousemove", QString::number(at.x() + 40), QString::number(at.y() + 60), "mousedown", "1", "sleep",
                "0.1", "mousemove", QString::number(at.x() + 70), QString::number(at.y() + 85), "sleep", "0.1",
                "mousemove", QString::number(at.x() + 100), QString::number(at.y() + 110), "sleep", "0.1", "mouseup",
                "1"});
    drag.waitForFinished(30000);
    std::string site;
    t.restart();
    while (t.elapsed() < 20000 && site.empty()) {
        QThread::msleep(300);
        const std::string count = Sim().command("ptz");
        const int n = count.rfind("ok ptz count=", 0) == 0 ? std::atoi(count.c_str() + 13) : 0;
        for (int i = 0; i < n && site.empty(); ++i) {
            const std::string line = Sim().command("ptz get " + std::to_string(i));
            if (line.find("cuSit camera=1000007$7 ") != std::string::npos)
                site = line;
        }
    }
    ASSERT_FALSE(site.empty());
    auto value = [&](const char* key) {
        const size_t at = site.find(key);
        return at == std::string::npos ? 0 : std::atoi(site.c_str() + at + std::strlen(key));
    };
    EXPECT_LT(value("pointX="), -1000) << site;
    EXPECT_LT(value("pointY="), -1000) << site;
    EXPECT_GE(value("pointZ="), 10) << site;
    EXPECT_LE(value("pointZ="), 40) << site;

    // A click on the rectangle's centre turns the camera the same way, without a zoom.
    const int x = value("pointX="), y = value("pointY=");
    EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");
    Click(at.x() + 70, at.y() + 85);
    site.clear();
    t.restart();
    while (t.elapsed() < 20000 && site.empty()) {
        QThread::msleep(300);
        const std::string count = Sim().command("ptz");
        const int n = count.rfind("ok ptz count=", 0) == 0 ? std::atoi(count.c_str() + 13) : 0;
        for (int i = 0; i < n && site.empty(); ++i) {
            const std::string line = Sim().command("ptz get " + std::to_string(i));
            if (line.find("cuSit camera=1000007$7 ") != std::string::npos)
                site = line;
        }
    }
    ASSERT_FALSE(site.empty());
    EXPECT_NEAR(value("pointX="), x, 60) << site;
    EXPECT_NEAR(value("pointY="), y, 80) << site;
    EXPECT_EQ(value("pointZ="), 0) << site;
}

// The reception dome is not a PTZ camera (its camera type gives no PTZ right):
// its pop-up's PTZ panel is drawn greyed, unlike the Yard PTZ's, and a press sends nothing.
TEST_F(EmapPage, PopupOfACameraWithoutPtzRightShowsItsPanelGreyed)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    // Pixels of the arrow's picture near a colour.
    auto arrowPixels = [&](const QImage& shot, const QRect& r, QRgb want) {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += shot.valid(x, y) && Near(shot.pixel(x, y), want);
        return n;
    };
    // The live view PTZ panel's arrow colours: light when enabled, grey when disabled.
    const QRgb light = qRgb(0xc9, 0xd3, 0xe0), grey = qRgb(0x59, 0x61, 0x6d);
    struct Row {
        const char* icon;
        const char* shot;
        bool steers;
    } rows[] = {{kReceptionDome, "live_popup_fixed.png", false}, {kYardPtz, "live_popup_ptz.png", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.shot);
        const QPoint at = Icon(row.icon);
        Click(at.x(), at.y());
        QElapsedTimer t;
        t.start();
        QImage img;
        do {
            QThread::msleep(500);
            img = Shot(QLatin1String(row.shot));
        } while ((img.isNull() || Near(img.pixel(at.x() + 140, at.y() + 130), kPage)) && t.elapsed() < 30000);
        ASSERT_FALSE(img.isNull() || Near(img.pixel(at.x() + 140, at.y() + 130), kPage));
        // The panel follows the first stream's answer.
        QThread::msleep(1000);
        const QRect left = LocateButton(QStringLiteral("m_pBtnLeft"), 3000);
        ASSERT_FALSE(left.isNull());
        img = Shot(QLatin1String(row.shot));
        const QRect r = left;
        EXPECT_EQ(arrowPixels(img, r, light) > 3, row.steers) << arrowPixels(img, r, light);
        EXPECT_EQ(arrowPixels(img, r, grey) > 3, !row.steers) << arrowPixels(img, r, grey);
        EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");
        Click(left.center());
        t.restart();
        std::string ptz;
        while (t.elapsed() < (row.steers ? 20000 : 2000) &&
               (ptz = Sim().command("ptz")).rfind("ok ptz count=0", 0) == 0)
            QThread::msleep(200);
        EXPECT_EQ(ptz.rfind("ok ptz count=0", 0) == 0, !row.steers) << ptz;
        // Closed again (its close button at the top right), so the next pop-up's panel is the one located.
        Click(at.x() + 333 - 20 + 8, at.y() + 4 + 8);
        QThread::msleep(1000);
    }
}

TEST_F(EmapPage, ClosedPopupGoesAndItsChannelOpensAgain)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    const QPoint at = Icon(kRoofNorth);
    const QPoint video(at.x() + 140, at.y() + 130);
    auto videoShown = [&] {
        QElapsedTimer t;
        t.start();
        QRgb p = 0;
        do {
            QThread::msleep(300);
            const QImage img = Shot(QStringLiteral("live_popup_again.png"));
            p = img.isNull() ? 0 : img.pixel(video);
        } while (Near(p, kPage) && t.elapsed() < 30000);
        return !Near(p, kPage);
    };
    QThread::msleep(1000);
    Click(at.x(), at.y());
    ASSERT_TRUE(videoShown());
    // The close button at the pop-up's top right: the pop-up goes, the plan shows again.
    Click(at.x() + 333 - 20 + 8, at.y() + 4 + 8);
    QElapsedTimer t;
    t.start();
    QRgb p = 0;
    do {
        QThread::msleep(300);
        const QImage img = Shot(QStringLiteral("live_popup_closed.png"));
        p = img.isNull() ? 0 : img.pixel(video);
    } while (!Near(p, kPage) && t.elapsed() < 30000);
    EXPECT_TRUE(Near(p, kPage)) << std::hex << p;
    // The channel left the registries: a new click opens a new pop-up.
    Click(at.x(), at.y());
    EXPECT_TRUE(videoShown());
}

TEST_F(EmapPage, PageOpensAndClosesTheHubsLivePopups)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    const QPoint at(400, 300);
    const QPoint video(at.x() + 140, at.y() + 130);
    auto pixel = [&](const QString& name) {
        const QImage img = Shot(name);
        return img.isNull() ? 0 : img.pixel(video);
    };
    // The live view under the pop-up's place once it is drawn and stays.
    QRgb under = pixel(QStringLiteral("hub_popup_before.png"));
    QElapsedTimer t;
    t.start();
    for (QRgb again = 0; t.elapsed() < 30000 && (again = pixel(QStringLiteral("hub_popup_before.png"))) != under;)
        under = again;
    QThread::msleep(1000);
    under = pixel(QStringLiteral("hub_popup_before.png"));
    Line(QStringLiteral("call OpenVideoWindows(\"1000007$1$0$7\", %1, %2)").arg(at.x()).arg(at.y()));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return OpenVideoWindows"), 30000));
    t.restart();
    bool playing = false;
    while (t.elapsed() < 30000 && !(playing = TestPattern(Shot(QStringLiteral("hub_popup.png")), at)))
        QThread::msleep(300);
    EXPECT_TRUE(playing);
    QRgb p = 0;
    Line(QStringLiteral("call CloseAllVideoWindows()"));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return CloseAllVideoWindows"), 30000));
    t.restart();
    while (t.elapsed() < 30000 && (p = pixel(QStringLiteral("hub_popup_closed.png"))) != under)
        QThread::msleep(300);
    EXPECT_EQ(p, under);
}

// Pixels of colour in the rectangle.
int Count(const QImage& img, const QRect& r, QRgb colour)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom() && y < img.height(); ++y)
        for (int x = r.left(); x <= r.right() && x < img.width(); ++x)
            n += Near(img.pixel(x, y), colour);
    return n;
}

TEST_F(EmapPage, RecordingsOfAChannelPlayInThePlaybackPopup)
{
    const QDateTime started = QDateTime::currentDateTime().addSecs(-1);
    ASSERT_TRUE(StartSim({"--records-daily"}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    const QPoint at = Icon(kRoofNorth);
    QThread::msleep(1000);
    // "Recordings next" makes the click ask for the channel's recordings of today.
    Click(Button(7).x(), Button(7).y());
    Click(at.x(), at.y());
    // The pop-up stands at the click point; its bar of the whole day (298 pixels) shows the
    // simulator's recordings: timed (green) 08-10 and 12-14, alarm (red) 18-20.
    auto hour = [&](double h) { return at.x() + 2 + int(h / 24.0 * 298); };
    const QRgb kGreen = qRgb(0, 255, 0), kRed = qRgb(255, 0, 0);
    auto band = [&](double h) { return QRect(hour(h) - 2, at.y() + 280, 5, 14); };
    QImage img;
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_popup.png"));
        // Until both timed ranges are drawn: the bar fills as the query's pages come in.
    } while ((Count(img, band(9.0), kGreen) <= 3 || Count(img, band(13.0), kGreen) <= 3) && t.elapsed() < 30000);
    EXPECT_GT(Count(img, band(9.0), kGreen), 3);
    EXPECT_GT(Count(img, band(13.0), kGreen), 3);
    EXPECT_GT(Count(img, band(19.0), kRed), 3);
    EXPECT_EQ(Count(img, band(11.0), kGreen), 0);
    // Playback starts at the first record of the day: the simulator's video fills the window.
    const QRect video(at.x() + 20, at.y() + 60, 260, 180);
    // The simulator's pictures are red, blue, green and white halves with some grain: playing
    // once most of the window shows them (an idle window is dark).
    auto playing = [&] {
        const QRect r = video & img.rect();
        int shown = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const QRgb p = img.pixel(x, y);
                for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)})
                    if (std::abs(qRed(p) - qRed(c)) < 80 && std::abs(qGreen(p) - qGreen(c)) < 80 &&
                        std::abs(qBlue(p) - qBlue(c)) < 80) {
                        ++shown;
                        break;
                    }
            }
        return shown > r.width() * r.height() / 2;
    };
    t.restart();
    while (!playing() && t.elapsed() < 30000) {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_popup.png"));
    }
    ASSERT_TRUE(playing());
    ASSERT_TRUE(WaitLog(QStringLiteral("window 0 plays from ") + QDate::currentDate().toString(Qt::ISODate) +
                            QStringLiteral(" 08:00:00"),
                        10000));

    // The control table: pause and play swap, the frame button steps, stop idles the window.
    const QRect pause = LocateButton(QStringLiteral("m_btnEmapPause"), 3000);
    ASSERT_FALSE(pause.isNull());
    Click(pause.center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 paused"), 10000));
    EXPECT_TRUE(LocateButton(QStringLiteral("m_btnEmapPause"), 3000).isNull());
    const QRect play = LocateButton(QStringLiteral("m_btnEmapPlay"), 3000);
    ASSERT_FALSE(play.isNull());
    Click(play.center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 resumed"), 10000));
    Click(LocateButton(QStringLiteral("m_btnFrameForward"), 3000).center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 single frame"), 10000));
    Click(LocateButton(QStringLiteral("m_btnEmapPlay"), 3000).center());
    EXPECT_FALSE(LocateButton(QStringLiteral("m_btnEmapPause"), 3000).isNull());

    // Sound on, then the volume slider: 0 at its left end, 5 at its right.
    Click(LocateButton(QStringLiteral("m_btnCloseAudio"), 3000).center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 sound on"), 10000));
    const QRect volume = LocateButton(QStringLiteral("m_sliderSound"), 3000);
    ASSERT_FALSE(volume.isNull());
    Click(volume.left(), volume.center().y());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 volume 0"), 10000));
    Click(volume.right(), volume.center().y());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 volume 5"), 10000));

    const QRect speed = LocateButton(QStringLiteral("m_sliderSpeed"), 3000);
    ASSERT_FALSE(speed.isNull());

    // A double-click on the bar inside the noon file plays from there; at 11:00 there is no record.
    QProcess dbl;
    dbl.setProcessEnvironment(Env());
    dbl.start(QStringLiteral("xdotool"), {"mousemove", QString::number(hour(13.5)), QString::number(at.y() + 287),
                                          "click", "--repeat", "2", "--delay", "80", "1"});
    dbl.waitForFinished(30000);
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 plays from ") + QDate::currentDate().toString(Qt::ISODate) +
                            QStringLiteral(" 13:"),
                        10000));
    // The simulator's recording lasts 8 s; at its end the window stops by itself and the
    // bar loses its ranges, as the window's own stops do. At 1/16X it outlasts the steps
    // below, so the Stop button is what stops it. The speed goes to the new stream once
    // its picture is drawn (a slow start can still be setting the stream up).
    img = Shot(QStringLiteral("playback_popup_noon.png"));
    for (t.restart(); !playing() && t.elapsed() < 30000; QThread::msleep(200))
        img = Shot(QStringLiteral("playback_popup_noon.png"));
    ASSERT_TRUE(playing());
    MarkLog();
    Click(speed.left(), speed.center().y());
    ASSERT_TRUE(WaitLog(QStringLiteral("window 0 speed 1/16X"), 10000));
    dbl.start(QStringLiteral("xdotool"), {"mousemove", QString::number(hour(11.0)), QString::number(at.y() + 287),
                                          "click", "--repeat", "2", "--delay", "80", "1"});
    dbl.waitForFinished(30000);
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0: no record at the time asked"), 10000));
    Shot(QStringLiteral("playback_popup_norecord.png"));
    Key("Return");

    // The snapshot button of the title bar over the playing window goes to the snapshot manager.
    Click(video.center().x(), video.center().y());
    const QRect snap = LocateButton(QStringLiteral("BTN_PIC"), 3000);
    ASSERT_FALSE(snap.isNull());
    Click(snap.center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 snapshot: "), 10000));
    EXPECT_FALSE(LogSince().contains(QStringLiteral("window 0 snapshot: -"))) << LogSince().right(4000).toStdString();
    // The manager's dialog shows the picture; Save writes the file and its catalogue row.
    QRect save;
    for (t.restart(); save.isNull() && t.elapsed() < 10000; QThread::msleep(300))
        save = LocateButton(QStringLiteral("Save"), 3000);
    ASSERT_FALSE(save.isNull());
    Shot(QStringLiteral("playback_popup_snapshot.png"));
    Click(save.center());
    EXPECT_TRUE(WaitLog(QStringLiteral("notice: Snapshot saved"), 10000));
    // The picture and its catalogue row; both go again, so that the catalogue stays as other tests expect it.
    QByteArray row;
    QProcess sql;
    sql.start(
        QStringLiteral("sqlite3"),
        {"-cmd", ".timeout 10000", FilePath(QStringLiteral("LocalRes/127.0.0.1.db")),
         QStringLiteral("SELECT szFileName FROM PicCapture WHERE szChnlTitle = 'Roof North' AND nFinishTime >= %1;")
             .arg(started.toSecsSinceEpoch())});
    if (sql.waitForFinished(30000))
        row = sql.readAllStandardOutput().trimmed();
    ASSERT_FALSE(row.isEmpty());
    const QString file = FilePath(QStringLiteral("Picture/")) + QString::fromUtf8(row.split('\n').first());
    EXPECT_GT(QFileInfo(file).size(), 0) << file.toStdString();
    sql.start(QStringLiteral("sqlite3"),
              {"-cmd", ".timeout 10000", FilePath(QStringLiteral("LocalRes/127.0.0.1.db")),
               QStringLiteral("DELETE FROM PicCapture WHERE szChnlTitle = 'Roof North' AND nFinishTime >= %1;")
                   .arg(started.toSecsSinceEpoch())});
    sql.waitForFinished(30000);
    for (const QByteArray& name : row.split('\n'))
        QFile::remove(FilePath(QStringLiteral("Picture/")) + QString::fromUtf8(name));

    // Stop: the window idles and goes dark; the ranges stay on the bar.
    ASSERT_FALSE(LocateButton(QStringLiteral("m_btnEmapPause"), 3000).isNull()) << "the window no longer plays";
    Click(LocateButton(QStringLiteral("m_btnStop"), 3000).center());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 stopped"), 10000));
    auto videoColours = [&] {
        int n = 0;
        for (QRgb c : {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 255, 0), qRgb(255, 255, 255)})
            n += Count(img, video, c);
        return n;
    };
    t.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("playback_popup_stopped.png"));
        // Until the video is gone and the bar, drawn again after the stop, shows the day's ranges.
    } while ((videoColours() > 100 || Count(img, band(13.0), kGreen) <= 3) && t.elapsed() < 10000);
    EXPECT_LE(videoColours(), 100);
    EXPECT_GT(Count(img, band(13.0), kGreen), 3);
    const QRect again = LocateButton(QStringLiteral("m_btnEmapPlay"), 3000);
    ASSERT_FALSE(again.isNull());

    // Speed, last: at 16X a recording of seconds soon ends by itself, and that end clears the
    // bar. Play starts the idle window again; a press at the slider's first pixel is level 1,
    // at its last level 9, in the middle 1X.
    MarkLog();
    Click(again.center());
    ASSERT_TRUE(WaitLog(QStringLiteral("window 0 plays from "), 10000));
    img = Shot(QStringLiteral("playback_popup_speed.png"));
    for (t.restart(); !playing() && t.elapsed() < 30000; QThread::msleep(200))
        img = Shot(QStringLiteral("playback_popup_speed.png"));
    ASSERT_TRUE(playing());
    Click(speed.left(), speed.center().y());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 speed 1/16X"), 10000));
    Click(speed.center().x(), speed.center().y());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 speed 1X"), 10000));
    Click(speed.right(), speed.center().y());
    EXPECT_TRUE(WaitLog(QStringLiteral("window 0 speed 16X"), 10000));
}

TEST_F(EmapPage, PlaybackPopupFillsTheScreenOnADoubleClickAndGoesBack)
{
    ASSERT_TRUE(StartSim({"--records-daily"}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    const QPoint at = Icon(kRoofNorth);
    QThread::msleep(1000);
    Click(Button(7).x(), Button(7).y());
    Click(at.x(), at.y());
    // The close button stands at the pop-up's top right corner.
    const QRect before = LocateButton(QStringLiteral("m_btnClose"), 20000);
    ASSERT_FALSE(before.isNull());
    auto dblClick = [&](QPoint p, const char* button) {
        QProcess dbl;
        dbl.setProcessEnvironment(Env());
        dbl.start(QStringLiteral("xdotool"), {"mousemove", QString::number(p.x()), QString::number(p.y()), "click",
                                              "--repeat", "2", "--delay", "80", button});
        dbl.waitForFinished(30000);
    };
    // On the title: the right button does nothing, the left one fills the free area of the screen.
    const QPoint title(before.left() - 150, before.center().y());
    dblClick(title, "3");
    QThread::msleep(1000);
    EXPECT_EQ(LocateButton(QStringLiteral("m_btnClose"), 3000), before);
    dblClick(title, "1");
    QRect wide;
    QElapsedTimer t;
    for (t.start(); t.elapsed() < 10000; QThread::msleep(300))
        if ((wide = LocateButton(QStringLiteral("m_btnClose"), 3000)).right() >= 1440 - 8)
            break;
    const QImage img = Shot(QStringLiteral("playback_popup_maximised.png"));
    EXPECT_GE(wide.right(), 1440 - 8) << wide.x();
    EXPECT_LE(wide.top(), 8) << wide.y();
    // The map behind is covered: the plan's light ground shows nowhere in the middle of the screen.
    const QRgb ground = img.pixel(1400, 700);
    EXPECT_LT(qGray(ground), 128) << qGray(ground);
    // Again: back where it stood, at its own size.
    dblClick(QPoint(wide.left() - 150, wide.center().y()), "1");
    QRect back;
    for (t.restart(); t.elapsed() < 10000; QThread::msleep(300))
        if ((back = LocateButton(QStringLiteral("m_btnClose"), 3000)) == before)
            break;
    EXPECT_EQ(back, before);
    Shot(QStringLiteral("playback_popup_restored.png"));
}

// Where the map places pop-up n (from 1) of the ten of one command on the 1440 x 860
// screen: three rows of four from the top left, each row 262 pixels below the one
// above, so that a later row covers only the lower part of the one above.
QPoint PopupPlace(int n)
{
    const int w = 333, h = 336, step = (860 - h) / 2;
    return QPoint((n - 1) % 4 * w, (n - 1) / 4 * step);
}

// A picture in the video of a pop-up at `at`: three or more colours of a
// twentieth of the area each (an idle window is one dark colour).
bool Varied(const QImage& shot, QPoint at)
{
    std::map<QRgb, int> share;
    int n = 0;
    for (int y = at.y() + 40; y < at.y() + 220 && y < shot.height(); y += 2)
        for (int x = at.x() + 10; x < at.x() + 290 && x < shot.width(); x += 2, ++n)
            ++share[shot.pixel(x, y) & 0xc0c0c0];
    int big = 0;
    for (const auto& c : share)
        big += c.second * 20 >= n;
    return n > 0 && big >= 3;
}

TEST_F(EmapPage, TwelveVideosOfOneCommandOpenTen)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    // Roof North (a ball moving over black) plays first, in a pop-up of its own at the click point.
    const QPoint at = Icon(kRoofNorth);
    Click(at.x(), at.y());
    const QString stream = QStringLiteral("GetStream: 1000001$1$0$1 stream");
    ASSERT_TRUE(WaitLog(stream, 30000));
    // The video of a pop-up at p changes between two screenshots, in the part of the video
    // that a row of pop-ups below leaves in sight.
    auto moving = [&](QPoint p) {
        const QImage a = Shot(QStringLiteral("twelve_a.png"));
        QThread::msleep(400);
        const QImage b = Shot(QStringLiteral("twelve_b.png"));
        int changed = 0;
        for (int y = p.y() + 32; y < p.y() + 256 && y < a.height() && y < b.height(); y += 2)
            for (int x = p.x() + 6; x < p.x() + 326 && x < a.width() && x < b.width(); x += 2)
                changed += a.pixel(x, y) != b.pixel(x, y);
        return changed > 30;
    };
    QElapsedTimer t;
    t.start();
    while (!moving(at) && t.elapsed() < 30000)
        QThread::msleep(200);
    ASSERT_TRUE(moving(at));
    // The first twelve video channels of the plan in one command, Roof North first: it moves to
    // the first place without a new stream, nine more open, the eleventh entry is refused once.
    Click(Button(0).x(), Button(0).y());
    const QString refused = QStringLiteral("message: At most 10 windows play video.");
    ASSERT_TRUE(WaitLog(refused, 60000));
    Key("Return");
    EXPECT_EQ(LogSince().count(refused), 1);
    EXPECT_EQ(LogSince().count(QStringLiteral(" stream 1 transport ")), 10);
    EXPECT_EQ(LogSince().count(stream), 1);
    // Roof North plays at place 1; Roof East (colour bars) at place 2, Roof West (rings) at place 4.
    t.restart();
    while (!moving(PopupPlace(1)) && t.elapsed() < 30000)
        QThread::msleep(200);
    EXPECT_TRUE(moving(PopupPlace(1)));
    QImage img;
    t.restart();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("twelve_popups.png"));
    } while (!(Varied(img, PopupPlace(2)) && Varied(img, PopupPlace(4))) && t.elapsed() < 30000);
    EXPECT_TRUE(Varied(img, PopupPlace(2)));
    EXPECT_TRUE(Varied(img, PopupPlace(4)));
    EXPECT_EQ(LogSince().count(stream), 1);
}

// "Open twelve" opens ten pop-ups, each wholly on the 1440 x 860 screen with its close
// button in reach and at least half of it clear of the others; a closed one stays closed when the map is shown again, the others
// come back in their places.
TEST_F(EmapPage, TwelvePopupsLieWhollyOnTheScreenAndClosedOnesStayClosed)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    Click(Button(0).x(), Button(0).y());
    const QString refused = QStringLiteral("message: At most 10 windows play video.");
    ASSERT_TRUE(WaitLog(refused, 60000));
    // The refusal's box is modal: it goes before the pop-ups are clicked.
    QElapsedTimer boxGone;
    boxGone.start();
    do {
        Key("Return");
        QThread::msleep(300);
    } while (!LocateButton(QStringLiteral("OK"), 500).isNull() && boxGone.elapsed() < 30000);
    ASSERT_TRUE(LocateButton(QStringLiteral("OK"), 500).isNull()) << "the refusal's box stays";
    const QRect screen(0, 0, 1440, 860);
    std::vector<QRect> popups;
    QElapsedTimer t;
    t.start();
    while ((popups = LivePopups(*this)).size() < 10 && t.elapsed() < 30000)
        QThread::msleep(300);
    ASSERT_EQ(popups.size(), 10u);
    for (const QRect& r : popups) {
        EXPECT_EQ(r.size(), QSize(333, 336));
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y();
    }
    // Each pop-up keeps at least half of itself clear of all the others, whichever lies on top.
    for (size_t i = 0; i < popups.size(); ++i) {
        const QRect& r = popups[i];
        int clear = 0, all = 0;
        for (int y = r.top(); y <= r.bottom(); y += 4)
            for (int x = r.left(); x <= r.right(); x += 4) {
                ++all;
                bool covered = false;
                for (size_t j = 0; j < popups.size() && !covered; ++j)
                    covered = j != i && popups[j].contains(x, y);
                clear += !covered;
            }
        EXPECT_GE(2 * clear, all) << "pop-up at " << r.x() << "," << r.y() << ": " << clear << " of " << all;
    }
    const QImage shot = Shot(QStringLiteral("twelve_on_screen.png"));
    ASSERT_FALSE(shot.isNull());

    // The highest pop-up closed by its own button.
    const QRect top = *std::min_element(popups.begin(), popups.end(),
                                        [](const QRect& a, const QRect& b) { return a.y() < b.y(); });
    QThread::msleep(500);
    Click(top.right() - 20 + 8, top.top() + 4 + 8);
    t.restart();
    while ((popups = LivePopups(*this)).size() != 9 && t.elapsed() < 30000)
        QThread::msleep(300);
    ASSERT_EQ(popups.size(), 9u);
    const std::vector<QRect> open = popups;

    // Another module and back to the map: the nine come back where they were, the closed one does not.
    Line(QStringLiteral("call UiMainCall(0, \"\")"));
    t.restart();
    while (!LivePopups(*this).empty() && t.elapsed() < 30000)
        QThread::msleep(300);
    EXPECT_TRUE(LivePopups(*this).empty());
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    t.restart();
    while ((popups = LivePopups(*this)).size() < 9 && t.elapsed() < 30000)
        QThread::msleep(300);
    QThread::msleep(1000);
    popups = LivePopups(*this);
    auto byPlace = [](const QRect& a, const QRect& b) { return std::make_pair(a.y(), a.x()) < std::make_pair(b.y(), b.x()); };
    std::vector<QRect> again = popups, before = open;
    std::sort(again.begin(), again.end(), byPlace);
    std::sort(before.begin(), before.end(), byPlace);
    EXPECT_EQ(again, before);
    for (const QRect& r : again)
        EXPECT_TRUE(screen.contains(r)) << r.x() << "," << r.y();
    Shot(QStringLiteral("twelve_shown_again.png"));
}

// The Yard PTZ's icon stands near the right edge: its pop-up opens at the click's
// height but wholly on the screen, and its PTZ panel answers a press.
TEST_F(EmapPage, PtzPopupAtTheRightEdgeLiesWhollyOnTheScreen)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    const QPoint at = Icon(kYardPtz);
    ASSERT_GT(at.x() + 333, 1440); // a pop-up at the click point would pass the right edge
    Click(at.x(), at.y());
    std::vector<QRect> popups;
    QElapsedTimer t;
    t.start();
    while ((popups = LivePopups(*this)).empty() && t.elapsed() < 30000)
        QThread::msleep(300);
    ASSERT_EQ(popups.size(), 1u);
    const QRect r = popups.front();
    EXPECT_EQ(r, QRect(1440 - 333, at.y(), 333, 336));
    Shot(QStringLiteral("ptz_popup_right_edge.png"));
    // "left" pressed and released: a direction start and a stop reach the simulator.
    ASSERT_TRUE(WaitLog(QStringLiteral("GetStream: 1000007$1$0$7 stream"), 30000));
    QThread::msleep(1000);
    EXPECT_EQ(Sim().command("ptz clear"), "ok ptz cleared");
    QProcess press;
    press.setProcessEnvironment(Env());
    press.start(QStringLiteral("xdotool"), {"mousemove", QString::number(r.x() + 67), QString::number(r.y() + 313),
                                            "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    press.waitForFinished(30000);
    std::string ptz;
    t.restart();
    while (t.elapsed() < 20000 && (ptz = Sim().command("ptz")).rfind("ok ptz count=2", 0) != 0)
        QThread::msleep(200);
    EXPECT_EQ(ptz.rfind("ok ptz count=2", 0), 0u) << ptz;
}

TEST_F(EmapPage, DeviceNoticesTouchOnlyTheWindowsOfTheirDevice)
{
    ASSERT_TRUE(StartSim({}));
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    // Roof North (HQ Roof Encoder, a ball moving over black) and Yard PTZ (North Site NVR, rays).
    const QPoint north = Icon(kRoofNorth), yard = Icon(kYardPtz);
    Click(north.x(), north.y());
    Click(yard.x(), yard.y());
    const QString northStream = QStringLiteral("GetStream: 1000001$1$0$1 stream");
    const QString yardStream = QStringLiteral("GetStream: 1000007$1$0$7 stream");
    auto northMoves = [&] {
        const QImage a = Shot(QStringLiteral("device_notices_a.png"));
        QThread::msleep(400);
        const QImage b = Shot(QStringLiteral("device_notices_b.png"));
        int changed = 0;
        for (int y = north.y() + 40; y < north.y() + 220; y += 2)
            for (int x = north.x() + 10; x < north.x() + 290; x += 2)
                changed += a.pixel(x, y) != b.pixel(x, y);
        return changed > 30;
    };
    auto yardPlays = [&] { return TestPattern(Shot(QStringLiteral("device_notices.png")), yard); };
    auto until = [](const std::function<bool()>& done) {
        QElapsedTimer t;
        t.start();
        for (;;) {
            if (done())
                return true;
            if (t.elapsed() > 30000)
                return false;
            QThread::msleep(300);
        }
    };
    auto streams = [&](const QString& s) { return LogSince().count(s); };
    ASSERT_TRUE(until(yardPlays));
    ASSERT_TRUE(until(northMoves));

    // The NVR goes offline: its window closes; online again: it opens again.
    ASSERT_EQ(0u, Sim().command("notify fun 76 1000007 x 0 2").rfind("ok", 0));
    EXPECT_TRUE(until([&] { return !yardPlays(); }));
    EXPECT_TRUE(until(northMoves));
    ASSERT_EQ(0u, Sim().command("notify fun 76 1000007 x 0 1").rfind("ok", 0));
    EXPECT_TRUE(until([&] { return streams(yardStream) == 2; }));
    EXPECT_TRUE(until(yardPlays));

    // The NVR moved to another department (its channels as before), then the rights
    // changed: only the rights change opens both pop-ups again, once each.
    ASSERT_EQ(0u, Sim().command("notify org-change 2 1000007$001001$001002").rfind("ok", 0));
    ASSERT_EQ(0u, Sim().command("notify org-change 7").rfind("ok", 0));
    EXPECT_TRUE(until([&] { return streams(northStream) == 2 && streams(yardStream) == 3; }));
    EXPECT_TRUE(until(yardPlays));
    EXPECT_TRUE(until(northMoves));

    // Yard PTZ renamed and the organisation read again, then the NVR moved back: its window
    // plays the channel again, Roof North's stays.
    ASSERT_EQ(0u, Sim().command("org rename-channel 1000007$1$0$7 Yard-North").rfind("ok", 0));
    const QString parsed = QStringLiteral("end zqo prase");
    const int parsedBefore = LogSince().count(parsed);
    ASSERT_EQ(0u, Sim().command("notify org-change 14 001").rfind("ok", 0));
    ASSERT_TRUE(until([&] { return LogSince().count(parsed) > parsedBefore; }));
    ASSERT_EQ(0u, Sim().command("notify org-change 2 1000007$001002$001001").rfind("ok", 0));
    EXPECT_TRUE(until([&] { return streams(yardStream) == 4; }));
    EXPECT_TRUE(until(yardPlays));
    EXPECT_EQ(streams(northStream), 2);

    // The NVR removed: its window closes, Roof North plays on.
    ASSERT_EQ(0u, Sim().command("notify org-change 3 1000007$001002").rfind("ok", 0));
    EXPECT_TRUE(until([&] { return !yardPlays(); }));
    EXPECT_TRUE(until(northMoves));
    EXPECT_EQ(streams(northStream), 2);
    EXPECT_EQ(streams(yardStream), 4);
}

TEST_F(EmapPage, RecordsRefusedForOfflineDevicesMissingRightsAndABusyQuery)
{
    // Roof East without the playback right.
    QFile demo(QString::fromStdString(simtest::demoOrg()));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QString org = QString::fromUtf8(demo.readAll());
    const QString east =
        QStringLiteral("name=\"Roof East\" status=\"1\" channelType=\"1\" rights=\"1111111111111111\"");
    ASSERT_TRUE(org.contains(east));
    org.replace(east, QStringLiteral("name=\"Roof East\" status=\"1\" channelType=\"1\" rights=\"1111111111111101\""));
    QTemporaryDir dir;
    QFile patched(dir.filePath(QStringLiteral("org.xml")));
    ASSERT_TRUE(patched.open(QIODevice::WriteOnly));
    patched.write(org.toUtf8());
    patched.close();
    ASSERT_TRUE(Sim().start({"--org", patched.fileName().toStdString(), "--user", "admin", "--password", "s3cret",
                             "--records-daily"}) &&
                Sim().waitListening());
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call UiMainCall(3, \"\")"));
    ASSERT_TRUE(WaitLog(QStringLiteral("map page reports initComplete"), 60000));
    QThread::msleep(1000);
    const QPoint recordsNext = Button(7), deviceRecordsNext = Button(1);

    // Device records of a channel whose device is offline: refused with the device's name.
    Click(deviceRecordsNext.x(), deviceRecordsNext.y());
    Click(Icon(kAisle1).x(), Icon(kAisle1).y());
    EXPECT_TRUE(WaitLog(QStringLiteral("message: Warehouse A IPC is offline: no playback."), 30000));
    Key("Return");
    // No playback right on the channel.
    const QPoint roofEast = Icon(kRoofEast);
    Click(recordsNext.x(), recordsNext.y());
    Click(roofEast.x(), roofEast.y());
    EXPECT_TRUE(WaitLog(QStringLiteral("message: Roof East has no right to play back."), 30000));
    Key("Return");
    // Neither opened a pop-up: the plan shows where they would stand.
    QImage img = Shot(QStringLiteral("records_refused.png"));
    EXPECT_TRUE(Near(img.pixel(roofEast.x() + 150, roofEast.y() + 150), kPage))
        << std::hex << img.pixel(roofEast.x() + 150, roofEast.y() + 150);

    // A query the simulator leaves unanswered, then another: the question, the running query
    // cancelled and the new one sent again, which is answered.
    const QPoint yard = Icon(kYardPtz);
    EXPECT_EQ(Sim().command("hold on"), "ok hold on");
    Click(recordsNext.x(), recordsNext.y());
    Click(yard.x(), yard.y());
    // The pop-up is made in the same command, right before its query goes out.
    const QPoint yardPopup(yard.x() + 150, yard.y() + 150);
    QElapsedTimer shown;
    shown.start();
    while (Near(Shot(QStringLiteral("records_held.png")).pixel(yardPopup), kPage) && shown.elapsed() < 30000)
        QThread::msleep(300);
    const QPoint north = Icon(kRoofNorth);
    Click(recordsNext.x(), recordsNext.y());
    Click(north.x(), north.y());
    const QString busy = QStringLiteral("message: Querying. Cancel?");
    const bool asked = WaitLog(busy, 30000);
    EXPECT_EQ(Sim().command("hold off"), "ok hold off");
    ASSERT_TRUE(asked);
    Key("Return");
    EXPECT_EQ(LogSince().count(busy), 1);
    // Roof North's bar shows its noon recording (green).
    auto hour = [&](double h) { return north.x() + 2 + int(h / 24.0 * 298); };
    const QRect noon(hour(13.0) - 2, north.y() + 280, 5, 14);
    QElapsedTimer t;
    t.start();
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("records_after_busy.png"));
    } while (Count(img, noon, qRgb(0, 255, 0)) == 0 && t.elapsed() < 30000);
    EXPECT_GT(Count(img, noon, qRgb(0, 255, 0)), 3);
}

TEST_F(EmapPage, BayLinkRecordPlaysTheLinkedChannelsSideBySide)
{
    // The demo organisation with "Loading Bay 1" as a checkpoint channel linked to Roof North, to
    // itself (no encoder channel, so left out of the title) and to Loading Bay 2.
    QFile demo(QString::fromStdString(simtest::demoOrg()));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QString org = QString::fromUtf8(demo.readAll());
    const QString bay =
        QStringLiteral("<Channel id=\"1000007$1$0$5\" name=\"Loading Bay 1\" status=\"1\" channelType=\"1\"");
    ASSERT_TRUE(org.contains(bay));
    org.replace(bay,
                QStringLiteral("<Channel id=\"1000007$1$0$5\" name=\"Loading Bay 1\" status=\"1\" channelType=\"2\" "
                               "record_location=\"0\" linkChl1=\"1000001$1$0$1\" linkChl2=\"1000007$1$0$5\" "
                               "linkChl3=\"1000007$1$0$6\""));
    QTemporaryDir dir;
    QFile patched(dir.filePath(QStringLiteral("org.xml")));
    ASSERT_TRUE(patched.open(QIODevice::WriteOnly));
    patched.write(org.toUtf8());
    patched.close();
    // The source choice lands in the control's own settings file.
    QFile ini(FilePath(QStringLiteral("Localcfg.ini")));

    ASSERT_TRUE(Sim().start({"--org", patched.fileName().toStdString(), "--user", "admin", "--password", "s3cret",
                             "--records-daily"}) &&
                Sim().waitListening());
    ASSERT_TRUE(StartPage()) << Output().toStdString();
    Line(QStringLiteral("call BayLinkRecord(\"1000007$1$0$5,%1-09-00-00\")")
             .arg(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))));
    ASSERT_TRUE(WaitOutput(QStringLiteral("return BayLinkRecord"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("window 0 plays from"), 30000));
    ASSERT_TRUE(WaitLog(QStringLiteral("window 2 plays from"), 30000));
    // Four windows of the pop-up the hub puts at (100, 200); the first and the third play the
    // 08:00 file (red and blue halves).
    ASSERT_TRUE(WaitLog(QStringLiteral("link record title 1:Roof North,3:Loading Bay 2"), 1000));
    const QPoint origin(100, 200);
    QImage img;
    QElapsedTimer t;
    t.start();
    auto red = [&](int row, int col) {
        return Count(img, QRect(origin.x() + 10 + col * 253, origin.y() + 70 + row * 137, 100, 60), qRgb(255, 0, 0));
    };
    do {
        QThread::msleep(500);
        img = Shot(QStringLiteral("bay_link_record.png"));
    } while ((red(0, 0) < 500 || red(1, 0) < 500) && t.elapsed() < 30000);
    EXPECT_GT(red(0, 0), 500);
    EXPECT_GT(red(1, 0), 500);
    EXPECT_LT(red(1, 1), 50);

    // Device records chosen: a new query, and the choice kept.
    const QRect device = LocateButton(QStringLiteral("m_pDeviceRecBtn"), 3000);
    ASSERT_FALSE(device.isNull());
    Click(device.center());
    t.restart();
    QByteArray kept;
    while (!kept.contains("RecordSource=2") && t.elapsed() < 10000) {
        QThread::msleep(300);
        QFile f(ini.fileName());
        if (f.open(QIODevice::ReadOnly))
            kept = f.readAll();
    }
    EXPECT_TRUE(kept.contains("[LinkRecord]")) << kept.toStdString();
    EXPECT_TRUE(kept.contains("RecordSource=2")) << kept.toStdString();
}

} // namespace
