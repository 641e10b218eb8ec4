// The live view's organisation tree against tolva-sim: the column shows the
// demo's labels whole, and an organisation with a second tree shows that tree.
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QCoreApplication>
#include <QSplitter>
#include <QTest>
#include <functional>

#include "tests/ui_ptz/PtzFakes.h"
#include "tests/ui_tree/DemoSimFixture.h"
#include "tests/ui_tree/TreeCtrlProbe.h"
#include "tests/ui_tree/SecondTreeSimFixture.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "components/DeviceInfo/IDeviceInfoComponent.h"
#include "components/RealStream/RealStream.h"
#include "components/Render/Render.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "tests/ui_realmonitor/LiveParts.h"
#include "ui/RealMonitor/QRealMonitorCtrl.h"
#include "ui/RealMonitor/QRealMonitorIVSB.h"
#include "ui/VideoWnd/QRealMonitorWnd.h"
#include "ui/VideoWnd/QSmartWnd.h"
#include "ui/VideoWnd/QSmartWndVideo.h"
#include "ui/VideoWnd/RealWndInfo.h"

namespace {

using treetest::WaitUntil;
using Wyn::TreeItem;

void ForEachItem(TreeItem* top, const std::function<void(TreeItem*)>& f)
{
    if (!top)
        return;
    f(top);
    for (TreeItem* c : top->children())
        ForEachItem(c, f);
}

class LiveTreeDemo : public treetest::DemoSimFixture {};

// The column keeps its 186 px with the demo's tree open; a label it cannot
// hold whole is read whole in the item's tool tip.
TEST_F(LiveTreeDemo, TheColumnKeepsItsWidthAndCutLabelsAreReadInTheirTips)
{
    Wyn::QRealMonitorCtrl module;
    module.InitVideoWnd(tree, 1, nullptr, 0);
    module.SetDeviceInfoComponent(device);
    module.SetTreeMsgWorker(worker);
    module.resize(1280, 800);
    module.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&module));
    module.InitTrees();
    Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
    ASSERT_TRUE(WaitUntil([&] { return org->GetRootItem() != nullptr; }, 30000));
    Wyn::QDeviceTreeCtrl* ctrl = org->TreeCtrl();
    QWidget* column = module.findChild<QWidget*>(QStringLiteral("wgtRightBar"));
    QCoreApplication::processEvents();
    EXPECT_EQ(186, column->width());
    int shown = 0;
    ForEachItem(org->GetRootItem(), [&](TreeItem* item) {
        const QModelIndex index = ctrl->Model()->IndexFromItem(item);
        const QRect rect = ctrl->visualRect(index);
        if (!rect.isValid() || rect.bottom() < 0 || rect.top() > ctrl->viewport()->height())
            return;
        ++shown;
        QStyleOptionViewItem option;
        option.initFrom(ctrl);
        option.features = QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration;
        option.decorationSize = QSize(16, 16);
        const int need = ctrl->itemDelegate()->sizeHint(option, index).width();
        if (rect.left() + need > ctrl->viewport()->width())
            EXPECT_EQ(item->data(0), index.data(Qt::ToolTipRole).toString()) << item->data(0).toStdString();
    });
    EXPECT_GE(shown, 20) << "the demo's departments, devices and channels are open";
    module.UnInitModule();
}

class LiveTreeSecond : public treetest::SecondTreeSimFixture {};

// With the hub's worker the organisation tree shows the second tree of an
// organisation that has one, with its live status.
TEST_F(LiveTreeSecond, OrganisationTreeShowsTheSecondTree)
{
    Wyn::QRealMonitorCtrl module;
    module.InitVideoWnd(tree, 1, nullptr, 0);
    module.SetDeviceInfoComponent(device);
    module.SetTreeMsgWorker(worker);
    module.resize(1280, 800);
    module.show();
    module.InitTrees();
    Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
    EXPECT_TRUE(org->IsSecondTreeAllowed());
    ASSERT_TRUE(WaitUntil(
        [&] { return org->IsSecondTreeShown() && org->GetRootItem() && org->GetRootItem()->GetId() == "002"; }, 30000));
    EXPECT_FALSE(org->IsTypeFilterOn());
    QStringList labels;
    ForEachItem(org->GetRootItem(), [&](TreeItem* i) { labels << i->data(0); });
    // The live view's node kinds leave the alarm input out.
    EXPECT_EQ((QStringList{"Patrol Routes (2/2)", "Night Round (1/1)", "Roof East", "Roof North"}), labels)
        << labels.join('|').toStdString();
    TreeItem* north = org->FindItem("1000001$1$0$1");
    ASSERT_NE(nullptr, north);
    EXPECT_TRUE(north->IsVideoChannel());
    module.UnInitModule();
    EXPECT_EQ(nullptr, Wyn::TreeCtrlProbe::Worker(*org->TreeCtrl()));
}

// The behaviour-analysis variant's tree shows the second tree the same way.
TEST_F(LiveTreeSecond, VariantTreeShowsTheSecondTree)
{
    Wyn::QRealMonitorIVSB module;
    module.InitVideoWnd(tree, 1, nullptr, 0);
    module.SetDeviceInfoComponent(device);
    module.SetTreeMsgWorker(worker);
    module.show();
    module.InitTrees();
    Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
    EXPECT_TRUE(org->IsSecondTreeAllowed());
    ASSERT_TRUE(WaitUntil(
        [&] { return org->IsSecondTreeShown() && org->GetRootItem() && org->GetRootItem()->GetId() == "002"; }, 30000));
    EXPECT_TRUE(org->GetRootItem()->data(0).startsWith(QStringLiteral("Patrol Routes")));
    module.UnInitModule();
}

// Without the worker nothing feeds the trees: they stay empty.
TEST_F(LiveTreeSecond, WithoutTheWorkerTheTreesStayEmpty)
{
    Wyn::QRealMonitorCtrl module;
    module.InitVideoWnd(tree, 1, nullptr, 0);
    module.SetDeviceInfoComponent(device);
    module.show();
    module.InitTrees();
    Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
    QTest::qWait(500);
    EXPECT_EQ(nullptr, org->GetRootItem());
    EXPECT_FALSE(org->IsSecondTreeShown());
    EXPECT_FALSE(org->IsTreeLoaded());
    module.UnInitModule();
}

// The hub's bridge: the device information's group changes reach the module
// on its own thread.
class GroupChangeRelay final : public Wyn::IDeviceInfoListener {
public:
    explicit GroupChangeRelay(Wyn::QRealMonitorCtrl* module) : m_module(module) {}
    int OnGroupChange(int kind, const char* code) override
    {
        const QString dep = QString::fromUtf8(code ? code : "");
        QMetaObject::invokeMethod(
            m_module, [this, kind, dep] { m_module->OnGroupChange(kind, dep); }, Qt::QueuedConnection);
        return 0;
    }

private:
    Wyn::QRealMonitorCtrl* m_module;
};

// Changed rights in an organisation without a second tree: every window
// closes and the windows whose channels are still in the organisation open
// again (nothing lies below the absent second tree's root).
TEST_F(LiveTreeDemo, ChangedRightsOpenTheWindowsOfChannelsStillInTheOrganisation)
{
    Wyn::Render render;
    Wyn::RealStream live;
    ptztest::FakeOprLog oprLog;
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, live.Init(entity));
    {
        Wyn::QRealMonitorCtrl module;
        module.InitVideoWnd(tree, 1, nullptr, 0);
        ASSERT_EQ(0, module.SetStreamComponents(&live, &render, &oprLog));
        module.SetDeviceInfoComponent(device);
        module.SetTreeMsgWorker(worker);
        module.resize(1280, 800);
        module.show();
        module.InitTrees();
        Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
        ASSERT_TRUE(WaitUntil([&] { return org->IsTreeLoaded(); }, 30000));
        ASSERT_FALSE(org->IsSecondTreeShown());
        Wyn::QRealMonitorWnd* grid = module.Grid();
        auto record = [&](int w) {
            Wyn::RealWndInfo info;
            grid->GetWndInfo(w, &info);
            return info;
        };
        ASSERT_EQ(0, grid->OpenVideo(QStringLiteral("1000001$1$0$2"), 1, 1, 0, 1));
        const int before = record(0).nLiveSession;
        ASSERT_GT(before, 0);
        EXPECT_EQ(0, module.OnGrantChange());
        EXPECT_EQ(QStringLiteral("1000001$1$0$2"), record(0).strCameraId);
        EXPECT_GT(record(0).nLiveSession, 0);
        EXPECT_NE(before, record(0).nLiveSession);
        module.UnInitModule();
    }
    live.DetachComponent();
    render.StopRender();
}

// A department leaves the second tree the organisation tree shows: the window
// whose channel was in it closes and says so; the window whose channel stays
// in that tree keeps its channel.
TEST_F(LiveTreeSecond, ADepartmentLeavingTheShownTreeClosesTheWindowsOfItsChannels)
{
    Wyn::Render render;
    Wyn::RealStream live;
    ptztest::FakeOprLog oprLog;
    ASSERT_EQ(0, render.StartRender());
    ASSERT_EQ(0, live.Init(entity));
    {
        Wyn::QRealMonitorCtrl module;
        module.InitVideoWnd(tree, 1, nullptr, 0);
        ASSERT_EQ(0, module.SetStreamComponents(&live, &render, &oprLog));
        module.SetDeviceInfoComponent(device);
        module.SetTreeMsgWorker(worker);
        module.resize(1280, 800);
        module.show();
        module.InitTrees();
        Wyn::QDeviceTreeWnd* org = Wyn::OrgTreeOf(module);
        ASSERT_TRUE(WaitUntil([&] { return org->IsSecondTreeShown() && org->IsTreeLoaded(); }, 30000));
        Wyn::QRealMonitorWnd* grid = module.Grid();
        const QString roofEast = QStringLiteral("1000001$1$0$2"), roofNorth = QStringLiteral("1000001$1$0$1");
        ASSERT_EQ(0, grid->OpenVideo(roofEast, 1, 1, 0, 0));
        ASSERT_EQ(0, grid->OpenVideo(roofNorth, 1, 1, 1, 0));
        auto camera = [&](int w) {
            Wyn::RealWndInfo info;
            grid->GetWndInfo(w, &info);
            return info.strCameraId;
        };
        GroupChangeRelay relay(&module);
        ASSERT_EQ(0, device->AddListen(&relay));
        // Night Round (002001), which holds Roof East, is deleted.
        ASSERT_EQ(0u, sim.command("notify org-change 6 002001").rfind("ok org-change", 0));
        const bool closed = WaitUntil([&] { return camera(0).isEmpty(); }, 20000);
        device->DeleteListen(&relay);
        ASSERT_TRUE(closed);
        EXPECT_EQ(grid->SmartWnd()->Cell(0)->Text(),
                  QCoreApplication::translate("QRealMonitorWnd", "STR_CHNL_REMOVED"));
        EXPECT_EQ(roofNorth, camera(1));
        module.UnInitModule();
    }
    live.DetachComponent();
    render.StopRender();
}

} // namespace
