// The map module with a device-information fake and a page served on loopback:
// channel state calls, commands, and payloads that arrive as plain text.
#include <gtest/gtest.h>

#include <QTest>
#include <QWebFrame>
#include <QWebView>

#include "../fakes/DeviceInfoFake.h"
#include "MiniHttpServer.h"
#include "components/Login/IClientInitComponent.h"
#include "platform/webmap/WebMapCtrl.h"
#include "ui/emap/QEmapCtrl.h"

#include <cstring>
#include <map>

using namespace Wyn;

namespace {

struct Org : DeviceInfoFake {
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

struct LoginFake : IClientInitComponent {
    ClientInfo info;
    int Attach(const HubComponents&) override { return 0; }
    void Detach() override {}
    int SetIDeviceInfoComponent(IDeviceInfoComponent*) override { return 0; }
    int SetAlarmAnalyse(IAlarmAnalyseComponent*) override { return 0; }
    int SetITreeDataMgrComponent(IHubComponent*) override { return 0; }
    int SetIPtzComponent(IHubComponent*) override { return 0; }
    int SetListener(IClientInitListener*) override { return 0; }
    int SetLoginOption(int) override { return 0; }
    int Login(const char*, int, const char*, const char*) override { return 0; }
    int GetClientInfo(ClientInfo* out) override
    {
        *out = info;
        return 0;
    }
};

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
    QEmapCtrl map;
    void SetUp() override { ASSERT_EQ(map.Init(nullptr, &login, &org, nullptr, nullptr, nullptr), -3); }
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
    EXPECT_EQ(map.ChangeDevStatus(1, QStringLiteral("h0")), -1);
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
}

} // namespace
