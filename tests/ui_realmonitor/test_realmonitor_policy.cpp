// Stream type asked for by the live view: settings, split, stream count.
#include <gtest/gtest.h>

#include "ui/RealMonitor/StreamPolicy.h"

using namespace Wyn;

TEST(StreamPolicy, TreeOpeningFollowsSettingsSplitAndStreamCount)
{
    struct Row {
        bool autoAdapt;
        int split, setting, count;
        int type;
        StreamNotice notice;
    } rows[] = {
        {true, 4, 1, 3, 1, NOTICE_NONE},       // few windows: main
        {true, 9, 3, 3, 1, NOTICE_NONE},       // nine is still few; the setting does not count
        {true, 16, 1, 2, 2, NOTICE_NONE},      // many windows: assist
        {true, 16, 1, 1, 1, NOTICE_NO_ASSIST}, // a device with one stream stays on main, with the notice
        {true, 64, 1, 0, 1, NOTICE_NO_ASSIST}, // a count that cannot be read counts as 0
        {false, 16, 1, 3, 1, NOTICE_NONE},     // without AutoAdapt the setting decides
        {false, 4, 2, 2, 2, NOTICE_NONE},      {false, 4, 3, 3, 3, NOTICE_NONE},
        {false, 4, 3, 2, 1, NOTICE_NO_THIRD}, // two streams: no third
        {false, 4, 2, 1, 1, NOTICE_NO_ASSIST},
    };
    for (const Row& r : rows) {
        const StreamChoice c = StreamPolicy::TreeOpen(r.autoAdapt, r.split, r.setting, r.count);
        EXPECT_EQ(r.type, c.type) << r.autoAdapt << " " << r.split << " " << r.setting << " " << r.count;
        EXPECT_EQ(r.notice, c.notice) << r.autoAdapt << " " << r.split << " " << r.setting << " " << r.count;
    }
}

TEST(StreamPolicy, TaskOpeningFallsBackWithoutNotice)
{
    struct Row {
        int requested, count, type;
    } rows[] = {{1, 1, 1}, {2, 2, 2}, {2, 1, 1}, {2, 3, 2}, {3, 3, 3}, {3, 2, 1}, {3, 0, 1}};
    for (const Row& r : rows)
        EXPECT_EQ(r.type, StreamPolicy::TaskOpen(r.requested, r.count)) << r.requested << " " << r.count;
}

TEST(StreamPolicy, SplitChangesMovePlayingWindows)
{
    struct Row {
        bool autoAdapt;
        int split, setting, windowType, count;
        int type; // 0: unchanged
        StreamNotice notice;
    } rows[] = {
        {true, 16, 1, 1, 2, 2, NOTICE_NONE},                                            // 9 -> 16: main moves to assist
        {true, 16, 1, 1, 1, 0, NOTICE_NO_ASSIST},                                       // one stream: stays, notice
        {true, 16, 1, 2, 2, 0, NOTICE_NONE},                                            // already assist
        {true, 4, 1, 2, 2, 1, NOTICE_NONE},                                             // back to 4: assist to main
        {true, 9, 1, 3, 3, 1, NOTICE_NONE},                                             // third to main
        {true, 4, 1, 1, 3, 0, NOTICE_NONE},       {false, 16, 3, 3, 3, 0, NOTICE_NONE}, // type 3 windows left alone
        {false, 16, 3, 1, 3, 3, NOTICE_NONE}, // others moved to the third stream
        {false, 16, 3, 1, 2, 0, NOTICE_NO_THIRD}, {false, 4, 1, 2, 1, 1, NOTICE_NONE}, // setting 1: straight to main
        {false, 4, 2, 1, 1, 0, NOTICE_NO_ASSIST},
    };
    for (const Row& r : rows) {
        const StreamChoice c = StreamPolicy::AfterSplit(r.autoAdapt, r.split, r.setting, r.windowType, r.count);
        EXPECT_EQ(r.type, c.type) << r.autoAdapt << " " << r.split << " " << r.setting << " " << r.windowType << " "
                                  << r.count;
        EXPECT_EQ(r.notice, c.notice) << r.autoAdapt << " " << r.split << " " << r.setting << " " << r.windowType;
    }
}

TEST(StreamPolicy, TypeSettingReopensWhatTheDeviceAllows)
{
    struct Row {
        int setting, windowType, count, type;
        StreamNotice notice;
    } rows[] = {{1, 2, 2, 1, NOTICE_NONE},      {1, 1, 2, 0, NOTICE_NONE},     {2, 1, 2, 2, NOTICE_NONE},
                {2, 1, 1, 0, NOTICE_NO_ASSIST}, {3, 1, 2, 0, NOTICE_NO_THIRD}, {3, 2, 3, 3, NOTICE_NONE},
                {3, 3, 3, 0, NOTICE_NONE},      {7, 1, 3, 0, NOTICE_NONE}};
    for (const Row& r : rows) {
        const StreamChoice c = StreamPolicy::AfterTypeSetting(r.setting, r.windowType, r.count);
        EXPECT_EQ(r.type, c.type) << r.setting << " " << r.windowType << " " << r.count;
        EXPECT_EQ(r.notice, c.notice) << r.setting << " " << r.windowType << " " << r.count;
    }
}

TEST(StreamPolicy, CustomLayoutsAndSplits)
{
    EXPECT_EQ(4, StreamPolicy::CustomSplitCount(101));
    EXPECT_EQ(36, StreamPolicy::CustomSplitCount(109));
    EXPECT_EQ(1, StreamPolicy::CustomSplitCount(110)); // no layout of its own: one window
    EXPECT_EQ(64, StreamPolicy::CustomSplitCount(111));
    EXPECT_EQ(1, StreamPolicy::CustomSplitCount(0));
    struct Row {
        int count, split;
    } rows[] = {{1, 1}, {2, 4}, {5, 6}, {7, 8}, {9, 9}, {10, 13}, {17, 20}, {37, 64}, {200, 64}};
    for (const Row& r : rows)
        EXPECT_EQ(r.split, StreamPolicy::SplitFor(r.count)) << r.count;
    for (int n : {1, 4, 6, 8, 9, 13, 16, 20, 25, 36, 64})
        EXPECT_TRUE(StreamPolicy::IsSplitSupported(n)) << n;
    for (int n : {0, 2, 3, 5, 7, 10, 65, -1})
        EXPECT_FALSE(StreamPolicy::IsSplitSupported(n)) << n;
}
