// The id index of a tree without a view: shared ids, departments, subtrees forgotten.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeIdIndex.h"

namespace treetest {
namespace {

using Wyn::TreeIdIndex;
using Wyn::TreeItem;

struct Indexed : OrgItems {
    TreeIdIndex ids;
    TreeItem* again = AddItem(yard, {2}, "n1", "Door again");
    Indexed()
    {
        for (TreeItem* i : {top, north, n1, n2, yard, y1, y1c, cam, again})
            ids.insert(i->GetId(), i);
    }
};

TEST(TreeIdIndex, TheEarliestIndexedItemOfAnIdIsFound)
{
    Indexed x;
    EXPECT_EQ(x.n1, x.ids.FirstItemOfId(QStringLiteral("n1")));
    EXPECT_EQ((QList<TreeItem*>{x.again, x.n1}), x.ids.ItemsOfId(QStringLiteral("n1")));
    EXPECT_EQ(nullptr, x.ids.FirstItemOfId(QStringLiteral("none")));
    EXPECT_EQ(nullptr, x.ids.FirstItemOfId(QString()));
}

TEST(TreeIdIndex, ADepartmentOfAnIdIsNeverAnotherKind)
{
    Indexed x;
    TreeItem* sameIdChannel = AddItem(x.yard, {2}, "0011", "Channel named like North");
    x.ids.insert(sameIdChannel->GetId(), sameIdChannel);
    EXPECT_EQ(x.north, x.ids.DepartmentOfId(QStringLiteral("0011")));
    EXPECT_EQ(x.top, x.ids.DepartmentOfId(QStringLiteral("001")));
    EXPECT_EQ(nullptr, x.ids.DepartmentOfId(QStringLiteral("n1")));
}

TEST(TreeIdIndex, ASubtreeForgottenLeavesTheOtherItemsOfItsIds)
{
    Indexed x;
    std::vector<TreeItem*> told;
    x.ids.ForgetSubtree(x.yard, [&](TreeItem* i) { told.push_back(i); });
    EXPECT_EQ(5u, told.size());
    EXPECT_EQ(x.yard, told.front());
    EXPECT_EQ((QList<TreeItem*>{x.n1}), x.ids.ItemsOfId(QStringLiteral("n1")));
    EXPECT_FALSE(x.ids.contains(QStringLiteral("y1$1$0$0")));
    EXPECT_EQ(4, x.ids.size());
    x.ids.Forget(x.n1);
    EXPECT_EQ(nullptr, x.ids.FirstItemOfId(QStringLiteral("n1")));
}

} // namespace
} // namespace treetest
