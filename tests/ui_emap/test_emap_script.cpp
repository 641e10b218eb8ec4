// Script texts to the map page, page commands, the page address and pop-up
// placement against texts and numbers written out by hand.
#include <gtest/gtest.h>

#include <climits>

#include <QRect>

#include "components/Login/IClientInitComponent.h"
#include "ui/emap/EmapAddress.h"
#include "ui/emap/EmapCommands.h"
#include "ui/emap/EmapScript.h"

#include <cstring>

using namespace Wyn;

namespace {

// Styled JSON with its line feeds removed: three spaces per level.
std::string One(const std::string& id, int state, int type)
{
    return "      {         \"devId\" : \"" + id + "\",         \"state\" : " + std::to_string(state) +
           ",         \"type\" : " + std::to_string(type) + "      }";
}

TEST(EmapScript, StateCallIsAStringLiteral)
{
    EXPECT_EQ(EmapScript::StateChange("devStateChange('", {{"1000001$1$0$0", 2, 2}}),
              "devStateChange('{   \"array\" : [" + One("1000001$1$0$0", 2, 2) + "   ]}')");
    EXPECT_EQ(EmapScript::StateChange("devStateChange('", {}), "");
    EXPECT_EQ(EmapScript::DevRightChange(), "devRightChange('')");
    EXPECT_EQ(EmapScript::DownKey(38), "downKeyHandle('38')");
}

TEST(EmapScript, TvWallList)
{
    EXPECT_EQ(EmapScript::TvMatrixNotify({}), "");
    EXPECT_EQ(EmapScript::TvMatrixNotify({{3, "Hall wall"}, {7, "Gate's wall"}}),
              "tvMatrixNotify('{   \"array\" : [      {         \"id\" : 3,         \"name\" : \"Hall wall\"      },"
              "      {         \"id\" : 7,         \"name\" : \"Gate\\'s wall\"      }   ]}')");
}

TEST(EmapScript, EscaperTable)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"plain", "plain"},
        {"it's", "it\\'s"},
        {"a\\b", "a\\\\b"},
        {"\"q\"", "\"q\""},
        {"l1\nl2\r", "l1\\nl2\\r"},
        {"</script>", "<\\/script>"},
        {"a<b", "a<b"},
        {"x\xe2\x80\xa8y\xe2\x80\xa9z", "x\\u2028y\\u2029z"},
        {"\xe2\x80\xa6", "\xe2\x80\xa6"},
        {"t\tb", "t\\x09b"},
        {"');window.pwned=1;('", "\\');window.pwned=1;(\\'"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmapScript::EscapeJsLiteral(c.in), c.out) << c.in;
}

TEST(EmapScript, JsonLineFeedStaysEscapedTwice)
{
    // The JSON writer turns the line feed into backslash-n; the literal keeps that backslash.
    const std::string s = EmapScript::StateChange("devStateChange('", {{"a\nb", 1, 1}});
    EXPECT_NE(s.find("\"a\\\\nb\""), std::string::npos) << s;
    EXPECT_EQ(s.find('\n'), std::string::npos);
}

TEST(EmapScript, BatchesOfTwelve)
{
    auto entries = [](int n) {
        std::vector<EmapStateEntry> v;
        for (int i = 0; i < n; ++i)
            v.push_back({"in" + std::to_string(i), 1, 2});
        return v;
    };
    auto count = [](const std::string& call) {
        size_t n = 0;
        for (size_t at = call.find("\"devId\""); at != std::string::npos; at = call.find("\"devId\"", at + 1))
            ++n;
        return n;
    };
    EXPECT_TRUE(EmapScript::BatchedStateChange("devStateChange('", entries(0)).empty());
    auto twelve = EmapScript::BatchedStateChange("devStateChange('", entries(12));
    ASSERT_EQ(twelve.size(), 1u);
    EXPECT_EQ(count(twelve[0]), 12u);
    auto thirteen = EmapScript::BatchedStateChange("devStateChange('", entries(13));
    ASSERT_EQ(thirteen.size(), 2u);
    EXPECT_EQ(count(thirteen[0]), 12u);
    EXPECT_EQ(thirteen[1], "devStateChange('{   \"array\" : [" + One("in12", 1, 2) + "   ]}')");
}

TEST(EmapScript, ChannelStateTable)
{
    const struct {
        int type, status, flags, state;
    } cases[] = {
        {6, 2, 0x8, 2},   {6, 1, 0x8, 2},   {6, 1, 0, 1},      {6, 2, 0x2, 1},   {601, 2, 0xE, 1}, {601, 1, 0x2, 2},
        {601, 1, 0x6, 2}, {601, 1, 0x4, 4}, {601, 8, 0x8, 32}, {601, 1, 0x8, 8}, {601, 1, 0, 1},   {701, 2, 0x2, 1},
        {701, 1, 0x2, 2}, {701, 1, 0x4, 4}, {701, 1, 0x8, 1},  {5, 2, 0x8, 2},   {1, 1, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmapScript::MapChannelState(c.type, c.status, c.flags), c.state)
            << c.type << " " << c.status << " " << c.flags;
}

TEST(EmapScript, GpsText)
{
    EmapGpsEntry g;
    EXPECT_TRUE(EmapScript::ParseGps("longitude(116.5)latidude(39.9)speed(60)angle(90)height(12.5)", &g));
    EXPECT_DOUBLE_EQ(g.mapX, 116.5);
    EXPECT_DOUBLE_EQ(g.mapY, 39.9);
    EXPECT_DOUBLE_EQ(g.speed, 60);
    EXPECT_DOUBLE_EQ(g.angle, 90);
    EXPECT_DOUBLE_EQ(g.height, 12.5);
    EXPECT_FALSE(EmapScript::ParseGps("longitude(116.5)latidude(39.9)speed(60)angle(90)", &g));
    EXPECT_FALSE(EmapScript::ParseGps("longitude(116.5", &g));
    EXPECT_FALSE(EmapScript::ParseGps("longitude(123456789012345678901)latidude(1)speed(1)angle(1)height(1)", &g));
    g = EmapGpsEntry();
    g.devId = "gps1";
    g.title = "Van";
    const std::string s = EmapScript::GpsInfo(g);
    EXPECT_EQ(s.rfind("realGpsInfo('{   \"array\" : [      {         \"angle\" : 0.0,", 0), 0u) << s;
}

TEST(EmapScript, AlarmAndLogout)
{
    EmapAlarmEntry a;
    a.alarmId = "d1";
    a.alarmState = 2;
    a.linkCameras = {"c1", "c2"};
    EXPECT_EQ(EmapScript::AlarmMessage(a),
              "alarmMessage('{   \"array\" : [      {         \"alarmId\" : \"d1\",         \"alarmLevel\" : 0,"
              "         \"alarmName\" : \"\",         \"alarmState\" : 2,         \"alarmTime\" : \"\","
              "         \"alarmType\" : 0,         \"linkAlarmOuts\" : \"\",         \"linkCameras\" : \"c1,c2,\""
              "      }   ]}')");
    EXPECT_EQ(EmapScript::Logout("op'1", "0123456789abcdef0123456789abcdef"),
              "logOut('{\"loginName\":\"op\\'1\",\"loginPass\":\"0123456789abcdef0123456789abcdef\"}')");
    EXPECT_EQ(EmapScript::LogoutForLog("op"), "logOut('{\"loginName\":\"op\",\"loginPass\":\"***\"}')");
}

TEST(EmapScript, LongAlarmIsSentWhole)
{
    // Three hundred linked cameras make a script far beyond 2048 bytes: nothing is cut.
    EmapAlarmEntry a;
    a.alarmId = "d1";
    std::string cameras;
    for (int i = 0; i < 300; ++i) {
        a.linkCameras.push_back("1000007$1$0$" + std::to_string(i));
        cameras += a.linkCameras.back() + ",";
    }
    const std::string script = EmapScript::AlarmMessage(a);
    EXPECT_GT(script.size(), 4096u);
    EXPECT_NE(script.find("\"linkCameras\" : \"" + cameras + "\""), std::string::npos);
    EXPECT_EQ(script.substr(script.size() - 2), "')");
}

TEST(EmapCommands, ArrayBoundsAndBadInput)
{
    std::string big = "{\"array\":[";
    for (int i = 0; i < 1500; ++i)
        big += std::string(i ? "," : "") + "{\"devId\":\"d" + std::to_string(i) + "\",\"type\":1}";
    big += "]}";
    std::vector<EMapDevState> states;
    ASSERT_TRUE(EmapCommands::ReadDevStates(big, &states));
    EXPECT_EQ(states.size(), 1000u);
    EXPECT_EQ(states.back().devId, "d999");

    EXPECT_FALSE(EmapCommands::ReadDevStates("not json", &states));
    EXPECT_FALSE(EmapCommands::ReadDevStates("[1,2]", &states));
    EXPECT_FALSE(EmapCommands::ReadDevStates("", &states));
    ASSERT_TRUE(EmapCommands::ReadDevStates("{}", &states));
    EXPECT_TRUE(states.empty());
    ASSERT_TRUE(EmapCommands::ReadDevStates("{\"array\":{\"devId\":1}}", &states));
    EXPECT_TRUE(states.empty());
    ASSERT_TRUE(EmapCommands::ReadDevStates(
        "{\"array\":[{\"devId\":5,\"type\":\"1\"},7,{\"type\":2.9},{\"type\":1e30},{\"devId\":\"\xc3\xa4\"}]}",
        &states));
    ASSERT_EQ(states.size(), 5u);
    EXPECT_EQ(states[0].devId, "");
    EXPECT_EQ(states[0].type, 0);
    EXPECT_EQ(states[1].type, 0);
    EXPECT_EQ(states[2].type, 2);
    EXPECT_EQ(states[3].type, 0);
    EXPECT_EQ(states[4].devId, "\xc3\xa4");

    std::string deep(100000, '[');
    EXPECT_FALSE(EmapCommands::ReadDevStates("{\"array\":" + deep, &states));
}

TEST(EmapCommands, LockRecordChannelList)
{
    EMapOperatorLockRecord r;
    int count = -1;
    const std::string head = "{\"array\":[{\"beginTime\":\"2026-12-29 08:00:00\",\"endTime\":\"x\",\"nRecSrcType\":2,"
                             "\"nOperatingType\":1,\"szReason\":\"audit\",\"chanlList\":";
    ASSERT_TRUE(EmapCommands::ReadLockRecord(head + "\"a,b,\"},{\"chanlList\":\"z\"},{}]}", &r, &count));
    EXPECT_EQ(count, 1);
    EXPECT_EQ(r.channels, (std::vector<std::string>{"a", "b", ""}));
    EXPECT_EQ(r.beginTime, "2026-12-29 08:00:00");
    EXPECT_EQ(r.endTime, "x");
    EXPECT_EQ(r.nRecSrcType, 2);
    EXPECT_EQ(r.szReason, "audit");
    ASSERT_TRUE(EmapCommands::ReadLockRecord(head + "\"one\"}]}", &r, &count));
    EXPECT_EQ(r.channels, (std::vector<std::string>{"one"}));
    EXPECT_FALSE(EmapCommands::ReadLockRecord(head + "\"\"}]}", &r, &count));
    ASSERT_TRUE(EmapCommands::ReadLockRecord("{\"array\":[]}", &r, &count));
    EXPECT_EQ(count, 0);
}

TEST(EmapCommands, TimesAndWidening)
{
    EXPECT_EQ(EmapCommands::NormalTime("2026-12-29 08:05:09"), "2026-12-29 08:05:09");
    EXPECT_EQ(EmapCommands::NormalTime("2026-1-2 3:4:5xxxxx"), "2026-01-02 03:04:05");
    EXPECT_EQ(EmapCommands::NormalTime("2026-12-29 08:05"), "");
    std::vector<DoorCtrlMsg> doors;
    ASSERT_TRUE(
        EmapCommands::ReadDoorCtrl("{\"array\":[{\"devId\":\"d\",\"cmdType\":3,\"start\":-5,\"end\":7}]}", &doors));
    EXPECT_EQ(doors[0].start, -5);
    EXPECT_EQ(doors[0].end, 7);
    EMapBindTv bind;
    ASSERT_TRUE(EmapCommands::ReadBindTv(
        "{\"operateType\":1,\"array\":[{\"channelId\":\"c1\"},{\"channelId\":\"c2\"}]}", &bind));
    EXPECT_EQ(bind.operateType, 1);
    EXPECT_EQ(bind.channels, (std::vector<std::string>{"c1", "c2"}));
}

ClientInfo Client(const char* version, const char* user = "operator", const char* pass = "secret")
{
    ClientInfo c;
    std::strcpy(c.szPlatformVersion, version);
    std::strcpy(c.szUserName, user);
    std::strcpy(c.szPassword, pass);
    c.nUserId = 17;
    c.nLevel = 1;
    return c;
}

TEST(EmapAddress, VersionTable)
{
    const struct {
        const char* version;
        bool newServer;
    } cases[] = {
        {"Tolva_V3.11.4.R.20150101", true},
        {"Tolva_V3.12.4.R.1", true},
        {"Tolva_V3.12.0.R.1", false},
        {"Tolva_V4.0.0.R.1", false},
        {"Tolva_V4.0.5.R.1", false},
        {"Tolva_V3.10.9.R.1", false},
        {"", true},
        {"3.11.4", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmapAddress::IsNewServer(QString::fromLatin1(c.version)), c.newServer) << c.version;
}

TEST(EmapAddress, LoginFormWithDigestAndEncodedName)
{
    // md5("operator:gmhfd:secret") written out by the md5sum tool.
    EXPECT_EQ(EmapAddress::LoginDigest("operator", "secret"), "072e9d4ca62d2b0c84193620175ac824");
}

TEST(EmapAddress, PageAddresses)
{
    const EmapPageAddress a = EmapAddress::Build(Client("", "a&b c"), QStringLiteral("127.0.0.1"), 8080, 1234);
    const QString digest = QString::fromStdString(EmapAddress::LoginDigest("a&b c", "secret"));
    EXPECT_TRUE(a.loginForm);
    EXPECT_EQ(a.address, QStringLiteral("http://127.0.0.1:8080/emap?loginName=a%26b%20c&loginPass=") + digest +
                             QStringLiteral("&time=1234"));
    EXPECT_EQ(a.logText, QStringLiteral("http://127.0.0.1:8080/emap?loginName=a%26b%20c&loginPass=***&time=1234"));
    EXPECT_EQ(a.loginName, "a&b c");
    const EmapPageAddress b =
        EmapAddress::Build(Client("Tolva_V3.12.0.R.1"), QStringLiteral("10.1.1.1"), 9000, 1700000000123LL);
    EXPECT_FALSE(b.loginForm);
    EXPECT_EQ(b.address,
              QStringLiteral("http://10.1.1.1:9000/emap/gis/index.jsp?userId=17&userLevel=1&time=1700000000123"));
}

TEST(EmapAddress, PopupPlacement)
{
    const QRect area(0, 0, 1000, 700);
    const QRect popup(0, 0, 300, 300);
    EXPECT_EQ(EmapAddress::PopupPos(area, 1, popup), QPoint(0, 399));
    EXPECT_EQ(EmapAddress::PopupPos(area, 2, popup), QPoint(300, 399));
    EXPECT_EQ(EmapAddress::PopupPos(area, 3, popup), QPoint(600, 399));
    EXPECT_EQ(EmapAddress::PopupPos(area, 4, popup), QPoint(0, 99));
    // Later rounds start again at the bottom row, moved right, never below the area.
    EXPECT_EQ(EmapAddress::PopupPos(area, 7, popup), QPoint(10, 399));
    EXPECT_EQ(EmapAddress::PopupPos(area, 13, popup), QPoint(30, 399));
    // A pop-up larger than the area does not loop and keeps its top left in it.
    EXPECT_EQ(EmapAddress::PopupPos(QRect(0, 0, 100, 100), 5, popup), QPoint(0, 0));
}

// Every pop-up of a command lies wholly in the area, on any screen of a desktop.
TEST(EmapAddress, PopupsLieWhollyInTheArea)
{
    const struct {
        QRect area;
        QSize popup;
    } cases[] = {
        {QRect(0, 0, 1440, 860), QSize(333, 336)},   // the page's screen: pop-ups 9 and 10 wrap
        {QRect(0, 0, 1440, 900), QSize(333, 336)},   // a fifth of a pop-up left at the top
        {QRect(0, 30, 1920, 1050), QSize(302, 340)}, // a panel above the area
        {QRect(1920, 0, 1280, 1024), QSize(333, 336)}, // the second screen
        {QRect(-1280, 200, 1280, 800), QSize(333, 336)}, // left of the first, lower
        {QRect(0, 0, 800, 600), QSize(333, 336)},
    };
    for (const auto& c : cases) {
        for (int n = 1; n <= 30; ++n) {
            const QPoint at = EmapAddress::PopupPos(c.area, n, QRect(QPoint(0, 0), c.popup));
            EXPECT_TRUE(c.area.contains(QRect(at, c.popup))) << c.area.x() << "," << c.area.y() << " n=" << n
                                                              << " at " << at.x() << "," << at.y();
        }
    }
}

// The pop-ups of one command: side by side as PopupPos places them while the area holds them;
// more of them spread so that the later ones, shown over the earlier, leave half of each in
// sight, each wholly in the area.
TEST(EmapAddress, SpreadPopupsKeepHalfOfEachInSight)
{
    const struct {
        QRect area;
        QSize popup;
        int total;
    } cases[] = {
        {QRect(0, 0, 1440, 860), QSize(333, 336), 10}, // the page's screen and its live pop-ups
        {QRect(0, 0, 1440, 860), QSize(302, 340), 10}, // its playback pop-ups
        {QRect(0, 30, 1920, 1050), QSize(333, 336), 10},
        {QRect(-1280, 200, 1280, 800), QSize(333, 336), 10},
    };
    for (const auto& c : cases) {
        std::vector<QRect> shown;
        for (int n = 1; n <= c.total; ++n)
            shown.emplace_back(EmapAddress::SpreadPopupPos(c.area, n, c.total, QRect(QPoint(0, 0), c.popup)), c.popup);
        for (size_t i = 0; i < shown.size(); ++i) {
            const QRect& r = shown[i];
            EXPECT_TRUE(c.area.contains(r)) << c.area.width() << " n=" << i + 1;
            int clear = 0, all = 0;
            for (int y = r.top(); y <= r.bottom(); y += 4)
                for (int x = r.left(); x <= r.right(); x += 4) {
                    ++all;
                    bool covered = false;
                    for (size_t j = i + 1; j < shown.size() && !covered; ++j)
                        covered = shown[j].contains(x, y);
                    clear += !covered;
                }
            EXPECT_GE(2 * clear, all) << c.area.width() << "x" << c.area.height() << " n=" << i + 1 << " at "
                                      << r.x() << "," << r.y();
        }
    }
    // Eight fit side by side on the page's screen: the Part's places.
    for (int n = 1; n <= 8; ++n)
        EXPECT_EQ(EmapAddress::SpreadPopupPos(QRect(0, 0, 1440, 860), n, 8, QRect(0, 0, 333, 336)),
                  EmapAddress::PopupPos(QRect(0, 0, 1440, 860), n, QRect(0, 0, 333, 336)));
}

TEST(EmapAddress, FitInArea)
{
    const QRect area(100, 50, 1000, 700);
    const QSize size(333, 336);
    const struct {
        QPoint at, fit;
    } cases[] = {
        {{200, 100}, {200, 100}}, // already inside
        {{1000, 100}, {767, 100}}, // past the right edge
        {{200, 600}, {200, 414}},  // past the bottom
        {{-500, -109}, {100, 50}}, // above and left
        {{INT_MAX, INT_MIN}, {767, 50}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EmapAddress::FitInArea(area, c.at, size), c.fit) << c.at.x() << "," << c.at.y();
    // Larger than the area: the top left corner in it.
    EXPECT_EQ(EmapAddress::FitInArea(area, QPoint(900, 900), QSize(2000, 2000)), QPoint(100, 50));
}

} // namespace
