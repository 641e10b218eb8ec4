// Window, channel and external-channel records; the owner-file names of tasks.
#include <gtest/gtest.h>

#include "components/Task/TVMatrixTask.h"
#include "components/Task/TVWallChnlExtern.h"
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
