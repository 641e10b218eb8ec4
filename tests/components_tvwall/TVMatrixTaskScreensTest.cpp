// The TV-wall task component's screen map as the wall's layout and the
// device information build it, and the relays between its listeners.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "components/DeviceInfo/DeviceInfoRecords.h"
#include "components/Task/TVMatrixTask.h"
#include "sdk/Src/IPavoEntity.h"
#include "sdk/Src/PavoFuncModules.h"
#include "sdk/Src/PavoRecordsTvWall.h"
#include "tests/fakes/ClientInitStub.h"
#include "tests/fakes/DeviceInfoFake.h"

using namespace Wyn;

namespace {

// Decoders by code: device type, status, and the outputs it reports by
// (unit, seq) as {max split, output index}.
struct Decoders : DeviceInfoFake {
    struct Dev {
        int type = 0;
        int status = 2;
        std::map<std::pair<int, int>, std::pair<int, int>> outputs;
    };
    std::map<std::string, Dev> devs;
    int GetDeviceInfo(const char* id, DeviceInfo* out) override
    {
        auto it = devs.find(id ? id : "");
        if (it == devs.end() || !out)
            return -1;
        out->strDeviceId = it->first;
        out->nType = it->second.type;
        return 0;
    }
    int GetDeviceStatus(const char* id, int* status) override
    {
        auto it = devs.find(id ? id : "");
        if (it == devs.end() || !status)
            return -1;
        *status = it->second.status;
        return 0;
    }
    int GetChnlInfoByIndex(const char* id, int unitType, int unit, int seq, ChannelInfo* out, int kind) override
    {
        auto it = devs.find(id ? id : "");
        if (it == devs.end() || unitType != 2 || kind != ChannelUnitType<DecChannelInfo>::value || !out)
            return -1;
        auto o = it->second.outputs.find({unit, seq});
        if (o == it->second.outputs.end())
            return -1;
        auto* dec = static_cast<DecChannelInfo*>(out);
        dec->nMaxSplitScreen = o->second.first;
        dec->nChannelIndex = o->second.second;
        return 0;
    }
};

// A top-level screen of the layout: layout kind 0 plain, 3 with type 0 a
// combined screen of its group; subs are the outputs of a combined one.
std::string Screen(int id, const char* code, int kind, int unit, int seq, int subs = 0)
{
    std::string inner;
    for (int i = 0; i < subs; ++i)
        inner += "<screen id=\"" + std::to_string(id * 10 + i) + "\" seq=\"" + std::to_string(i) + "\" code=\"" +
                 code + "\" deviceType=\"0\"/>";
    return "<screen id=\"" + std::to_string(id) + "\" type=\"0\" name=\"s" + std::to_string(id) + "\" code=\"" + code +
           "\" deviceType=\"" + std::to_string(kind) + "\" unit=\"" + std::to_string(unit) + "\" seq=\"" +
           std::to_string(seq) + "\">" + inner + "</screen>";
}

// The layout answer of the current wall (0).
void Layout(TVMatrixTask& task, const std::string& screens)
{
    const std::string text = "<tvwall id=\"0\" name=\"W\" code=\"w\" state=\"1\">" + screens + "</tvwall>";
    Pavo::GetTvWallInfoMsg msg;
    msg.tvWallId = 0;
    msg.layoutText.assign(text.begin(), text.end());
    msg.layoutText.push_back('\0');
    task.DealWithMsg(&msg);
}

TVWallDevWndRule Rule(int key, int wndNum)
{
    TVWallDevWndRule r;
    r.key = key;
    r.wndNum = wndNum;
    return r;
}

class ScreenMap : public ::testing::Test {
protected:
    void SetUp() override
    {
        decoders.devs["D101"].type = 101;
        decoders.devs["D101"].status = 1;
        decoders.devs["D101"].outputs[{0, 2}] = {9, 5};
        decoders.devs["D201"].type = 201;
        decoders.devs["D301"].type = 301;
        decoders.devs["D301"].status = 1;
        decoders.devs["D7"].type = 7;
        Pavo::RegisterFuncModules();
        entity = Pavo::PavoFactory::CreateSDKEntity(1);
        ASSERT_NE(nullptr, entity);
        entity->Init();
        ASSERT_EQ(0, task.Init(&login, entity, &decoders));
    }
    void TearDown() override
    {
        task.UnInit();
        Pavo::PavoFactory::ReleaseSDKEntity(entity);
    }
    // Builds the map of the layout with the decoders as device information.
    TVWallScreenMap Build(const std::string& screens)
    {
        Layout(task, screens);
        EXPECT_EQ(0, task.BuildScreenInfo());
        TVWallScreenMap map;
        EXPECT_EQ(0, task.GetScreenInfo(&map));
        return map;
    }
    Pavo::IPavoEntity* entity = nullptr;
    testkit::ClientInitStub login;
    Decoders decoders;
    TVMatrixTask task;
};

} // namespace

TEST_F(ScreenMap, PlainScreensTakeTheirWindowsByDeviceType)
{
    const std::string layout = Screen(1, "D101", 0, 0, 2) + Screen(2, "D301", 0, 1, 3) + Screen(3, "D201", 0, 0, 1) +
                               Screen(4, "gone", 0, 0, 6) + Screen(5, "D101", 0, 0, 7);
    TVWallScreenMap map = Build(layout);
    ASSERT_EQ(5u, map.size());
    const struct {
        int id, deviceType, wndNum, maxWndNum, tvIdx;
        bool online;
    } cases[] = {
        {1, 101, 4, 9, 5, true},   // the decoder's output gives split and index
        {2, 301, 16, 1, 3, true},  // an output it does not report keeps 1 and seq
        {3, 201, 0, 1, 1, false},  // no default for other types; status 2 is offline
        {4, 0, 0, 1, 6, false},    // an unknown decoder keeps the defaults
        {5, 101, 4, 1, 7, true},
    };
    for (const auto& c : cases) {
        const TVWallScreenCfg& s = map[c.id];
        EXPECT_EQ(c.deviceType, s.deviceType) << "screen " << c.id;
        EXPECT_EQ(c.wndNum, s.wndNum) << "screen " << c.id;
        EXPECT_EQ(c.maxWndNum, s.maxWndNum) << "screen " << c.id;
        EXPECT_EQ(c.tvIdx, s.tvIdx) << "screen " << c.id;
        EXPECT_EQ(c.online, s.online) << "screen " << c.id;
        EXPECT_TRUE(s.enabled);
        EXPECT_FALSE(s.isCombined);
    }

    // A rule for plain screens replaces the default; one for combined screens does not touch them.
    ASSERT_EQ(0, task.SetDevTypeWndNum(101, Rule(0, 9)));
    ASSERT_EQ(0, task.SetDevTypeWndNum(201, Rule(1, 2)));
    map = Build(layout);
    EXPECT_EQ(9, map[1].wndNum);
    EXPECT_EQ(0, map[3].wndNum);
    // The same device type and key again keeps only the second rule.
    ASSERT_EQ(0, task.SetDevTypeWndNum(101, Rule(0, 1)));
    map = Build(layout);
    EXPECT_EQ(1, map[1].wndNum);
    EXPECT_EQ(1, map[5].wndNum);
}

TEST_F(ScreenMap, CombinedScreensTakeTheirWindowsPerOutput)
{
    // Layout kind 3 makes a combined screen of its decoder's group.
    const std::string layout = Screen(1, "D301", 3, 0, 0, 3) + Screen(2, "D101", 3, 0, 0, 2) +
                               Screen(3, "D201", 3, 0, 0, 2) + Screen(4, "D7", 3, 0, 0, 4) +
                               Screen(5, "gone", 3, 0, 0, 2);
    TVWallScreenMap map = Build(layout);
    ASSERT_EQ(5u, map.size());
    const struct {
        int id, wndNum, maxWndNum;
        size_t outputs;
        bool online;
    } noRule[] = {
        {1, 48, 16, 3, true}, {2, 32, 0, 2, true}, {3, 4, 16, 2, false}, {4, 4, 16, 4, false}, {5, 4, 16, 2, false},
    };
    for (const auto& c : noRule) {
        const TVWallScreenCfg& s = map[c.id];
        EXPECT_TRUE(s.isCombined) << "screen " << c.id;
        EXPECT_EQ(-1, s.tvIdx) << "screen " << c.id;
        EXPECT_EQ(c.wndNum, s.wndNum) << "screen " << c.id;
        EXPECT_EQ(c.maxWndNum, s.maxWndNum) << "screen " << c.id;
        EXPECT_EQ(c.outputs, s.combined.size()) << "screen " << c.id;
        EXPECT_EQ(c.online, s.online) << "screen " << c.id;
    }
    EXPECT_EQ(12, map[1].combined[2].screenId);
    EXPECT_EQ(2, map[1].combined[2].tvIdx) << "an output's index is its seq";

    // Rules for combined screens: n x rule for 101 and 301, the rule itself for others.
    ASSERT_EQ(0, task.SetDevTypeWndNum(301, Rule(1, 9)));
    ASSERT_EQ(0, task.SetDevTypeWndNum(301, Rule(0, 2)));
    ASSERT_EQ(0, task.SetDevTypeWndNum(201, Rule(1, 6)));
    ASSERT_EQ(0, task.SetDevTypeWndNum(7, Rule(0, 3)));
    map = Build(layout);
    EXPECT_EQ(27, map[1].wndNum) << "a plain-screen rule of the same type stays beside it";
    EXPECT_EQ(6, map[3].wndNum);
    EXPECT_EQ(4, map[4].wndNum) << "a plain-screen rule is not used for combined screens";

    // The four-window flag limits small combined screens of type 201 only.
    task.SetFourWndLimit(true);
    map = Build(layout + Screen(6, "D201", 3, 0, 0, 4));
    EXPECT_EQ(4, map[3].maxWndNum);
    EXPECT_EQ(16, map[6].maxWndNum) << "four outputs are not small";
    EXPECT_EQ(16, map[4].maxWndNum);
    EXPECT_EQ(0, map[2].maxWndNum);
}

TEST_F(ScreenMap, ScreenIdsOfScreensWithADecoder)
{
    TVWallScreenMap map = Build(Screen(3, "D101", 0, 0, 2) + Screen(1, "", 0, 0, 1) + Screen(2, "D7", 0, 0, 0));
    ASSERT_EQ(3u, map.size());
    std::vector<int> ids = {9};
    EXPECT_EQ(2, task.GetScreenIdList(ids));
    EXPECT_EQ((std::vector<int>{9, 2, 3}), ids) << "appended in id order, the screen without decoder left out";
    EXPECT_EQ(-1, task.SetScreenState(8, 0, false, true, 2)) << "an unlisted screen";
    ASSERT_EQ(0, task.SetScreenState(2, 0, false, true, 2));
    ASSERT_EQ(0, task.GetScreenInfo(&map));
    EXPECT_FALSE(map[2].enabled);
    EXPECT_TRUE(map[2].online);
    EXPECT_EQ(2, map[2].maxWndNum);
}

TEST(ScreenMapWithoutLayout, BuildingFailsAndLeavesTheMapEmpty)
{
    TVMatrixTask task;
    TVWallScreenMap screens;
    screens[1].decoderId = "D";
    ASSERT_EQ(0, task.SetScreenInfo(&screens));
    EXPECT_EQ(-1, task.BuildScreenInfo());
    TVWallScreenMap out;
    out[7].decoderId = "x";
    ASSERT_EQ(0, task.GetScreenInfo(&out));
    EXPECT_TRUE(out.empty()) << "the given map is emptied first";
}

namespace {

struct Relay : IMatrixTaskListener {
    std::vector<int> walls;
    std::vector<std::pair<int, int>> tasks;
    int TaskNotify(int, int, int, int) override { return 0; }
    int NotifyTVWallInfo(int, int) override { return 0; }
    int UpdateTVWallInfo(int v) override
    {
        walls.push_back(v);
        return 0;
    }
    int UpdateTVTaskInfo(int a, int b) override
    {
        tasks.push_back({a, b});
        return 0;
    }
};

} // namespace

TEST(TVMatrixTaskRelay, UpdatesReachEveryListenerButTheSenderAndNeedOne)
{
    TVMatrixTask task;
    Relay a, b, c;
    for (Relay* r : {&a, &b, &c})
        ASSERT_EQ(0, task.AddListener(r));
    ASSERT_EQ(0, task.AddListener(&b)) << "twice is once";
    EXPECT_EQ(-1, task.AddListener(nullptr));
    EXPECT_EQ(0, task.NotifyTVWallUpdate(4, nullptr));
    EXPECT_EQ(0, task.NotifyTaskInfoUpdate(4, 5, nullptr));
    for (Relay* r : {&a, &b, &c}) {
        EXPECT_TRUE(r->walls.empty()) << "no sender: nobody told";
        EXPECT_TRUE(r->tasks.empty());
    }
    EXPECT_EQ(0, task.NotifyTVWallUpdate(7, &a));
    EXPECT_EQ(0, task.NotifyTaskInfoUpdate(7, 13, &b));
    EXPECT_EQ(std::vector<int>{}, a.walls);
    EXPECT_EQ((std::vector<int>{7}), b.walls);
    EXPECT_EQ((std::vector<int>{7}), c.walls);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7, 13}}), a.tasks);
    EXPECT_TRUE(b.tasks.empty());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{7, 13}}), c.tasks);
    ASSERT_EQ(0, task.DelListener(&c));
    EXPECT_EQ(0, task.DelListener(&c)) << "not registered";
    EXPECT_EQ(0, task.NotifyTVWallUpdate(8, &a));
    EXPECT_EQ((std::vector<int>{7}), c.walls);
    EXPECT_EQ((std::vector<int>{7, 8}), b.walls);
}
