// Window, channel and external-channel records; the owner-file names of tasks.
#include <gtest/gtest.h>

#include "components/Task/TVMatrixTask.h"
#include "components/Task/TVWallChnlExtern.h"
#include "components/Task/TVWallLayoutRecords.h"
#include "components/Task/TVWallSchemeRecords.h"

using namespace Wyn;

TEST(TVWallRecords, TourStepsThroughTheChannelsAndWraps)
{
    TVWallSubTv_Info w(3);
    EXPECT_EQ(nullptr, w.NextTourChannel(true));
    for (const char* id : {"A", "B", "C"})
        w.AddChannel(id, "d", 0, 1, 10, -1, 0, 701, nullptr, false, 0);
    std::string seen;
    for (int i = 0; i < 4; ++i)
        seen += w.NextTourChannel(true)->id;
    EXPECT_EQ("ABCA", seen);
    EXPECT_STREQ("A", w.NextTourChannel(false)->id);
    EXPECT_EQ(0, w.RemoveChannel("B"));
    EXPECT_EQ(-1, w.RemoveChannel("B"));
    TVWallSubTv_Info copy(9);
    copy.CopyFrom(&w);
    EXPECT_EQ(9, copy.GetId()) << "a copy keeps its own id";
    EXPECT_EQ(2, copy.GetChannelCount());
}

TEST(TVWallRecords, ExternalChannelsKeepTheFirstRecordOfAnId)
{
    TVWallChnlExternList list;
    list.AddChannel("c1", "1.1.1.1", 1, "u", "p", 1, 0, 4);
    TVWallChnlExtern_Info* again = list.AddChannel("c1", "2.2.2.2", 2, "v", "q", 2, 0, 5);
    EXPECT_EQ("1.1.1.1", again->ip);
    TVWallChnlExternList other;
    other.AddChannel("c1", "3.3.3.3", 3, "", "", 3, 0, 0);
    other.CopyFrom(&list);
    EXPECT_EQ(2, other.Count()) << "CopyFrom does not check ids";
    other.DeleteChannel("c1");
    EXPECT_EQ(0, other.Count());
}

TEST(TVWallRecords, ScreenCopyNeedsRoomForTheSubWindows)
{
    TVWallTaskScreen_Info wide(0);
    TVWallTaskScreen_t info;
    info.splitNum = 2;
    wide.SetInfo(info);
    wide.CreateSubTvs(4);
    TVWallTaskScreen_Info target(1);
    EXPECT_EQ(-1, target.CopyFrom(&wide));
    EXPECT_EQ(nullptr, wide.Clone());
}

TEST(TVWallRecords, TaskOwnerFileNamesAreCleaned)
{
    const struct {
        const char* name;
        const char* file;
    } table[] = {{"Day shift", "Day shift"},
                 {"../x", ".._x"},
                 {"a/b\\c:d*e?f\"g<h>i|j", "a_b_c_d_e_f_g_h_i_j"},
                 {"..", ""},
                 {"  ", ""},
                 {"", ""}};
    for (const auto& e : table)
        EXPECT_EQ(e.file, TVWallTaskFileName(e.name)) << e.name;
    EXPECT_EQ(255u, TVWallTaskFileName(std::string(300, 'x')).size());
}

namespace {

std::unique_ptr<TVWallScreen_Info> Screen(int id, const char* name)
{
    auto s = std::make_unique<TVWallScreen_Info>();
    TVWallScreen_t info;
    info.id = id;
    info.name = name;
    info.deviceType = id % 3;
    s->SetInfo(info);
    return s;
}

// "name(child child ...)" with the rectangles as "#id", down every level.
std::string Tree(TVWallScreen_Info& s)
{
    std::string out = s.Info().name + "(";
    for (auto r = s.GetFirstRect(); r; r = s.GetNextRect())
        out += "#" + std::to_string(r->id) + " ";
    for (auto c = s.GetFirstSubScreen(); c; c = s.GetNextSubScreen())
        out += Tree(*c) + " ";
    return out + ")";
}

} // namespace

TEST(TVWallRecords, WallAndScreenCopiesAreDeepAndShareNothing)
{
    auto deepest = Screen(3, "c");
    TVWallSubTvRect rect;
    rect.id = 7;
    rect.width = 0.5f;
    ASSERT_EQ(0, deepest->AddRect(7, rect));
    auto middle = Screen(2, "b");
    ASSERT_EQ(0, middle->AddSubScreen(3, deepest));
    auto top = Screen(1, "a");
    ASSERT_EQ(0, top->AddSubScreen(2, middle));
    TVWall_Info wall;
    TVWall_t fixed;
    fixed.id = 5;
    fixed.name = "hall";
    fixed.xmultiple = 1.5f;
    wall.SetInfo(fixed);
    ASSERT_EQ(0, wall.AddScreen(1, top));
    auto group = std::make_unique<TVWallScreenGroup_Info>();
    group->SetInfo("G", 2);
    auto inGroup = Screen(4, "g");
    ASSERT_EQ(0, group->AddScreen2(4, inGroup));
    ASSERT_EQ(0, wall.AddGroup("G", group));

    TVWall_Info copied;
    copied.CopyFrom(wall);
    std::unique_ptr<TVWall_Info> cloned = wall.Clone();
    for (TVWall_Info* w : {&copied, cloned.get()}) {
        TVWall_t out;
        w->GetInfo(out);
        EXPECT_EQ(5, out.id);
        EXPECT_EQ("hall", out.name);
        EXPECT_FLOAT_EQ(1.5f, out.xmultiple);
        auto s = w->FindScreen(1);
        ASSERT_TRUE(s);
        EXPECT_EQ("a(b(c(#7 ) ) )", Tree(*s));
        auto g = w->FindGroup("G");
        ASSERT_TRUE(g);
        std::string code;
        int deviceType = -1;
        g->GetInfo(code, deviceType);
        EXPECT_EQ("G", code);
        EXPECT_EQ(2, deviceType);
        EXPECT_TRUE(g->FindScreen2(4));
        EXPECT_FALSE(g->FindScreen1(4));
    }
    // Changes to the source after the copy reach neither copy.
    wall.Clear();
    EXPECT_FALSE(wall.FindScreen(1));
    EXPECT_TRUE(copied.FindScreen(1));
    EXPECT_TRUE(cloned->FindGroup("G"));

    // A screen's CopyFrom replaces what it held.
    auto target = Screen(9, "old");
    auto stale = Screen(8, "stale");
    ASSERT_EQ(0, target->AddSubScreen(8, stale));
    TVWallSubTvRect staleRect;
    staleRect.id = 1;
    ASSERT_EQ(0, target->AddRect(1, staleRect));
    auto source = copied.FindScreen(1);
    ASSERT_TRUE(source);
    target->CopyFrom(*source);
    EXPECT_EQ(1, target->Info().id);
    EXPECT_EQ("a(b(c(#7 ) ) )", Tree(*target));
    EXPECT_FALSE(target->FindSubScreen(8));
    EXPECT_FALSE(target->FindRect(1));
}
