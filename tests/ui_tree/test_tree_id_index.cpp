// The id index of a tree without a view: shared ids, departments, subtrees forgotten.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
            ids.insert(i);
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
    x.ids.insert(sameIdChannel);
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

// Thousands of items under a few hundred ids, some indexed twice, through
// every growth of the table and removals in between, against a list in the
// order of indexing: each id's items keep that order.
TEST(TreeIdIndex, ItemsOfAnIdKeepTheirOrderThroughGrowthAndRemovals)
{
    Wyn::TreeItem root(nullptr, nullptr);
    std::vector<TreeItem*> items;
    for (int k = 0; k < 3000; ++k)
        items.push_back(AddItem(&root, {1}, k % 7 == 0 ? "" : qPrintable(QStringLiteral("d%1").arg(k % 311)), "x"));
    TreeIdIndex ids;
    std::vector<TreeItem*> order;
    for (size_t k = 0; k < items.size(); ++k) {
        ids.insert(items[k]);
        order.push_back(items[k]);
        if (k % 5 == 0) {
            ids.insert(items[k / 2]);
            order.push_back(items[k / 2]);
        }
        if (k % 3 == 0) {
            TreeItem* gone = items[(k * 7919) % (k + 1)];
            const auto n = std::count(order.begin(), order.end(), gone);
            EXPECT_EQ(int(n), ids.remove(gone));
            order.erase(std::remove(order.begin(), order.end(), gone), order.end());
        }
    }
    ASSERT_EQ(int(order.size()), ids.size());
    std::map<QString, QList<TreeItem*>> expected;
    for (TreeItem* i : order)
        expected[i->GetId()].prepend(i);
    QList<QString> keys = ids.uniqueKeys();
    std::sort(keys.begin(), keys.end());
    QList<QString> expectedKeys;
    for (const auto& e : expected) {
        expectedKeys.append(e.first);
        EXPECT_EQ(e.second, ids.values(e.first)) << qPrintable(e.first);
        EXPECT_EQ(e.second.last(), ids.FirstItemOfId(e.first));
        EXPECT_TRUE(ids.contains(e.first));
    }
    EXPECT_EQ(expectedKeys, keys);
    EXPECT_FALSE(ids.contains(QStringLiteral("d311")));
    int seen = 0;
    ids.ForEach([&](TreeItem*) { ++seen; });
    EXPECT_EQ(ids.size(), seen);

    TreeIdIndex other;
    other.insert(items[1]);
    ids.swap(other);
    EXPECT_EQ(1, ids.size());
    EXPECT_EQ((QList<TreeItem*>{items[1]}), ids.values(items[1]->GetId()));
    EXPECT_EQ(int(order.size()), other.size());
    other.clear();
    EXPECT_EQ(0, other.size());
    EXPECT_TRUE(other.values(items[1]->GetId()).isEmpty());
    EXPECT_EQ(0, other.remove(items[1]));
}

} // namespace
} // namespace treetest
