// Mouse presses, tooltips and check boxes of the tree control.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "tests/ui_tree/FavWorkerFixture.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeItem;

const char* const kDoc = R"XML(<Department id="001" name="Top">
  <Department id="001001" name="Site">
    <Device id="20" name="Yard NVR" type="6" status="1" ip="198.51.100.20">
      <Channel id="20$1$0$1" name="Yard 1" unit_type="1" device_type="6" status="1"/>
      <Channel id="20$1$0$2" name="Yard 2" unit_type="1" device_type="6" status="1"/>
    </Device>
  </Department>
</Department>)XML";

// An organisation window showing kDoc (read as its second tree, devices kept).
::testing::AssertionResult Show(Wyn::QDeviceTreeWndOrg& w, bool checkable, bool alone)
{
    w.SetSecondTreeAllowed(true);
    w.TreeCtrl()->Options().m_bCheckable = checkable;
    w.TreeCtrl()->Options().m_bCheckAlone = alone;
    w.TreeCtrl()->NotifySecondTree(1);
    if (!WaitUntil([&] { return w.IsSecondTreeShown(); }, 5000))
        return ::testing::AssertionFailure() << "no second tree";
    w.TreeCtrl()->Options().m_filter.m_bTypeFilter = true;
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.TreeCtrl()->NotifyReCreateTree("", kDoc);
    if (!loaded.wait(5000))
        return ::testing::AssertionFailure() << "not read";
    w.resize(300, 400);
    w.show();
    w.TreeCtrl()->expandAll();
    if (!QTest::qWaitForWindowExposed(&w))
        return ::testing::AssertionFailure() << "not shown";
    return ::testing::AssertionSuccess();
}

QPoint LabelPos(Wyn::QDeviceTreeCtrl* ctrl, TreeItem* item)
{
    const QRect r = ctrl->visualRect(ctrl->Model()->IndexFromItem(item));
    return QPoint(r.right() - 4, r.center().y());
}

TEST(TreeInput, RightPressesReportTheItemAndTheWindowButNotForTheRoot)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    ASSERT_TRUE(Show(w, false, false));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    QSignalSpy item(ctrl, &Wyn::QDeviceTreeCtrl::sgnItemRClicked);
    QSignalSpy wnd(&w, &Wyn::QDeviceTreeWnd::sgnTreeWndRClicked);
    QSignalSpy left(ctrl, &Wyn::QDeviceTreeCtrl::sgnItemClicked);
    // What the window tells its module of the same presses.
    QSignalSpy wndLeft(&w, &Wyn::QDeviceTreeWnd::sgnItemClicked);
    QSignalSpy wndItem(&w, &Wyn::QDeviceTreeWnd::sgnItemRClicked);
    QStringList order;
    QObject::connect(&w, &Wyn::QDeviceTreeWnd::sgnItemRClicked, [&] { order << QStringLiteral("item"); });
    QObject::connect(&w, &Wyn::QDeviceTreeWnd::sgnTreeWndRClicked, [&] { order << QStringLiteral("window"); });
    const struct {
        const char* what;
        TreeItem* at;
        Qt::MouseButton button;
        int items, wnds, lefts;
        QStringList order;
    } cases[] = {
        {"the organisation root", w.GetRootItem(), Qt::RightButton, 1, 0, 0, {"item"}},
        {"a device", w.FindItem("20"), Qt::RightButton, 1, 1, 0, {"item", "window"}},
        {"empty space", nullptr, Qt::RightButton, 0, 1, 0, {"window"}},
        {"a left press on a channel", w.FindItem("20$1$0$1"), Qt::LeftButton, 0, 0, 1, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        item.clear();
        wnd.clear();
        left.clear();
        wndLeft.clear();
        wndItem.clear();
        order.clear();
        const QPoint at = c.at ? LabelPos(ctrl, c.at) : QPoint(10, ctrl->viewport()->height() - 5);
        // Through the window, as the platform delivers a press: a right one brings its context-menu event.
        const QPoint inWindow = ctrl->viewport()->mapTo(&w, at);
        QTest::mousePress(w.windowHandle(), c.button, Qt::NoModifier, inWindow);
        QTest::mouseRelease(w.windowHandle(), c.button, Qt::NoModifier, inWindow);
        EXPECT_EQ(c.items, item.count());
        EXPECT_EQ(c.wnds, wnd.count());
        EXPECT_EQ(c.lefts, left.count());
        EXPECT_EQ(c.lefts, wndLeft.count());
        EXPECT_EQ(c.items, wndItem.count());
        EXPECT_EQ(c.order.join(QLatin1Char(',')).toStdString(), order.join(QLatin1Char(',')).toStdString());
        if (c.items == 1 && item.count() == 1) {
            EXPECT_EQ(c.at, item.at(0).at(0).value<TreeItem*>());
        }
    }
}

TEST(TreeInput, DoubleClicksReachTheWindowThroughTheControl)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    ASSERT_TRUE(Show(w, false, false));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    QSignalSpy fromCtrl(ctrl, &Wyn::QDeviceTreeCtrl::sgnItemDbClicked);
    QSignalSpy fromWnd(&w, &Wyn::QDeviceTreeWnd::sgnItemDbClicked);
    TreeItem* channel = w.FindItem("20$1$0$2");
    ASSERT_NE(nullptr, channel);
    const QPoint at = LabelPos(ctrl, channel);
    QTest::mouseClick(ctrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(ctrl->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    ASSERT_EQ(1, fromCtrl.count());
    EXPECT_EQ(channel, fromCtrl.at(0).at(0).value<TreeItem*>());
    ASSERT_EQ(1, fromWnd.count());
    EXPECT_EQ(channel, fromWnd.at(0).at(0).value<TreeItem*>());
    EXPECT_EQ(&w, fromWnd.at(0).at(1).value<QWidget*>());
}

// The view's item API: the top item comes and goes with its rows, and a
// changed row is reported with its item.
TEST(TreeView, TopItemFollowsTheRowsAndChangedRowsNameTheirItem)
{
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    QSignalSpy changed(&ctrl, &Wyn::QTreeCtrlEx::itemChanged);
    auto* top = new TreeItem(&ctrl, ctrl.GetInvisibleRoot());
    top->SetName(QStringLiteral("Top"));
    top->setData(0, QStringLiteral("Top"));
    ctrl.InsertTopItem(0, top);
    ASSERT_EQ(top, ctrl.GetRootItem());
    EXPECT_EQ(1, ctrl.Model()->rowCount());
    // A repaint is no change; a label written through the model is.
    ctrl.RefreshItem(top);
    EXPECT_EQ(0, changed.count());
    ctrl.Model()->setData(ctrl.Model()->IndexFromItem(top), QStringLiteral("Top 2"), Qt::EditRole);
    ASSERT_EQ(1, changed.count());
    EXPECT_EQ(top, changed.at(0).at(0).value<TreeItem*>());
    // A change of an index without item names nobody.
    emit ctrl.Model()->dataChanged(QModelIndex(), QModelIndex());
    EXPECT_EQ(1, changed.count());
    // Removing the top row leaves the tree without a top item.
    ctrl.BeginRemoveRows(ctrl.GetInvisibleRoot(), 0, 0);
    ctrl.GetInvisibleRoot()->removeChild(top);
    ctrl.EndRemoveRows();
    EXPECT_EQ(nullptr, ctrl.GetRootItem());
    EXPECT_EQ(0, ctrl.Model()->rowCount());
    delete top;
}

TEST(TreeInput, ChecksSpreadToChildrenAndParentsUnlessAlone)
{
    for (bool alone : {false, true}) {
        SCOPED_TRACE(alone);
        Wyn::QDeviceTreeWndOrg w(nullptr);
        w.SetTreeTypeMask(EveryKind());
        ASSERT_TRUE(Show(w, true, alone));
        Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
        TreeItem* nvr = w.FindItem("20");
        TreeItem* yard1 = w.FindItem("20$1$0$1");
        TreeItem* yard2 = w.FindItem("20$1$0$2");
        for (TreeItem* i : {w.GetRootItem(), nvr, yard1, yard2})
            ASSERT_EQ(Qt::Unchecked, i->checkState(0));
        QSignalSpy checks(&w, &Wyn::QDeviceTreeWnd::sgnItemCheck);
        // A click on the label toggles nothing and reports nothing.
        QTest::mouseClick(ctrl->viewport(), Qt::LeftButton, Qt::NoModifier, LabelPos(ctrl, yard1));
        EXPECT_EQ(0, checks.count());
        // The box of the first channel, then of the second, as the view toggles them.
        auto toggle = [&](TreeItem* i, Qt::CheckState to) {
            ctrl->Model()->setData(ctrl->Model()->IndexFromItem(i), int(to), Qt::CheckStateRole);
            emit ctrl->itemClicked(i, 0);
        };
        toggle(yard1, Qt::Checked);
        ASSERT_EQ(1, checks.count());
        EXPECT_EQ(yard1, checks.at(0).at(0).value<TreeItem*>());
        EXPECT_TRUE(checks.at(0).at(1).toBool());
        EXPECT_EQ(Qt::Unchecked, nvr->checkState(0));
        toggle(yard2, Qt::Checked);
        std::list<TreeItem*> checked;
        w.GetCheckedItems(checked);
        const std::list<TreeItem*> all = {w.GetRootItem(), w.GetRootItem()->child(0), nvr, yard1, yard2};
        EXPECT_EQ(alone ? std::list<TreeItem*>({yard1, yard2}) : all, checked);
        // Unchecking one channel unchecks every checked ancestor.
        toggle(yard1, Qt::Unchecked);
        w.GetCheckedItems(checked);
        EXPECT_EQ(std::list<TreeItem*>({yard2}), checked);
        EXPECT_EQ(3, checks.count());
        // Checking the top item from the code checks everything below it.
        ctrl->SetItemChecked(w.GetRootItem(), true, true);
        w.GetCheckedItems(checked);
        EXPECT_EQ(alone ? std::list<TreeItem*>({w.GetRootItem(), yard2}) : all, checked);
        EXPECT_EQ(3, checks.count());
        EXPECT_EQ(int(checked.size()), Wyn::TreeCtrlProbe::CheckedItems(*ctrl).size());
    }
}

TEST(TreeInput, ToolTipsShowTheAddressAndTheMaker)
{
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ctrl.Options().m_filter.typeMask = NodeTypeMask::Bits({0, 1, 2, 6, 15, 19});
    auto device = [](const char* ip, const char* provider) {
        auto* d = new TreeItem(nullptr, nullptr);
        d->SetTypeMask(Wyn::GetDeviceKindMask(6));
        d->SetIp(QString::fromLatin1(ip));
        d->SetProvider(QString::fromLatin1(provider));
        return d;
    };
    auto channel = [](int deviceType, const char* provider) {
        auto* c = new TreeItem(nullptr, nullptr);
        c->SetTypeMask(Wyn::GetChannelKindMask(1, deviceType, 0, 0));
        c->SetKindMask(Wyn::GetDeviceKindMask(deviceType));
        c->SetProvider(QString::fromLatin1(provider));
        c->SetChnlIp(QStringLiteral("192.0.2.7"));
        c->SetChnlDevIp(QStringLiteral("192.0.2.8"));
        return c;
    };
    const struct {
        const char* what;
        TreeItem* item;
        int language;
        const char* tip;
    } cases[] = {
        {"a device of a known maker", device("198.51.100.20", "2"), 1, "198.51.100.20 Hik"},
        {"the last maker of the table", device("198.51.100.21", "99"), 1, "198.51.100.21 Else"},
        {"an unknown maker", device("198.51.100.22", "77"), 1, ""},
        {"an unknown maker in language 2", device("198.51.100.22", "77"), 2, "198.51.100.22"},
        {"a single-channel camera's channel", channel(2, "11"), 1, "192.0.2.8 Bosch"},
        {"a channel of an NVR", channel(6, "11"), 1, "192.0.2.7"},
        {"a channel of a recorder", channel(1, "11"), 1, ""},
        {"no item", nullptr, 1, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Wyn::TreeCtrlProbe::SetLanguage(ctrl, c.language);
        EXPECT_EQ(QString::fromLatin1(c.tip), ctrl.BuildToolTip(c.item));
        delete c.item;
    }
}

TEST(TreeInput, InitialisationWithNodeKindsNeedsAWorker)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    EXPECT_EQ(-1, w.InitDeviceTreeCtrl(NodeTypeMask::Bits({0, 1, 2, 6}), true, true, 0xF, 0, true, "", 0x7fff));
    // The options are kept all the same.
    EXPECT_TRUE(Wyn::TreeCtrlProbe::IsCheckable(*w.TreeCtrl()));
    EXPECT_FALSE(Wyn::TreeCtrlProbe::IsCheckAlone(*w.TreeCtrl()));
    EXPECT_TRUE(Wyn::TreeCtrlProbe::ShowCount(*w.TreeCtrl()));
    EXPECT_TRUE(w.IsSecondTreeAllowed());
    EXPECT_EQ(nullptr, w.GetRootItem());
    EXPECT_EQ(NodeTypeMask::Bits({0, 1, 2, 6}), w.TreeCtrl()->Options().m_filter.typeMask);
    // Favourites and history trees keep their node kinds too.
    Wyn::QDeviceTreeWndFav fav(nullptr);
    Wyn::QDeviceTreeWndHistory his(nullptr);
    for (Wyn::QDeviceTreeWnd* other : {static_cast<Wyn::QDeviceTreeWnd*>(&fav), static_cast<Wyn::QDeviceTreeWnd*>(&his)}) {
        EXPECT_EQ(-1, other->InitDeviceTreeCtrl(NodeTypeMask::Bits({2, 3}), false, false, 0xF, 0, false, "", 0x7fff));
        EXPECT_EQ(NodeTypeMask::Bits({2, 3}), other->TreeCtrl()->Options().m_filter.typeMask);
    }
}

// Outside favourites a device with channels is asked about as there, and
// whatever the answer its tree keeps it; a channel is not asked about.
TEST(TreeInput, DeletingOutsideFavouritesAsksAndKeepsTheItem)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    ASSERT_TRUE(Show(w, false, false));
    TreeItem* nvr = w.FindItem("20");
    ASSERT_NE(nullptr, nvr);
    const QStringList before = Labels(w.GetRootItem());
    QSignalSpy removed(w.TreeCtrl()->Model(), &QAbstractItemModel::rowsRemoved);
    {
        Answerer answers({"cancel"});
        EXPECT_EQ(2, w.DeleteItem(nvr));
        EXPECT_EQ(QStringList({"Node has child, delete or not"}), answers.texts);
    }
    {
        Answerer answers({"ok"});
        EXPECT_EQ(0, w.DeleteItem(nvr));
        EXPECT_EQ(QStringList({"Node has child, delete or not"}), answers.texts);
    }
    {
        Answerer answers;
        EXPECT_EQ(0, w.DeleteItem(w.FindItem("20$1$0$1")));
        EXPECT_TRUE(answers.texts.isEmpty());
    }
    EXPECT_EQ(nvr, w.FindItem("20"));
    EXPECT_EQ(before, Labels(w.GetRootItem()));
    EXPECT_EQ(0, removed.count());
}

TEST(TreeInput, WindowClearsItsTreeAndAnswersWithoutAWorker)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    ASSERT_TRUE(Show(w, true, false));
    EXPECT_EQ(0, w.DeleteItem(nullptr));
    EXPECT_FALSE(w.HasEncoderUnit("20")) << "no worker";
    EXPECT_FALSE(w.HasEncoderUnit(static_cast<const char*>(nullptr)));
    w.SetItemCheckedById("20", true);
    w.ClearTree();
    EXPECT_EQ(nullptr, w.GetRootItem());
    EXPECT_EQ(nullptr, w.FindItem("20"));
    EXPECT_TRUE(Wyn::TreeCtrlProbe::CheckedItems(*w.TreeCtrl()).isEmpty());
    w.ClearTree();
}

} // namespace
} // namespace treetest
