// Check boxes without a view: the checked items and the spreading of a check.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeCheckSpread.h"

namespace treetest {
namespace {

using Wyn::TreeCheckSpread;
using Wyn::TreeItem;

struct Checked : OrgItems {
    TreeCheckSpread checks;
    std::vector<TreeItem*> marked;
    Checked()
    {
        checks.SetInvisibleRoot(root.get());
        checks.marked = [this](TreeItem* i) { marked.push_back(i); };
        for (TreeItem* i : {top, north, n1, n2, yard, y1, y1c, cam})
            i->setCheckState(0, Qt::Unchecked);
    }
    bool IsChecked(TreeItem* i) const { return i->checkState(0) == Qt::Checked && checks.contains(i); }
    bool IsClear(TreeItem* i) const { return i->checkState(0) == Qt::Unchecked && !checks.contains(i); }
};

TEST(TreeCheckSpread, CheckingTheLastUncheckedChildChecksEveryCompletedParent)
{
    Checked c;
    for (TreeItem* i : {c.n1, c.n2, c.y1, c.cam}) {
        c.checks.Mark(i, true);
        c.checks.Spread(i, true);
    }
    // y1's channel went with it; the top item is checked as the last parent.
    for (TreeItem* i : {c.y1c, c.yard, c.north, c.top})
        EXPECT_TRUE(c.IsChecked(i)) << i->GetName().toStdString();
    EXPECT_EQ(QStringLiteral("0011"), c.checks.Items().value(c.north));
    EXPECT_FALSE(c.checks.contains(c.root.get()));
}

TEST(TreeCheckSpread, UncheckingOneChildUnchecksEveryCheckedAncestor)
{
    Checked c;
    c.checks.Mark(c.top, true);
    c.checks.Spread(c.top, true);
    ASSERT_TRUE(c.IsChecked(c.cam));
    c.checks.Mark(c.cam, false);
    c.checks.Spread(c.cam, false);
    for (TreeItem* i : {c.cam, c.yard, c.north, c.top})
        EXPECT_TRUE(c.IsClear(i)) << i->GetName().toStdString();
    for (TreeItem* i : {c.n1, c.n2, c.y1, c.y1c})
        EXPECT_TRUE(c.IsChecked(i)) << i->GetName().toStdString();
}

TEST(TreeCheckSpread, AClickTogglesOnlyWhenTheBoxChanged)
{
    Checked c;
    // The box shows checked, the list does not hold it yet: a toggle.
    c.n1->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(c.checks.Toggled(c.n1));
    EXPECT_TRUE(c.checks.contains(c.n1));
    // A click on the label of a checked item changes nothing.
    EXPECT_FALSE(c.checks.Toggled(c.n1));
    c.n1->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(c.checks.Toggled(c.n1));
    EXPECT_FALSE(c.checks.contains(c.n1));
    EXPECT_FALSE(c.checks.Toggled(c.n2));
    EXPECT_TRUE(c.marked.empty());
}

TEST(TreeCheckSpread, MarksAreToldAndForgottenItemsLeaveTheList)
{
    Checked c;
    c.checks.Mark(c.yard, true);
    c.checks.SpreadDown(c.yard, true);
    EXPECT_EQ((std::vector<TreeItem*>{c.yard, c.y1, c.y1c, c.cam}), c.marked);
    c.checks.ForgetSubtree(c.y1);
    EXPECT_EQ(2, c.checks.Items().size());
    c.checks.clear();
    EXPECT_TRUE(c.checks.Items().isEmpty());
}

} // namespace
} // namespace treetest
