// Items taken out of a tree without a view: counts, maps and rows.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/ui_tree/TreeItemsFixture.h"
#include "ui/DeviceTree/TreeCheckSpread.h"
#include "ui/DeviceTree/TreeCtrlOptions.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItemRemoval.h"
#include "ui/DeviceTree/TreeModel.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

// OrgItems moved under a model: its invisible root holds the top item.
struct Removing {
    Wyn::TreeModel model{nullptr};
    Wyn::TreeCtrlOptions options;
    Wyn::TreeIdIndex ids;
    Wyn::TreeDepCounts counts{options};
    Wyn::TreeCheckSpread checked;
    Wyn::TreeItemRemoval removal{ids, counts, checked, &model};
    OrgItems org;

    Removing()
    {
        options.m_bShowCount = true;
        org.root->removeChild(org.top);
        org.top->setParent(model.RootItem());
        model.RootItem()->appendChild(org.top);
        model.SetTopItem(org.top);
        counts.SetInvisibleRoot(model.RootItem());
        for (TreeItem* i : {org.top, org.north, org.n1, org.n2, org.yard, org.y1, org.y1c, org.cam}) {
            ids.insert(i);
            if (i->GetTypeMask().Test(0) || i->GetTypeMask().Test(52))
                counts.Add(i);
        }
        for (TreeItem* d : {org.n1, org.n2, org.y1, org.cam})
            counts.CountDevice(d, +1);
        checked.Mark(org.y1, true);
        checked.Mark(org.y1c, true);
    }
};

TEST(TreeItemRemoval, ARemovedSubtreeLeavesTheCountsTheMapsAndItsRow)
{
    Removing r;
    QSignalSpy removed(&r.model, &QAbstractItemModel::rowsRemoved);
    r.removal.Remove(r.org.yard);
    ASSERT_EQ(1, removed.count());
    EXPECT_EQ(2, removed.at(0).at(1).toInt()); // Yard's row under North
    EXPECT_EQ(QStringLiteral("North (1/2)"), r.org.north->data(0));
    EXPECT_EQ(QStringLiteral("Roof (1/2)"), r.org.top->data(0));
    EXPECT_EQ(nullptr, r.ids.FirstItemOfId(QStringLiteral("y1$1$0$0")));
    EXPECT_EQ(nullptr, r.ids.FirstItemOfId(QStringLiteral("00111")));
    EXPECT_TRUE(r.checked.Items().isEmpty());
    EXPECT_EQ(2, r.counts.size()); // Roof and North
    EXPECT_EQ(2, r.org.north->childCount());
}

TEST(TreeItemRemoval, TheTopItemRemovedLeavesNoTopAndADeleteAnnouncesNoRow)
{
    Removing r;
    QSignalSpy removed(&r.model, &QAbstractItemModel::rowsRemoved);
    r.removal.Delete(r.org.n2);
    EXPECT_EQ(0, removed.count());
    EXPECT_EQ(QStringLiteral("North (2/3)"), r.org.north->data(0));
    r.removal.Remove(nullptr);
    r.removal.Remove(r.org.top);
    EXPECT_EQ(1, removed.count());
    EXPECT_EQ(nullptr, r.model.TopItem());
    EXPECT_EQ(0, r.model.rowCount());
    EXPECT_EQ(0, r.ids.size());
    EXPECT_EQ(0, r.counts.size());
}

} // namespace
} // namespace treetest
