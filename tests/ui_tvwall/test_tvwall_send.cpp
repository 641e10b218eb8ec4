// One window of the work set sent to its wall: the 604 record that reaches
// the central-server module, with the task text for the window's decoder.
#include <gtest/gtest.h>

#include "components/Task/TVMatrixTask.h"
#include "components/Login/IClientInitComponent.h"
#include "tests/fakes/ClientInitStub.h"
#include "sdk/Src/IPavoTvWall.h"
#include "sdk/Src/PavoCmdIds.h"
#include "tests/fakes/DeviceInfoFake.h"
#include "tests/sdk_func/FuncTestSupport.h"

using namespace Wyn;

namespace {

using LoggedIn = testkit::ClientInitStub;

// The decoder DEC-9 is online; DEC-OFF is known and offline.
class Devices : public DeviceInfoFake {
public:
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        if (std::string(id) != "DEC-9" && std::string(id) != "DEC-OFF")
            return -1;
        out->strDeviceId = id;
        out->nType = 131073;
        return 0;
    }
    int GetDeviceStatus(const char* id, int* status) override
    {
        if (std::string(id) != "DEC-9" && std::string(id) != "DEC-OFF")
            return -1;
        *status = std::string(id) == "DEC-9" ? 1 : 2;
        return 0;
    }
};

const char* kLayout = R"(<?xml version="1.0" encoding="utf-8"?>
<tvwall id="4" name="Wall" code="W4" xmultiple="1" ymultiple="1" state="1">
	<screen id="3" type="0" name="Main" top="0" left="0" width="1920" height="1080" code="DEC-9" unit="0" seq="2" deviceType="0">
		<SubTv id="0" top="0" left="0" width="960" height="1080"/>
		<SubTv id="1" top="0" left="960" width="960" height="1080"/>
	</screen>
	<screen id="5" type="0" name="Dark" top="0" left="1920" width="1920" height="1080" code="DEC-OFF" seq="0" deviceType="0"/>
	<screen id="6" type="0" name="Bare" top="1080" left="0" width="1920" height="1080" code="" deviceType="0"/>
</tvwall>
)";

// The scheme document for DEC-9, written out from the document format.
const char* kSent =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<TVWallScheme>\n"
    "\t<Tasks>\n"
    "\t\t<Task id=\"0\" name=\"matrix\" screen=\"1\" tvWallCfgId=\"4\" desc=\"\" isOnlineSend=\"false\" "
    "isAlarmTime=\"0\" prefTime=\"0\" recordType=\"0\" taskType=\"0\">\n"
    "\t\t\t<Screen wndNo=\"0\" decodeId=\"DEC-9\" tvIdx=\"2\" splitNum=\"2\" visitorMode=\"1\" "
    "screenId=\"3\" screenMode=\"2\" isCombined=\"false\" name=\"Main\" left=\"0\" top=\"0\" "
    "width=\"1920\" height=\"1080\" screenAlarmWall=\"0\" screenSeq=\"0\">\n"
    "\t\t\t\t<SubTv id=\"0\" left=\"0\" top=\"0\" width=\"0\" height=\"0\" name=\"\" zorder=\"0\" "
    "isAlarm=\"0\" isHighLight=\"-1\" isOpenAudio=\"-1\" />\n"
    "\t\t\t\t<SubTv id=\"1\" left=\"960\" top=\"0\" width=\"960\" height=\"1080\" name=\"\" "
    "zorder=\"0\" isAlarm=\"0\" isHighLight=\"-1\" isOpenAudio=\"-1\">\n"
    "\t\t\t\t\t<Channel id=\"C\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\" deviceId=\"dC\" "
    "no=\"0\" devType=\"1\" alarmType=\"0\" manufacturerType=\"1\" trackID=\"701\" OsdText=\"\" "
    "enableOsd=\"false\" connType=\"-1\" patrolMode=\"0\" fishFitMode=\"0\" fishShowMode=\"0\" "
    "groupId=\"\" />\n"
    "\t\t\t\t\t<Channel id=\"A\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\" deviceId=\"dA\" "
    "no=\"0\" devType=\"1\" alarmType=\"0\" manufacturerType=\"1\" trackID=\"701\" OsdText=\"\" "
    "enableOsd=\"false\" connType=\"-1\" patrolMode=\"0\" fishFitMode=\"0\" fishShowMode=\"0\" "
    "groupId=\"\" />\n"
    "\t\t\t\t\t<Channel id=\"B\" subStream=\"1\" timeSpan=\"10\" presetPos=\"-1\" deviceId=\"dB\" "
    "no=\"0\" devType=\"1\" alarmType=\"0\" manufacturerType=\"1\" trackID=\"701\" OsdText=\"\" "
    "enableOsd=\"false\" connType=\"-1\" patrolMode=\"0\" fishFitMode=\"0\" fishShowMode=\"0\" "
    "groupId=\"\" />\n"
    "\t\t\t\t</SubTv>\n"
    "\t\t\t</Screen>\n"
    "\t\t</Task>\n"
    "\t</Tasks>\n"
    "</TVWallScheme>\n";

TVWallChannel_t Channel(const char* id)
{
    TVWallChannel_t c;
    c.channelId = id;
    c.deviceId = std::string("d") + id;
    return c;
}

struct Wired {
    functest::Entity e;
    LoggedIn login;
    Devices devices;
    TVMatrixTask task;

    Wired()
    {
        EXPECT_EQ(0, task.Init(&login, e.entity, &devices));
        Pavo::GetTvWallListMsg list;
        Pavo::TvWallEntry wall;
        wall.dbid = 4;
        wall.stat = 1;
        wall.right = 1;
        wall.version = 7;
        list.entries = {wall};
        task.DealWithMsg(&list);
        EXPECT_EQ(0, task.SelectTVWall(4));
        Pavo::GetTvWallInfoMsg info;
        info.tvWallId = 4;
        info.layoutText.assign(kLayout, kLayout + strlen(kLayout) + 1);
        task.DealWithMsg(&info);
        EXPECT_EQ(0, task.BuildScreenInfo());
    }
    // Screen s split into the windows of its layout, channels on window w.
    void Bind(int s, int w, std::vector<TVWallChannel_t> channels)
    {
        TVWallWndChannelMap wndChannels;
        TVWallScreenWndMap screens;
        TVWallScreenWnds& wnds = screens[s];
        wnds.mode = 1;
        TVWallSubTv_t left, right;
        right.left = 960;
        right.width = 960;
        right.height = 1080;
        wnds.windows = {{0, left}, {1, right}};
        wnds.wndNum = 2;
        wndChannels[TVWallWndKey(s, w)] = std::move(channels);
        EXPECT_EQ(0, task.SetWndInfo(&wndChannels, &screens));
    }
    Pavo::MapToTvWallMsg* Sent()
    {
        auto last = e.Module(Pavo::PAVO_MDL_CMS)->Last();
        m_kept = last;
        return last ? dynamic_cast<Pavo::MapToTvWallMsg*>(last->GetInnerMsg()) : nullptr;
    }

private:
    qbx::DRef<Pavo::PavoMessage> m_kept;
};

} // namespace

TEST(TvWallSend, ScreensComeFromTheLayout)
{
    Wired w;
    TVWallScreenMap screens;
    ASSERT_EQ(0, w.task.GetScreenInfo(&screens));
    ASSERT_EQ(3u, screens.size());
    EXPECT_EQ("DEC-9", screens[3].decoderId);
    EXPECT_EQ(2, screens[3].tvIdx);
    EXPECT_TRUE(screens[3].online);
    EXPECT_EQ(131073, screens[3].deviceType);
    EXPECT_FALSE(screens[5].online);
    std::vector<int> ids{99};
    EXPECT_EQ(2, w.task.GetScreenIdList(ids)) << "the screen without decoder is left out";
    EXPECT_EQ((std::vector<int>{99, 3, 5}), ids);
    auto wall = w.task.GetCurrentWallLayout();
    ASSERT_TRUE(wall);
    EXPECT_EQ(4, wall->Info().id);
}

TEST(TvWallSend, BoundWindowGoesOutAsOne604Record)
{
    Wired w;
    w.Bind(3, 1, {Channel("A"), Channel("B"), Channel("C")});
    w.e.Module(Pavo::PAVO_MDL_CMS)->Clear();
    TVWallSendParam p;
    p.kind = 1;
    p.wallId = 4;
    p.screenId = 3;
    p.value = 1;
    EXPECT_GE(w.task.SendTaskToMatrix(p), 0);
    ASSERT_EQ(1u, w.e.Module(Pavo::PAVO_MDL_CMS)->Count());
    Pavo::MapToTvWallMsg* r = w.Sent();
    ASSERT_NE(nullptr, r);
    EXPECT_EQ(Pavo::PAVO_CMD_MAP_TO_TV_WALL, r->nCmd);
    EXPECT_EQ(1, r->type);
    EXPECT_STREQ("DEC-9", r->matrixId);
    // tvIdx, value, isCombined, task id and the four values stay as the cleared record has them.
    EXPECT_EQ(0, r->tvIndex);
    EXPECT_EQ(0, r->subTvIndex);
    EXPECT_EQ(0, r->tvType);
    EXPECT_EQ(0, r->splitNum);
    EXPECT_EQ(0.f, r->left);
    EXPECT_EQ(0.f, r->height);
    EXPECT_EQ(4, r->tvWallDBId);
    EXPECT_EQ(7, r->tvWallVersion);
    EXPECT_EQ(0, r->screenId);
    ASSERT_EQ(int(strlen(kSent)), r->taskDataLen);
    EXPECT_EQ(std::string(kSent), std::string(r->taskData.data()));
}

TEST(TvWallSend, WhatIsNotSent)
{
    struct Case {
        const char* what;
        int kind;
        int screen;
        int expected;
    };
    const Case cases[] = {
        {"a screen whose decoder is offline", 1, 5, 0},
        {"a screen without decoder", 1, 6, 0},
        {"a screen not on the wall", 1, 42, 0},
        {"a screen missing from the work set", 1, 3, -1},
        {"a whole task, which the editor sends", 0, 3, -1},
        {"a kind without meaning", 9, 3, 0},
        {"a screen control for a screen not on the wall", 2, 42, 0},
    };
    for (const Case& c : cases) {
        Wired w;
        if (c.kind == 1 && c.expected == 0)
            w.Bind(c.screen, 0, {Channel("A")});
        w.e.Module(Pavo::PAVO_MDL_CMS)->Clear();
        TVWallSendParam p;
        p.kind = c.kind;
        p.wallId = 4;
        p.screenId = c.screen;
        p.value = 0;
        EXPECT_EQ(c.expected, w.task.SendTaskToMatrix(p)) << c.what;
        EXPECT_EQ(0u, w.e.Module(Pavo::PAVO_MDL_CMS)->Count()) << c.what;
    }
    // No screen with a decoder at all.
    TVMatrixTask bare;
    TVWallSendParam p;
    p.kind = 1;
    EXPECT_EQ(-2, bare.SendTaskToMatrix(p));
}

TEST(TvWallSend, ScreenControlsCarryTheScreenAndTheirValues)
{
    struct Case {
        int kind;
        int screen;
        // Expected record: matrix id, tvIndex, subTvIndex, splitNum, first of the four values, screen id.
        const char* matrix;
        int tvIndex;
        int value;
        int taskId;
        float first;
        int screenId;
    };
    const Case cases[] = {
        {2, 3, "DEC-9", 2, 5, 0, 0.f, 3},  {7, 5, "DEC-OFF", 0, 5, 0, 0.f, 5}, {12, 3, "DEC-9", 2, 0, 0, 0.f, 3},
        {3, 3, "DEC-9", 2, 5, 31, 0.f, 3}, {18, 3, "DEC-9", 2, 5, 31, 0.f, 3}, {4, 3, "DEC-9", 2, 5, 0, 31.f, 3},
        {16, 42, "", 0, 5, 0, 0.f, 42},
    };
    for (const Case& c : cases) {
        Wired w;
        w.e.Module(Pavo::PAVO_MDL_CMS)->Clear();
        TVWallSendParam p;
        p.kind = c.kind;
        p.wallId = 4;
        p.screenId = c.screen;
        p.value = 5;
        p.extra[0] = 31;
        p.extra[3] = 34;
        // The rectangle of kinds 4 and 6 travels as floats.
        p.rect[0] = 31.f;
        p.rect[3] = 34.f;
        EXPECT_GE(w.task.SendTaskToMatrix(p), 0) << c.kind;
        ASSERT_EQ(1u, w.e.Module(Pavo::PAVO_MDL_CMS)->Count()) << c.kind;
        Pavo::MapToTvWallMsg* r = w.Sent();
        ASSERT_NE(nullptr, r);
        EXPECT_EQ(c.kind, r->type);
        EXPECT_STREQ(c.matrix, r->matrixId) << c.kind;
        EXPECT_EQ(c.tvIndex, r->tvIndex) << c.kind;
        EXPECT_EQ(c.value, r->subTvIndex) << c.kind;
        EXPECT_EQ(c.taskId, r->splitNum) << c.kind;
        EXPECT_EQ(c.first, r->left) << c.kind;
        EXPECT_EQ(c.kind == 4 ? 34.f : 0.f, r->height) << c.kind;
        EXPECT_EQ(c.screenId, r->screenId) << c.kind;
        EXPECT_EQ(0, r->tvType);
        EXPECT_EQ(7, r->tvWallVersion);
        EXPECT_EQ(0, r->taskDataLen);
    }
    // Kind 15 for every screen: one record per screen with a decoder, in ascending id.
    Wired w;
    w.e.Module(Pavo::PAVO_MDL_CMS)->Clear();
    TVWallSendParam p;
    p.kind = 15;
    p.wallId = 4;
    p.screenId = -1;
    p.value = 1;
    EXPECT_EQ(0, w.task.SendTaskToMatrix(p));
    EXPECT_EQ(2u, w.e.Module(Pavo::PAVO_MDL_CMS)->Count());
    Pavo::MapToTvWallMsg* last = w.Sent();
    ASSERT_NE(nullptr, last);
    EXPECT_STREQ("DEC-OFF", last->matrixId);
    EXPECT_EQ(-1, last->screenId) << "the screen id stays as asked";
}

namespace {

// A stored task of two screens: 3 with open windows of the ids given, 5 split
// in four (one on its decoder output).
std::string TaskWithWindows(const std::vector<int>& ids)
{
    std::string out = "<TVWallScheme><Tasks><Task id=\"8\" name=\"t\" screen=\"2\" tvWallCfgId=\"4\">"
                      "<Screen wndNo=\"0\" decodeId=\"DEC-9\" tvIdx=\"2\" splitNum=\"" +
                      std::to_string(ids.size()) + "\" screenId=\"3\" screenMode=\"2\">";
    for (size_t i = 0; i < ids.size(); ++i)
        out += "<SubTv id=\"" + std::to_string(ids[i]) + "\" left=\"" + std::to_string(10 * i) +
               "\" width=\"5\" zorder=\"" + std::to_string(i) + "\" name=\"w" + std::to_string(i) + "\"/>";
    return out + "</Screen><Screen wndNo=\"1\" decodeId=\"DEC-OFF\" tvIdx=\"0\" splitNum=\"4\" screenId=\"5\" "
                 "screenMode=\"1\"/></Task></Tasks></TVWallScheme>";
}

std::string Described(const TVWallScreenWndMap& layout)
{
    std::string out;
    for (const auto& s : layout) {
        out += std::to_string(s.first) + ":" + std::to_string(s.second.wndNum) + "/" + std::to_string(s.second.mode);
        for (const auto& w : s.second.windows)
            out += " " + std::to_string(w.first) + "@" + std::to_string(int(w.second.left)) + "," +
                   std::to_string(int(w.second.width)) + "," + std::to_string(w.second.zorder) + "," + w.second.name;
        out += ";";
    }
    return out;
}

} // namespace

// A layout asked into a map that holds another one comes out as into an empty
// map, window ids in order or not, repeated or not; a failed ask leaves it.
TEST(TvWallSend, TaskLayoutReplacesWhatTheMapHeld)
{
    const struct {
        std::vector<int> ids;
        const char* layout;
    } table[] = {
        {{0, 1, 2}, "3:3/1 0@0,5,0,w0 1@10,5,1,w1 2@20,5,2,w2;5:1/0;"},
        {{2, 0, 1}, "3:3/1 0@10,5,1,w1 1@20,5,2,w2 2@0,5,0,w0;5:1/0;"},
        {{1, 1, 4}, "3:3/1 1@10,5,1,w1 4@20,5,2,w2;5:1/0;"},
    };
    for (const auto& e : table) {
        Wired w;
        Pavo::GetTvWallSchemeInfoMsg info;
        info.tvWallId = 4;
        info.taskId = 8;
        info.type = 1;
        const std::string text = TaskWithWindows(e.ids);
        info.taskText.assign(text.begin(), text.end());
        info.taskText.push_back('\0');
        w.task.DealWithMsg(&info);
        TVWallScreenWndMap fresh;
        ASSERT_EQ(0, w.task.GetTaskWndLayout(8, &fresh));
        EXPECT_EQ(e.layout, Described(fresh));
        TVWallScreenWndMap held;
        held[1].wndNum = 9;
        held[3].mode = 0;
        held[3].windows[1].name = "old";
        held[3].windows[1].zorder = 7;
        held[3].windows[3].name = "gone";
        held[5].windows[0].name = "split";
        held[7].wndNum = 2;
        ASSERT_EQ(0, w.task.GetTaskWndLayout(8, &held));
        EXPECT_EQ(e.layout, Described(held));
        EXPECT_EQ(-1, w.task.GetTaskWndLayout(9, &held));
        EXPECT_EQ(e.layout, Described(held)) << "an unknown task leaves the map";
    }
}
