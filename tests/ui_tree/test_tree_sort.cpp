// Sorting the tree read from the worker's document: names descending and
// ascending, equal names in row order or reversed, addresses while shown.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"

namespace treetest {
namespace {

using Wyn::TreeItem;

const char* const kDoc = R"XML(<Department id="001" name="Top">
  <Department id="001001" name="a-site">
    <Device id="31" name="Gate" type="6" status="1" ip="198.51.100.31">
      <Channel id="31$1$0$1" chnl_dev_ip="198.51.100.31" name="Gate" unit_type="1" device_type="6" status="1" chnl_right="7"/>
    </Device>
    <Device id="32" name="Yard" type="6" status="0" ip="198.51.100.9">
      <Channel id="32$1$0$1" chnl_dev_ip="198.51.100.9" name="Yard 1" unit_type="1" device_type="6" status="0"/>
    </Device>
    <Device id="33" name="Gate" type="6" status="1" ip="198.51.100.2">
      <Channel id="33$1$0$1" chnl_dev_ip="198.51.100.2" name="Gate" unit_type="1" device_type="6" status="1"/>
    </Device>
  </Department>
  <Department id="001002" name="b-site">
    <Device id="34" name="Dock" type="6" status="1" ip="198.51.100.40">
      <Channel id="34$1$0$1" chnl_dev_ip="198.51.100.40" name="Dock 1" unit_type="1" device_type="6" status="1"/>
    </Device>
  </Department>
</Department>)XML";

// The device ids of an item's children (channels stand for their devices
// while the type filter is off), in row order.
QStringList Ids(TreeItem* item)
{
    QStringList out;
    if (item)
        for (TreeItem* c : item->children())
            out << c->GetId().section(QLatin1Char('$'), 0, 0);
    return out;
}

class TreeSort : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.SetShowCount(true);
        w.SetSecondTreeAllowed(true);
        w.SetTreeTypeMask(EveryKind());
        ctrl = w.TreeCtrl();
        ctrl->NotifySecondTree(1);
        ASSERT_TRUE(WaitUntil([&] { return w.IsSecondTreeShown(); }, 5000));
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyReCreateTree("", kDoc);
        ASSERT_TRUE(loaded.wait(5000));
    }
    TreeItem* Site() const { return w.FindItem("001001"); }
    Wyn::QDeviceTreeWndOrg w{nullptr};
    Wyn::QDeviceTreeCtrl* ctrl = nullptr;
};

TEST_F(TreeSort, NamesDescendingKeepEqualNamesInRowOrderAndAscendingReverseThem)
{
    ASSERT_EQ((QStringList{"31", "32", "33"}), Ids(Site()));
    w.SetSortMode(1);
    EXPECT_EQ((QStringList{"001002", "001001"}), Ids(w.GetRootItem()));
    EXPECT_EQ((QStringList{"32", "31", "33"}), Ids(Site()));
    w.SetSortMode(2);
    EXPECT_EQ((QStringList{"001001", "001002"}), Ids(w.GetRootItem()));
    EXPECT_EQ((QStringList{"33", "31", "32"}), Ids(Site()));
    // What the items carry survives the rewrite.
    TreeItem* gate = w.FindItem("31$1$0$1");
    ASSERT_NE(nullptr, gate);
    EXPECT_EQ(Site(), gate->parent());
    EXPECT_EQ(1, gate->GetStatus() & 0x1);
    EXPECT_EQ(7, gate->GetChnlRight());
    EXPECT_EQ(1, gate->GetUnitType());
    EXPECT_EQ(6, gate->GetDeviceType());
    EXPECT_EQ(QStringLiteral("a-site (2/3)"), Site()->data(0));
    EXPECT_EQ(2, Wyn::TreeCtrlProbe::SortMode(*ctrl));
}

TEST_F(TreeSort, AddressesOrderTheDevicesWhileTheyAreShown)
{
    // Devices kept as items: the tree read again with the type filter on.
    ctrl->Options().m_filter.m_bTypeFilter = true;
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->NotifyReCreateTree("", kDoc);
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_NE(nullptr, w.FindItem("31"));
    w.SetSortMode(2);
    ASSERT_EQ((QStringList{"33", "31", "32"}), Ids(Site()));
    // Addresses shown: the sorted tree is sorted again by address.
    w.SetNameMode(1);
    EXPECT_EQ((QStringList{"33", "32", "31"}), Ids(Site()));
    EXPECT_EQ(QStringLiteral("198.51.100.2"), w.FindItem("33")->data(0));
    w.SetSortMode(1);
    EXPECT_EQ((QStringList{"31", "32", "33"}), Ids(Site()));
    // Departments come first in descending order, by name.
    EXPECT_EQ((QStringList{"001002", "001001"}), Ids(w.GetRootItem()));
}

TEST_F(TreeSort, TheSameModeChangesNothing)
{
    w.SetSortMode(1);
    TreeItem* top = w.GetRootItem();
    w.SetSortMode(1);
    EXPECT_EQ(top, w.GetRootItem());
    EXPECT_EQ(1, Wyn::TreeCtrlProbe::SortMode(*ctrl));
    // The tree delivered again comes in its delivered order.
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->NotifyReCreateTree("", kDoc);
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(0, Wyn::TreeCtrlProbe::SortMode(*ctrl));
    EXPECT_EQ((QStringList{"31", "32", "33"}), Ids(Site()));
}

} // namespace
} // namespace treetest
