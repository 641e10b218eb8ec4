// Department counts without a view: raised and lowered by devices, labels with counts.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"

namespace treetest {
namespace {

using Wyn::TreeDepCounts;
using Wyn::TreeItem;

struct Counted : OrgItems {
    Wyn::TreeCtrlOptions options;
    TreeDepCounts counts{options};
    std::vector<TreeItem*> relabelled, changed;

    explicit Counted(bool showCount)
    {
        options.m_bShowCount = showCount;
        counts.SetInvisibleRoot(root.get());
        counts.relabelled = [this](TreeItem* d) { relabelled.push_back(d); };
        counts.totalChanged = [this](TreeItem* d) { changed.push_back(d); };
        for (TreeItem* d : {top, north, yard})
            counts.Add(d);
        for (TreeItem* d : {n1, n2, y1, cam})
            counts.CountDevice(d, +1);
    }
    std::pair<int, int> Of(TreeItem* dep) const { return {counts.Value(dep).online, counts.Value(dep).total}; }
};

TEST(TreeDepCounts, DevicesAndStandInChannelsCountInEveryDepartmentAbove)
{
    Counted c(true);
    // The channel below a device is no device; the camera's channel standing under Yard is one.
    EXPECT_EQ(std::make_pair(2, 4), c.Of(c.top));
    EXPECT_EQ(std::make_pair(2, 4), c.Of(c.north));
    EXPECT_EQ(std::make_pair(1, 2), c.Of(c.yard));
    EXPECT_EQ(QStringLiteral("Roof (2/4)"), c.top->data(0));
    EXPECT_EQ(QStringLiteral("North (2/4)"), c.north->data(0));
    EXPECT_EQ(QStringLiteral("Yard (1/2)"), c.yard->data(0));
    // Every count of a department is told, nearest first: Yard twice, North and Roof four times.
    EXPECT_EQ(10u, c.changed.size());
    EXPECT_EQ((std::vector<TreeItem*>{c.north, c.top}), std::vector<TreeItem*>(c.changed.begin(), c.changed.begin() + 2));
}

TEST(TreeDepCounts, TakingBackASubtreeLowersEveryDepartmentAboveItOnce)
{
    Counted c(true);
    c.counts.TakeBack(c.yard);
    EXPECT_EQ(std::make_pair(0, 0), c.Of(c.yard));
    EXPECT_EQ(std::make_pair(1, 2), c.Of(c.north));
    EXPECT_EQ(QStringLiteral("Roof (1/2)"), c.top->data(0));
    // A channel below its device changes nothing.
    c.counts.TakeBack(c.y1c);
    EXPECT_EQ(std::make_pair(1, 2), c.Of(c.north));
}

TEST(TreeDepCounts, OnlineChangesFollowWithTheirLabels)
{
    Counted c(true);
    c.relabelled.clear();
    c.counts.RaiseOnline(c.n2, true);
    EXPECT_EQ(std::make_pair(3, 4), c.Of(c.north));
    EXPECT_EQ(QStringLiteral("North (3/4)"), c.north->data(0));
    EXPECT_EQ((std::vector<TreeItem*>{c.north, c.top}), c.relabelled);
    c.counts.RaiseOnline(c.y1, false);
    EXPECT_EQ(QStringLiteral("Yard (0/2)"), c.yard->data(0));
}

TEST(TreeDepCounts, LabelsCarryCountsOnlyWhileTheyShow)
{
    Counted c(false);
    EXPECT_EQ(QStringLiteral("North"), c.north->data(0));
    EXPECT_TRUE(c.relabelled.empty());
    c.options.m_bShowCount = true;
    c.counts.RelabelAll();
    EXPECT_EQ(QStringLiteral("North (2/4)"), c.north->data(0));
    // A renamed department keeps its counts after the new name.
    c.north->SetName(QStringLiteral("North (old) Wing"));
    c.counts.Relabel(c.north);
    EXPECT_EQ(QStringLiteral("North (old) Wing (2/4)"), c.north->data(0));
    EXPECT_EQ(QStringLiteral("Apex (0/0)"), TreeDepCounts::CountLabel(QStringLiteral("Apex"), {}));
}

TEST(TreeDepCounts, ForgottenItemsKeepNoCounts)
{
    Counted c(true);
    c.counts.ForgetSubtree(c.north);
    EXPECT_FALSE(c.counts.Contains(c.north));
    EXPECT_FALSE(c.counts.Contains(c.yard));
    EXPECT_TRUE(c.counts.Contains(c.top));
    EXPECT_EQ(std::make_pair(0, 0), c.Of(c.yard));
}

TEST(TreeDepCounts, ABuildIsCountedBesideTheShownCounts)
{
    Counted c(true);
    // A detached tree: its top department has no parent.
    OrgItems built;
    TreeDepCounts::Map map;
    TreeDepCounts::CountInBuild(map, built.n1, 1, +1);
    TreeDepCounts::CountInBuild(map, built.n2, 0, +1);
    TreeDepCounts::CountInBuild(map, built.n2, 0, -1);
    EXPECT_EQ(1, map.value(built.north).total);
    EXPECT_EQ(1, map.value(built.north).online);
    EXPECT_EQ(1, map.value(built.top).total);
    EXPECT_FALSE(map.contains(built.yard));
    c.counts.ShowCounts(map);
    EXPECT_EQ(QStringLiteral("North (1/1)"), built.north->data(0));
    EXPECT_EQ(QStringLiteral("Yard"), built.yard->data(0));
    // Swapped in whole.
    c.counts.swap(map);
    EXPECT_EQ(1, c.counts.Value(built.top).total);
    EXPECT_FALSE(c.counts.Contains(c.north));
}

} // namespace
} // namespace treetest
