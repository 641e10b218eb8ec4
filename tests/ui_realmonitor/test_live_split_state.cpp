// The live view's split state, without a window: who chose the split, and
// what comes back when a task ends or every window closes.
#include <gtest/gtest.h>

#include "ui/RealMonitor/LiveSplitState.h"

namespace Wyn {
namespace {

SmartWnd_SplitInfo_t Layout(int windows)
{
    SmartWnd_SplitInfo_t layout{};
    layout.count = windows;
    return layout;
}

TEST(LiveSplitState, APlainSplitEndsTheOperatorsCustomLayoutButNotDuringATask)
{
    LiveSplitState s;
    EXPECT_EQ(4, s.SplitNum());
    EXPECT_EQ(LiveSplitState::SPLIT_NONE, s.Mode());
    const SmartWnd_SplitInfo_t six = Layout(6);
    s.ChooseCustom(6, &six);
    EXPECT_EQ(LiveSplitState::SPLIT_OPERATOR, s.Mode());
    EXPECT_TRUE(s.CustomSplitActive());
    EXPECT_EQ(6, s.CustomSplitCount());
    EXPECT_EQ(6, s.CustomSplit()->count);

    s.TaskLayout(false);
    s.ChooseSplit(9); // the settings while a task lays the grid out
    EXPECT_TRUE(s.CustomSplitActive());
    EXPECT_EQ(9, s.SplitNum());
    s.TaskEnded();
    EXPECT_EQ(LiveSplitState::SPLIT_NONE, s.Mode());
    EXPECT_TRUE(s.CustomSplitActive());

    EXPECT_TRUE(s.ShownOnSlider());
    s.ChooseSplit(16);
    EXPECT_FALSE(s.CustomSplitActive());
    EXPECT_EQ(16, s.SplitNum());
    EXPECT_EQ(6, s.CustomSplit()->count); // the last layout is kept
}

TEST(LiveSplitState, TheSliderCountsAsTheOperatorsChoiceUnlessATaskLaidTheGridOut)
{
    LiveSplitState s;
    EXPECT_TRUE(s.ShownOnSlider());
    EXPECT_EQ(LiveSplitState::SPLIT_OPERATOR, s.Mode());
    s.TaskLayout(true);
    EXPECT_FALSE(s.ShownOnSlider());
    EXPECT_EQ(LiveSplitState::SPLIT_TASK, s.Mode());
    EXPECT_TRUE(s.TaskSplitActive());
    s.TaskEnded();
    EXPECT_TRUE(s.ShownOnSlider());
    EXPECT_EQ(LiveSplitState::SPLIT_OPERATOR, s.Mode());
}

TEST(LiveSplitState, ClosingEveryWindowKeepsATasksOrAnUnchangedCustomLayout)
{
    struct Case {
        const char* what;
        bool custom;
        int task; // -1 none, 0 plain, 1 own layout
        bool ended;
        bool keeps;
    };
    const Case cases[] = {
        {"plain split", false, -1, false, false},
        {"operator's custom layout just chosen", true, -1, false, false},
        {"custom layout under a task's plain split", true, 0, false, true},
        {"custom layout after a task ended", true, 0, true, true},
        {"a task's own layout", false, 1, false, true},
        {"a task's plain split", false, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LiveSplitState s;
        const SmartWnd_SplitInfo_t four = Layout(4);
        if (c.custom)
            s.ChooseCustom(4, &four);
        if (c.task >= 0)
            s.TaskLayout(c.task == 1);
        if (c.ended)
            s.TaskEnded();
        EXPECT_EQ(c.keeps, s.KeepsLayoutOnCloseAll());
    }
}

TEST(LiveSplitState, SliderPositions)
{
    LiveSplitState s;
    s.ChooseSplit(25);
    EXPECT_EQ(25, s.SplitFromSlider(-1));
    EXPECT_EQ(1, s.SplitFromSlider(0));
    EXPECT_EQ(4, s.SplitFromSlider(1));
    EXPECT_EQ(-1, s.SplitFromSlider(11));
}

} // namespace
} // namespace Wyn
