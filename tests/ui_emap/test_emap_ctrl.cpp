// The map module with a device-information fake and a page served on loopback:
// channel state calls, commands, and payloads that arrive as plain text.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include "../fakes/DeviceInfoFake.h"
#include "EmapComponents.h"
#include "MiniHttpServer.h"
#include "components/Login/IClientInitComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "components/Playback/IPlaybackComponent.h"
#include "sdk/Src/PavoRecordsAlarm.h"
#include "ui/VideoWnd/QPlayBackListener.h"
#include "webmap/WebMapCtrl.h"
#include "ui/common/QDeviceInfoListener.h"
#include "hub/ModuleRegistry.h"
#include "ui/emap/QEmapCtrl.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/IPavoEntity.h"
#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_tvwall/TVMatrixTaskFake.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/tvwall/ITvMatrixWindow.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>

using namespace Wyn;

namespace {

struct Org : DeviceInfoFake {
    std::multiset<IDeviceInfoListener*> listeners;
    int AddListen(IDeviceInfoListener* l) override
    {
        listeners.insert(l);
        return 0;
    }
    int DeleteListen(IDeviceInfoListener* l) override
    {
        auto it = listeners.find(l);
        if (it != listeners.end())
            listeners.erase(it);
        return 0;
    }
    std::map<std::string, DeviceInfo> devices;
    std::map<std::string, std::vector<ChannelInfo>> channels; // by device, unit type 3
    std::map<std::string, int> status;
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        auto it = devices.find(id);
        if (it == devices.end())
            return -1;
        *out = it->second;
        return 0;
    }
    int GetDeviceStatus(const char* id, int* s) override
    {
        auto it = status.find(id);
        if (it == status.end())
            return -1;
        *s = it->second;
        return 0;
    }
    int GetChnlCount(const char* id, int, int) override
    {
        auto it = channels.find(id);
        return it == channels.end() ? 0 : int(it->second.size());
    }
    int GetChnlInfoByIndex(const char* id, int, int, int pos, ChannelInfo* out, int) override
    {
        auto it = channels.find(id);
        if (it == channels.end() || pos < 0 || pos >= int(it->second.size()))
            return -1;
        *out = it->second[pos];
        return 0;
    }
    void AddHost(const std::string& id, int type, int inputs, int devStatus, int flags)
    {
        DeviceInfo d;
        d.strDeviceId = id;
        d.strName = id;
        d.nType = type;
        devices[id] = d;
        status[id] = devStatus;
        for (int i = 0; i < inputs; ++i) {
            ChannelInfo c;
            c.strChannelId = id + "$3$0$" + std::to_string(i);
            c.nStatus = flags;
            channels[id].push_back(c);
        }
    }
};

using LoginFake = testkit::ClientInitStub;

size_t Entries(const std::string& call)
{
    size_t n = 0;
    for (size_t at = call.find("\"devId\""); at != std::string::npos; at = call.find("\"devId\"", at + 1))
        ++n;
    return n;
}

struct EmapFixture : ::testing::Test {
    Org org;
    LoginFake login;
    EmapComponents parts;
    PlaybackFake& playback = parts.playback;
    QEmapCtrl map;
    void SetUp() override { ASSERT_EQ(parts.Init(map, &login, &org), -3); }
};

TEST_F(EmapFixture, AlarmHostInputsGoInCallsOfTwelve)
{
    org.AddHost("h12", 601, 12, 1, 0);
    org.AddHost("h13", 601, 13, 1, 0);
    org.AddHost("h0", 601, 0, 1, 0);
    org.AddHost("nvr", 6, 3, 2, 0x8);
    org.AddHost("off", 601, 2, 2, 0xE);
    org.AddHost("p8", 601, 1, 8, 0x8);

    EXPECT_EQ(map.ChangeDevStatus(1, QStringLiteral("h12")), 0);
    ASSERT_EQ(map.SentScripts().size(), 1u);
    EXPECT_EQ(Entries(map.SentScripts()[0]), 12u);
    EXPECT_EQ(map.ChangeDevStatus(1, QStringLiteral("h13")), 0);
    ASSERT_EQ(map.SentScripts().size(), 3u);
    EXPECT_EQ(Entries(map.SentScripts()[1]), 12u);
    EXPECT_EQ(Entries(map.SentScripts()[2]), 1u);
    EXPECT_EQ(map.ChangeDevStatus(1, QStringLiteral("h0")), 0);
    EXPECT_EQ(map.SentScripts().size(), 3u);

    map.ChangeDevStatus(1, QStringLiteral("nvr"));
    ASSERT_EQ(map.SentScripts().size(), 4u);
    EXPECT_EQ(map.SentScripts()[3].rfind("NVRstateChange('", 0), 0u);
    EXPECT_NE(map.SentScripts()[3].find("\"state\" : 2"), std::string::npos);
    map.ChangeDevStatus(1, QStringLiteral("off"));
    EXPECT_NE(map.SentScripts()[4].find("\"state\" : 1"), std::string::npos);
    map.ChangeDevStatus(1, QStringLiteral("p8"));
    EXPECT_NE(map.SentScripts()[5].find("\"state\" : 32"), std::string::npos);
    EXPECT_EQ(map.ChangeDevStatus(1, QStringLiteral("unknown")), -1);

    // A channel list ends with -1 when its last batch is empty: 12 inputs, or none.
    const size_t before = map.SentScripts().size();
    EXPECT_EQ(map.SendAlarmhostChannelStatus("h12", 1), -1);
    EXPECT_EQ(map.SendAlarmhostChannelStatus("h13", 1), 0);
    EXPECT_EQ(map.SendAlarmhostChannelStatus("h0", 1), -1);
    EXPECT_EQ(map.SentScripts().size(), before + 3);
}

TEST_F(EmapFixture, RightsChangeAndInitComplete)
{
    map.OnGrantChangeNotify();
    ASSERT_EQ(map.SentScripts().size(), 1u);
    EXPECT_EQ(map.SentScripts()[0], "devRightChange('')");
    EXPECT_FALSE(map.IsPageReady());
    EXPECT_EQ(map.MainCall(QStringLiteral("initComplete"), QString()), -1);
    EXPECT_TRUE(map.IsPageReady());
    // Unknown commands and bad texts do nothing.
    for (const char* cmd : {"noSuchCommand", "getDeviceState", "OperatingRecordLock", "changeAHostState"})
        for (const char* arg : {"", "not json", "{\"array\":5}", "[]", "{\"array\":[{\"devId\":[1]}]}"})
            EXPECT_EQ(map.MainCall(QString::fromLatin1(cmd), QString::fromLatin1(arg)), -1);
    QTest::qWait(50);
    EXPECT_EQ(map.SentScripts().size(), 1u);
}

TEST_F(EmapFixture, GetDeviceStateIsAnsweredAfterTheCommand)
{
    org.AddHost("h2", 601, 2, 1, 0x4);
    map.MainCall(QStringLiteral("getDeviceState"), QStringLiteral("{\"array\":[{\"devId\":\"h2\",\"type\":1}]}"));
    EXPECT_TRUE(map.SentScripts().empty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !map.SentScripts().empty(); }, 10000));
    EXPECT_EQ(Entries(map.SentScripts()[0]), 2u);
    EXPECT_NE(map.SentScripts()[0].find("\"state\" : 4"), std::string::npos);
}

TEST_F(EmapFixture, HostileDeviceNameArrivesAsText)
{
    MiniHttpServer server;
    server.Set(QStringLiteral("/emap"), R"(<html><body><script>
var got = [];
function devStateChange(s) { got.push(JSON.parse(s).array[0].devId); }
webMap.call('initComplete', '');
</script></body></html>)");
    std::strcpy(login.info.szUserName, "operator");
    map.resize(400, 300);
    map.show();
    map.OnConfigInfo(0, QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return map.MapControl()->IsLoaded(); }, 30000));
    ASSERT_FALSE(server.requests.isEmpty());
    EXPECT_TRUE(server.requests[0].startsWith(QStringLiteral("/emap?loginName=operator&loginPass=")));
    EXPECT_TRUE(map.IsPageReady());

    const std::string hostile = "');window.pwned=1;('";
    const std::string names[] = {hostile, "a\\'b</script><script>window.pwned=2</script>", "l\xe2\x80\xa8x\ny"};
    org.AddHost("plain", 1, 0, 1, 0);
    for (const std::string& n : names) {
        org.devices[n] = org.devices["plain"];
        org.status[n] = 1;
        ASSERT_EQ(map.ChangeDevStatus(1, QString::fromStdString(n)), 0);
    }
    QWebFrame* frame = map.MapControl()->View()->page()->mainFrame();
    EXPECT_EQ(frame->evaluateJavaScript(QStringLiteral("typeof window.pwned")).toString(), QStringLiteral("undefined"));
    const QStringList got = frame->evaluateJavaScript(QStringLiteral("got")).toStringList();
    ASSERT_EQ(got.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(got[i].toStdString(), names[i]);
    // The page was loaded with the login form: logout names the user and the digest.
    EXPECT_EQ(map.Logout(), 0);
    EXPECT_EQ(map.SentScripts().back(),
              "logOut('{\"loginName\":\"operator\",\"loginPass\":\"" +
                  std::string(QCryptographicHash::hash("operator:gmhfd:", QCryptographicHash::Md5).toHex()) + "\"}')");
}

TEST_F(EmapFixture, PageLoadsAfterConfigurationAndFirstResizeInEitherOrder)
{
    MiniHttpServer server;
    server.Set(QStringLiteral("/emap"), "<html><body>plan</body></html>");
    std::strcpy(login.info.szUserName, "operator");
    std::strcpy(login.info.szPlatformVersion, "Tolva_V3.12.0.R.1");
    map.OnConfigInfo(0, QStringLiteral("127.0.0.1"), server.serverPort());
    QTest::qWait(300);
    EXPECT_TRUE(server.requests.isEmpty());
    map.resize(500, 300);
    map.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1; }, 30000));
    // The older server gets the user-id form.
    EXPECT_TRUE(server.requests[0].startsWith(QStringLiteral("/emap/gis/index.jsp?userId=")));
    map.resize(600, 350);
    map.OnConfigInfo(1, QStringLiteral("10.9.9.9"), 1);
    QTest::qWait(300);
    EXPECT_EQ(server.requests.size(), 1);
    EXPECT_EQ(map.MapControl()->size(), QSize(600, 350));
    // Re-login reloads the stored address.
    std::strcpy(login.info.szPlatformVersion, "Tolva_V3.11.4.R.1");
    EXPECT_EQ(map.OnLoginComplete(), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 2; }, 30000));
    EXPECT_TRUE(server.requests[1].startsWith(QStringLiteral("/emap?loginName=operator&loginPass=")));
}

TEST(EmapOrder, ResizeBeforeConfiguration)
{
    Org org;
    LoginFake login;
    MiniHttpServer server;
    server.Set(QStringLiteral("/emap"), "<html><body>plan</body></html>");
    EmapComponents parts;
    QEmapCtrl map;
    parts.Init(map, &login, &org);
    map.resize(500, 300);
    map.show();
    QTest::qWait(200);
    map.OnConfigInfo(0, QStringLiteral("127.0.0.1"), server.serverPort());
    ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests.size() == 1; }, 30000));
}

TEST_F(EmapFixture, OnlyAlwaysFlashAlarmsReachThePage)
{
    auto alarm = [](bool flash) {
        AlarmLinkInfoPtr a(new AlarmLinkInfo, [](AlarmLinkInfo* p) { p->release(); });
        a->m_strSourceId = "c1";
        a->m_strSourceName = "Gate";
        a->m_nAlarmType = 305;
        a->m_nAlarmStatus = 1;
        a->m_nAlarmLevel = 3;
        a->m_bAlarmAlwaysFlash = flash;
        a->m_mapLinkVideo["v1"];
        a->m_mapLinkVideo["v2"];
        a->m_mapLinkAction["o1"];
        return a;
    };
    EXPECT_EQ(map.OnEmapAlarmNotify(alarm(false)), -1);
    EXPECT_TRUE(map.SentScripts().empty());
    EXPECT_EQ(map.OnEmapAlarmNotify(alarm(true)), 0);
    ASSERT_EQ(map.SentScripts().size(), 1u);
    const std::string& s = map.SentScripts()[0];
    EXPECT_EQ(s.rfind("alarmMessage('", 0), 0u);
    for (const char* part : {"\"alarmId\" : \"c1\"", "\"alarmLevel\" : 3", "\"alarmName\" : \"Gate\"",
                             "\"alarmType\" : 305", "\"linkAlarmOuts\" : \"o1,\"", "\"linkCameras\" : \"v1,v2,\""})
        EXPECT_NE(s.find(part), std::string::npos) << part << "\n" << s;
}

// Without its TV-matrix window the map has no TV-wall control to hand the setting to.
TEST_F(EmapFixture, MulticastSettingWithoutTheTvMatrixWindowIsRefused)
{
    EXPECT_EQ(map.TVMatrixWnd(), nullptr);
    EXPECT_EQ(map.ChangeConfigInfo(true), -1);
    EXPECT_EQ(map.ChangeConfigInfo(false), -1);
}

TEST_F(EmapFixture, LogoutOnlyAfterTheLoginForm)
{
    EXPECT_EQ(map.Logout(), -1);
    EXPECT_TRUE(map.SentScripts().empty());
}

TEST(EmapOrder, UnreachableMapServerLeavesThePageUnready)
{
    Org org;
    LoginFake login;
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    EmapComponents parts;
    QEmapCtrl map;
    parts.Init(map, &login, &org);
    map.resize(300, 200);
    map.show();
    map.OnConfigInfo(0, QStringLiteral("127.0.0.1"), port);
    QTest::qWait(1500);
    EXPECT_FALSE(map.IsPageReady());
    EXPECT_EQ(map.MainCall(QStringLiteral("getDeviceState"), QStringLiteral("{\"array\":[{\"devId\":\"x\"}]}")), -1);
}

ADSReportAlarmInfoPtr Report(const char* source, int type, const char* gps)
{
    auto* m = new Pavo::ADSReportAlarmMsg();
    std::strcpy(m->szSourceId, source);
    std::strcpy(m->szDeviceName, source);
    m->nAlarmType = type;
    m->nStatus = 1;
    std::strcpy(m->szMessage, gps);
    return ADSReportAlarmInfoPtr(m, [](Pavo::ADSReportAlarmMsg* p) { p->release(); });
}

TEST_F(EmapFixture, AlarmServerAndGpsReports)
{
    org.AddHost("van", 5, 0, 1, 0);
    const char* full = "longitude(116.5)latidude(39.9)speed(60)angle(90)height(12)";
    // Nothing before the page is ready.
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 8, full)), -1);
    map.MainCall(QStringLiteral("initComplete"), QString());
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 8, "longitude(1)latidude(2)speed(3)angle(4)")), 0);
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 42, full)), 0);
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 58, full)), 0);
    EXPECT_TRUE(map.SentScripts().empty());
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 8, full)), 0);
    ASSERT_EQ(map.SentScripts().size(), 1u);
    EXPECT_EQ(map.SentScripts()[0].rfind("realGpsInfo('", 0), 0u);
    EXPECT_NE(map.SentScripts()[0].find("\"mapX\" : 116.5"), std::string::npos);
    EXPECT_EQ(map.OnADSReportAlarmNotify(Report("van", 41, "")), 0);
    ASSERT_EQ(map.SentScripts().size(), 2u);
    EXPECT_EQ(map.SentScripts()[1].rfind("alarmMessage('", 0), 0u);
    // An alarm-host command for a door controller sends an alarm entry with state 2.
    org.AddHost("door", 701, 0, 1, 0);
    map.MainCall(QStringLiteral("changeAHostState"),
                 QStringLiteral("{\"array\":[{\"devId\":\"door\",\"type\":1,\"cmdType\":2}]}"));
    ASSERT_EQ(map.SentScripts().size(), 3u);
    EXPECT_NE(map.SentScripts()[2].find("\"alarmState\" : 2"), std::string::npos);
}

struct NamedOrg : Org {
    int GetChnlAndDevName(const char* id, std::string* channel, std::string* device) override
    {
        if (std::string(id) == "unknown")
            return -1;
        *channel = "Entrance camera 1";
        *device = "North gate encoder";
        return 0;
    }
};

TEST(EmapLock, NamesAreCutForDisplay)
{
    const struct {
        const char* device;
        const char* channel;
        const char* head;
    } cases[] = {
        {"North gate enc", "Entrance 1", "Device Name:North gate enc\nChannel Name:Entrance 1 "},
        {"North gate enco", "Entrance cam", "Device Name:North gate enco...\nChannel Name:Entrance cam... "},
        {"North gate encoder", "", "Device Name:North gate enco...\nChannel Name: "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QEmapCtrl::LockHead(QString::fromUtf8(c.device), QString::fromUtf8(c.channel)).toStdString(), c.head);
    EXPECT_EQ(QEmapCtrl::LockResult(1, 0), QStringLiteral("Success to Lock Record"));
    EXPECT_EQ(QEmapCtrl::LockResult(2, 5), QStringLiteral("Failed to UnLock Record"));
    EXPECT_EQ(QEmapCtrl::LockResult(3, 0), QStringLiteral("Success to ForceUnLock Record"));
    EXPECT_EQ(QEmapCtrl::LockResult(9, 0), QString());
}

TEST(EmapLock, LevelOneLocksLevelTwoIsRefused)
{
    NamedOrg org;
    LoginFake login;
    EmapComponents parts;
    PlaybackFake& playback = parts.playback;
    QEmapCtrl map;
    parts.Init(map, &login, &org);
    ASSERT_NE(playback.listener, nullptr);
    const QString cmd =
        QStringLiteral("{\"array\":[{\"beginTime\":\"2026-12-29 08:00:00\",\"endTime\":\"2026-12-29 09:00:00\","
                       "\"nRecSrcType\":2,\"nOperatingType\":1,\"szReason\":\"audit\",\"chanlList\":\"%1\"}]}");
    login.info.nLevel = 2;
    map.MainCall(QStringLiteral("OperatingRecordLock"), cmd.arg(QStringLiteral("c1,c2")));
    EXPECT_TRUE(playback.locks.empty());
    EXPECT_EQ(map.LastNotice(), QStringLiteral("The lower level user can not operator to lock record!"));

    login.info.nLevel = 1;
    login.info.nUserId = 17;
    map.MainCall(QStringLiteral("OperatingRecordLock"), cmd.arg(QStringLiteral("c1,c2")));
    ASSERT_EQ(playback.locks.size(), 2u);
    EXPECT_EQ(playback.locks[1].files.at(0).strChannelId, "c2");
    EXPECT_EQ(playback.locks[0].files.at(0).strBeginTime, "2026-12-29 08:00:00");
    EXPECT_EQ(playback.locks[0].nRecordSource, 2);
    EXPECT_EQ(playback.locks[0].nUserId, 17);
    EXPECT_STREQ(playback.locks[0].szReason, "audit");
    // Eleven channels in one entry: nothing is sent.
    map.MainCall(QStringLiteral("OperatingRecordLock"), cmd.arg(QStringLiteral("1,2,3,4,5,6,7,8,9,10,11")));
    EXPECT_EQ(playback.locks.size(), 2u);

    // Answers: another listener's and an unknown sequence are ignored.
    EXPECT_EQ(map.OnGeneralJsonTransNotify(0, 41, nullptr), -1);
    EXPECT_EQ(map.OnGeneralJsonTransNotify(0, 99, playback.listener), -1);
    EXPECT_EQ(map.OnGeneralJsonTransNotify(0, 41, playback.listener), 0);
    EXPECT_EQ(map.LastNotice(),
              QStringLiteral("Device Name:North gate enco...\nChannel Name:Entrance cam... Success to Lock Record"));
    EXPECT_EQ(map.OnGeneralJsonTransNotify(0, 41, playback.listener), -1);
    map.UnInitModule();
    EXPECT_EQ(map.OnGeneralJsonTransNotify(1, 42, playback.listener), -1);
}

} // namespace

namespace {

// The page's commands reach their slots through the map's signals, each with its table.
TEST_F(EmapFixture, EveryPageCommandEmitsItsSignalWithItsTable)
{
    std::vector<std::string> seen;
    auto note = [&seen](const char* name) {
        return [&seen, name](auto*, int n) { seen.push_back(name + std::string(" ") + std::to_string(n)); };
    };
    auto plain = [&seen](const char* name) { return [&seen, name] { seen.push_back(name); }; };
    QObject scope;
    QObject::connect(&map, &QEmapCtrl::SgnInitComplete, &scope, plain("SgnInitComplete"));
    QObject::connect(&map, &QEmapCtrl::sgnTVWallListNotify, &scope, plain("sgnTVWallListNotify"));
    QObject::connect(&map, &QEmapCtrl::SgnOpenVideo, &scope, note("SgnOpenVideo"));
    QObject::connect(&map, &QEmapCtrl::SgnCloseAllVideo, &scope, plain("SgnCloseAllVideo"));
    QObject::connect(&map, &QEmapCtrl::SgnOpenRecord, &scope, note("SgnOpenRecord"));
    QObject::connect(&map, &QEmapCtrl::SgnCloseAllRecord, &scope, plain("SgnCloseAllRecord"));
    QObject::connect(&map, &QEmapCtrl::SgnCloseAllPicture, &scope, plain("SgnCloseAllPicture"));
    QObject::connect(&map, &QEmapCtrl::SgnToScreen, &scope, plain("SgnToScreen"));
    QObject::connect(&map, &QEmapCtrl::SgnRunPreTask, &scope, note("SgnRunPreTask"));
    QObject::connect(&map, &QEmapCtrl::SgnCloseVideo, &scope, note("SgnCloseVideo"));
    QObject::connect(&map, &QEmapCtrl::SgnOperatorDoorCtrl, &scope, note("SgnOperatorDoorCtrl"));
    QObject::connect(&map, &QEmapCtrl::SgnOperatorAlarmHost, &scope, note("SgnOperatorAlarmHost"));
    QObject::connect(&map, &QEmapCtrl::sgnOpenLinkVideo, &scope, note("sgnOpenLinkVideo"));
    QObject::connect(&map, &QEmapCtrl::sgnOperatingLockRecord, &scope, note("sgnOperatingLockRecord"));
    const struct {
        const char* command;
        const char* arg;
        const char* signal;
    } cases[] = {
        {"initComplete", "", "SgnInitComplete"},
        {"openVedio", "{\"array\":[{\"channelId\":\"x\"},{\"channelId\":\"y\"}]}", "SgnOpenVideo 2"},
        {"openVedio", "{}", "SgnOpenVideo 0"},
        {"closeAllVedio", "", "SgnCloseAllVideo"},
        {"openRecord", "{\"array\":[{\"channelId\":\"x\"}]}", "SgnOpenRecord 1"},
        {"closeAllRecord", "", "SgnCloseAllRecord"},
        {"closeAllPicture", "", "SgnCloseAllPicture"},
        {"toScreen", "", "SgnToScreen"},
        {"runPreTask", "{\"array\":[{\"channelId\":\"x\",\"prePoint\":3}]}", "SgnRunPreTask 1"},
        {"closeVedio", "{\"array\":[{\"channelId\":\"x\"}]}", "SgnCloseVideo 1"},
        {"changeDoorState", "{\"array\":[{\"devId\":\"d\",\"cmdType\":1}]}", "SgnOperatorDoorCtrl 1"},
        {"changeAHostState", "{\"array\":[]}", "SgnOperatorAlarmHost 0"},
        {"OnOpenLinkVideo", "{\"array\":[{\"channelId\":\"x\"}]}", "sgnOpenLinkVideo 1"},
        {"OperatingRecordLock", "{\"array\":[{\"chanlList\":\"a,b\"},{\"chanlList\":\"c\"}]}",
         "sgnOperatingLockRecord 1"},
    };
    for (const auto& c : cases) {
        seen.clear();
        EXPECT_EQ(map.MainCall(QString::fromLatin1(c.command), QString::fromLatin1(c.arg)), -1) << c.command;
        EXPECT_NE(std::find(seen.begin(), seen.end(), c.signal), seen.end()) << c.command;
    }
    // The ready page asks for the TV walls next.
    seen.clear();
    map.MainCall(QStringLiteral("initComplete"), QString());
    // (the map's own slot runs first and emits the TV-wall request inside it)
    EXPECT_EQ(seen, (std::vector<std::string>{"sgnTVWallListNotify", "SgnInitComplete"}));
    // Not JSON: nothing is emitted.
    seen.clear();
    map.MainCall(QStringLiteral("openVedio"), QStringLiteral("not json"));
    EXPECT_TRUE(seen.empty());
}

TEST_F(EmapFixture, DoorAndAlarmHostCommandsAndPresets)
{
    org.AddHost("door", 701, 1, 1, 0);
    org.AddHost("host", 601, 1, 1, 0);
    QSignalSpy doors(&map, &QEmapCtrl::sgnDoorOperate);
    QSignalSpy hosts(&map, &QEmapCtrl::sgnAlarmHostOperate);
    map.MainCall(QStringLiteral("changeDoorState"),
                 QStringLiteral("{\"array\":[{\"devId\":\"door\",\"cmdType\":2,\"start\":-5,\"end\":7}]}"));
    ASSERT_EQ(doors.size(), 1);
    EXPECT_EQ(doors[0][0].toString(), QStringLiteral("door"));
    EXPECT_EQ(doors[0][1].toInt(), 2);
    EXPECT_EQ(doors[0][2].toLongLong(), -5);
    // A door controller is no alarm host: the page gets an alarm entry of state 2 instead.
    map.MainCall(QStringLiteral("changeAHostState"),
                 QStringLiteral("{\"array\":[{\"devId\":\"host\",\"type\":1,\"cmdType\":3},{\"devId\":\"door\"},"
                                "{\"devId\":\"nobody\"}]}"));
    ASSERT_EQ(hosts.size(), 1);
    EXPECT_EQ(hosts[0][2].toInt(), 3);
    ASSERT_EQ(map.SentScripts().size(), 1u);
    EXPECT_EQ(map.SentScripts()[0].rfind("alarmMessage('", 0), 0u);
    EXPECT_NE(map.SentScripts()[0].find("\"alarmId\" : \"door\""), std::string::npos);
    EXPECT_NE(map.SentScripts()[0].find("\"alarmState\" : 2"), std::string::npos);

    map.MainCall(
        QStringLiteral("runPreTask"),
        QStringLiteral("{\"array\":[{\"channelId\":\"c\",\"prePoint\":3},{\"channelId\":\"c\",\"prePoint\":5}]}"));
    ASSERT_EQ(map.PresetTasks().count("c"), 1u);
    EXPECT_EQ(map.PresetTasks().at("c").prePoint, 5);

    // A located alarm goes to the page unless its id holds an at sign.
    EmapAlarmEntry located;
    located.alarmId = "a@b";
    EXPECT_EQ(map.SendLocateAlarmDevInfo(located), 0);
    EXPECT_EQ(map.SentScripts().size(), 1u);
    located.alarmId = "ab";
    EXPECT_EQ(map.SendLocateAlarmDevInfo(located), 0);
    EXPECT_EQ(map.SentScripts().size(), 2u);
}

TEST_F(EmapFixture, DeviceChangesReachThePageThroughTheBridge)
{
    org.AddHost("door", 701, 1, 1, 0);
    auto* bridge = map.findChild<QDeviceInfoListener*>();
    ASSERT_TRUE(bridge);
    bridge->OnDeviceChange(3, "001", "door", "Gate", "door$7$0$0");
    bridge->OnDeviceChange(1, "001", "cam", "Cam", "");
    ASSERT_TRUE(QTest::qWaitFor([&] { return map.SentScripts().size() == 2; }, 5000));
    EXPECT_NE(map.SentScripts()[0].find("\"devType\" : 701"), std::string::npos);
    EXPECT_NE(map.SentScripts()[0].find("\"method\" : 3"), std::string::npos);
    EXPECT_NE(map.SentScripts()[1].find("\"devType\" : 1"), std::string::npos);
    EXPECT_NE(map.SentScripts()[1].find("\"devId\" : \"cam\""), std::string::npos);
}

// A second Init keeps the module's one device and playback bridge, each
// registered once; the module going lets go of both.
TEST(EmapListeners, ASecondInitKeepsOneBridgeOfEachKindRegisteredOnce)
{
    Org org;
    LoginFake login;
    EmapComponents parts;
    PlaybackFake& playback = parts.playback;
    {
        QEmapCtrl map;
        for (int i = 0; i < 2; ++i)
            ASSERT_EQ(-3, parts.Init(map, &login, &org));
        EXPECT_EQ(1, map.findChildren<QDeviceInfoListener*>().size());
        EXPECT_EQ(1, map.findChildren<QPlayBackListener*>().size());
        EXPECT_EQ(1u, org.listeners.size());
        EXPECT_EQ(1, playback.registered);
    }
    EXPECT_TRUE(org.listeners.empty());
    EXPECT_EQ(0, playback.registered);
}

} // namespace

namespace {

// The components the TV-wall window needs; the last two are only passed on.
struct TvWallParts : EmapComponents {
    TVMatrixTask tvWall;
    RealStream live;
    Render render;
    char passed[2][16] = {};
    void GiveTo(QEmapCtrl& map)
    {
        map.SetTvWallTask(&tvWall);
        map.SetTvWallComponents(&live, &render, reinterpret_cast<IOprLogHandleComponent*>(&passed[0]),
                                reinterpret_cast<ITreeDataMgrComponent*>(&passed[1]));
    }
};

bool InstantPlaybackOf(ITvMatrixWindow* wnd)
{
    auto* w = dynamic_cast<QWidget*>(wnd);
    auto* grid = w ? w->findChild<QRealMonitorWnd*>() : nullptr;
    return grid && grid->InstantPlaybackEnabled();
}

} // namespace

TEST(EmapTvWall, InitMakesTheHiddenWindowThatTakesTheStoredMulticast)
{
    Org org;
    LoginFake login;
    TvWallParts parts;
    QEmapCtrl map;
    // Told before the window exists: kept, and refused for now.
    EXPECT_EQ(map.ChangeConfigInfo(true), -1);
    parts.GiveTo(map);
    EXPECT_EQ(parts.Init(map, &login, &org), -3);
    ITvMatrixWindow* wnd = map.TVMatrixWnd();
    ASSERT_NE(wnd, nullptr);
    EXPECT_FALSE(wnd->IsShown());
    EXPECT_TRUE(InstantPlaybackOf(wnd));
    EXPECT_EQ(map.ChangeConfigInfo(false), 0);
    EXPECT_FALSE(InstantPlaybackOf(wnd));
    // A second Init keeps the one window.
    parts.Init(map, &login, &org);
    EXPECT_EQ(map.TVMatrixWnd(), wnd);
    map.UnInitModule();
}

// The TV-wall window leaves with the map and comes back with it; Escape closes it.
TEST(EmapTvWall, TheWindowLeavesWithTheMapAndEscapeClosesIt)
{
    Org org;
    LoginFake login;
    TvWallParts parts;
    QEmapCtrl map;
    parts.GiveTo(map);
    parts.Init(map, &login, &org);
    map.show();
    ITvMatrixWindow* wnd = map.TVMatrixWnd();
    ASSERT_NE(wnd, nullptr);
    wnd->ShowOnTop();
    ASSERT_TRUE(wnd->IsShown());
    // The operator opens another module: the map is hidden, and the window with it.
    map.hide();
    EXPECT_FALSE(wnd->IsShown());
    map.show();
    EXPECT_TRUE(wnd->IsShown());
    // A window the operator closed stays closed when the map comes back.
    auto* w = dynamic_cast<QWidget*>(wnd);
    ASSERT_NE(w, nullptr);
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(wnd->IsShown());
    map.hide();
    map.show();
    EXPECT_FALSE(wnd->IsShown());
    map.UnInitModule();
}

// Init takes the entity and every component it is given: one missing gets -1
// and nothing is registered, no bridge and no TV-wall window made.
TEST(EmapInit, AMissingComponentIsRefusedAndNothingIsRegistered)
{
    for (int missing = 0; missing < 6; ++missing) {
        Org org;
        LoginFake login;
        TvWallParts parts;
        QEmapCtrl map;
        parts.GiveTo(map);
        void* given[6] = {&parts.entity, &login, &org, &parts.ptz, &parts.playback, &parts.alarm};
        given[missing] = nullptr;
        EXPECT_EQ(-1,
                  map.Init(static_cast<Pavo::IPavoEntity*>(given[0]), static_cast<IClientInitComponent*>(given[1]),
                           static_cast<IDeviceInfoComponent*>(given[2]), static_cast<IPtzComponent*>(given[3]),
                           static_cast<IPlaybackComponent*>(given[4]), static_cast<IAlarmAnalyseComponent*>(given[5])))
            << missing;
        EXPECT_TRUE(org.listeners.empty()) << missing;
        EXPECT_EQ(0, parts.playback.registered) << missing;
        EXPECT_TRUE(parts.alarm.listeners.empty()) << missing;
        EXPECT_TRUE(map.findChildren<QDeviceInfoListener*>().isEmpty()) << missing;
        EXPECT_EQ(nullptr, map.TVMatrixWnd()) << missing;
    }
}

// The uninitialise of a logout lets go of the login and the other session
// components, and keeps the TV-wall task and the tree transfer: the page is no
// longer loaded, a TV-wall list change still reaches the page.
TEST(EmapInit, UninitialiseKeepsTheTvWallTaskAndLetsGoOfTheLogin)
{
    struct OneWall : tvwalltest::TVMatrixTaskFake {
        int GetValidTVWallList(std::vector<std::pair<int, std::string>>& walls) override
        {
            walls = {{7, "Hall"}};
            return 0;
        }
    } oneWall;
    Org org;
    LoginFake login;
    TvWallParts parts;
    QEmapCtrl map;
    parts.GiveTo(map);
    map.SetTvWallTask(&oneWall);
    ASSERT_EQ(-3, parts.Init(map, &login, &org));
    map.MainCall(QStringLiteral("initComplete"), QString());
    ASSERT_TRUE(map.IsPageReady());
    EXPECT_EQ(0, map.UnInitModule());
    EXPECT_EQ(-1, map.SetEmapUrl(QStringLiteral("127.0.0.1"), 1));
    const size_t sent = map.SentScripts().size();
    EXPECT_EQ(0, map.OnTaskNotify(602, 0));
    ASSERT_EQ(sent + 1, map.SentScripts().size());
    EXPECT_EQ(0u, map.SentScripts().back().rfind("tvMatrixNotify('", 0)) << map.SentScripts().back();
    EXPECT_NE(std::string::npos, map.SentScripts().back().find("Hall"));
}

TEST(EmapTvWall, WithoutEveryComponentThereIsNoWindow)
{
    Org org;
    LoginFake login;
    TvWallParts parts;
    QEmapCtrl map;
    map.SetTvWallTask(&parts.tvWall);
    EXPECT_EQ(parts.Init(map, &login, &org), -3);
    EXPECT_EQ(map.TVMatrixWnd(), nullptr);
    EXPECT_EQ(map.ChangeConfigInfo(true), -1);
}

TEST_F(EmapFixture, TvWallTaskAndWallChangesAskForTheListAgain)
{
    QSignalSpy asked(&map, &QEmapCtrl::sgnTVWallListNotify);
    const struct {
        int op;
        int emitted;
    } rows[] = {{601, 0}, {603, 0}, {602, 1}};
    for (const auto& row : rows) {
        asked.clear();
        EXPECT_EQ(map.OnTaskNotify(row.op, 0), 0);
        EXPECT_EQ(asked.count(), row.emitted) << row.op;
    }
    asked.clear();
    EXPECT_EQ(map.OnNotifyTVWallInfo(1, 7u), 0);
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(EmapFixture, NodeOfAnotherKindGoesWithItsKind)
{
    org.AddHost("d3", 1, 0, 1, 0);
    EXPECT_EQ(map.ChangeDevStatus(3, QStringLiteral("d3")), 0);
    EXPECT_EQ(map.ChangeDevStatus(4, QStringLiteral("nobody")), 0);
    // A page entry without a device id gets nothing.
    EXPECT_EQ(map.ChangeDevStatus(0, QString()), -1);
    ASSERT_EQ(map.SentScripts().size(), 2u);
    EXPECT_EQ(map.SentScripts()[0], "devStateChange('{   \"array\" : [      {         \"devId\" : \"d3\",         "
                                    "\"state\" : 1,         \"type\" : 3      }   ]}')");
    EXPECT_EQ(map.SentScripts()[1], "devStateChange('{   \"array\" : [      {         \"devId\" : \"nobody\",         "
                                    "\"state\" : 0,         \"type\" : 4      }   ]}')");
}

void TolvaRegisterEmapModule();

// The hub's creator hands the map the user-id page path.
TEST(EmapHubModule, TheCreatorGivesTheMapItsUrlPath)
{
    TolvaRegisterEmapModule();
    Wyn::HubModuleCreator create = Wyn::FindHubModule(Wyn::MOD_MAP);
    ASSERT_NE(create, nullptr);
    QWidget hub;
    auto* map = qobject_cast<QEmapCtrl*>(create(&hub, Wyn::HubComponents(), Wyn::ModuleArgs()));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->UrlPath(), QStringLiteral("/emap?userId="));
    delete map;
}
