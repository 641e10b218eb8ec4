// Tree controls as listeners of the tree message worker: status documents,
// the show-empty setting and the second organisation tree.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <functional>

#include "sdk/Src/PavoRecords.h"
#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/TreeLabels.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "tests/ui_tree/WorkerFixture.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeIconTable.h"
#include "ui/DeviceTree/TreeMsgTransfer.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeIconTable;
using Wyn::TreeItem;

TEST(TreeStatusDocs, ChangeTheItemsOfTheirIdsAndNothingElse)
{
    OrgWorker t(GeneratedOrgText(2, 3, 4));
    Wyn::QDeviceTreeCtrl ctrl(nullptr, 1);
    ASSERT_TRUE(LoadCounted(ctrl, t.worker));
    TreeItem* top = ctrl.GetRootItem();
    ASSERT_EQ(QStringLiteral("Generated Group (4/6)"), top->data(0));
    const QHash<TreeItem*, const QIcon*> before = IconsOf(top);

    // Live video opened on an online channel: "CameraReal.ico", counts untouched.
    TreeItem* live = ctrl.FindItemById("D1-2$1$0$0");
    ASSERT_NE(live, nullptr);
    QSignalSpy status(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeDevStatusChanged);
    ctrl.NotifyStatusChange(1, "<?xml version=\"1.0\"?><Channel id=\"D1-2$1$0$0\" status=\"3\"/>");
    ASSERT_TRUE(status.wait(5000));
    EXPECT_EQ(3, live->GetStatus());
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 2), live->icon());
    EXPECT_EQ(QStringLiteral("CameraReal.ico"), TreeIconTable::FileName(NodeTypeMask::Bit(6), 2));

    // A device document: the device goes offline with its channels; one online device less.
    TreeItem* dev = ctrl.FindItemById("D0-0");
    ASSERT_NE(dev, nullptr);
    ctrl.NotifyStatusChange(0, "<Device id=\"D0-0\" type=\"2\" status=\"0\"><Channel id=\"D0-0$1$0$0\" status=\"0\"/>"
                               "</Device>");
    ASSERT_TRUE(status.wait(5000));
    EXPECT_EQ(0, dev->GetStatus());
    TreeItem* devChannel = ctrl.FindItemById("D0-0$1$0$0");
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 0), devChannel->icon());
    EXPECT_EQ(QStringLiteral("Generated Group (3/6)"), top->data(0));
    EXPECT_EQ(QStringLiteral("Department 0 (1/3)"), top->child(0)->data(0));
    ExpectIconsKept(before, {live, dev, devChannel});

    // Unknown ids and unreadable documents change nothing.
    const int seen = status.count();
    ctrl.NotifyStatusChange(1, "<Channel id=\"nobody\" status=\"1\"/>");
    ctrl.NotifyStatusChange(0, "<Device id=\"D0-2\" status=\"0\"><Channel id=");
    ctrl.NotifyStatusChange(7, "<Channel id=\"D0-1$1$0$0\" status=\"1\"/>");
    ASSERT_TRUE(WaitUntil([&] { return status.count() > seen; }, 5000));
    EXPECT_EQ(QStringLiteral("Generated Group (3/6)"), top->data(0));
    EXPECT_EQ(1, ctrl.FindItemById("D0-2")->GetStatus());
    EXPECT_EQ(before.value(ctrl.FindItemById("D0-1$1$0$0")),
              ctrl.FindItemById("D0-1$1$0$0")->icon());
}

class WorkerView : public ::testing::Test {
protected:
    void SetUp() override
    {
        entity = NewOrgEntity(kSmallOrg);
        ASSERT_NE(entity, nullptr);
        worker = new Wyn::CTreeMsgTransfer;
        worker->Init(entity);
    }
    void TearDown() override
    {
        worker->UnInit();
        worker->release();
        ReleaseOrgEntity(entity);
    }
    template <class M>
    void Deliver(M* m)
    {
        Wyn::CTreeMsgTransfer::PavoMsgCallBack(0, m, worker);
        m->release();
    }
    void OpenVideo(int session, const char* id)
    {
        auto* m = new Pavo::OpenVideoExMsg;
        m->nSessionId = session;
        qbx::DStr::strcpy_x(m->szCameraId, sizeof m->szCameraId, id);
        Deliver(m);
    }
    void CloseVideo(int session)
    {
        auto* m = new Pavo::CloseVideoExMsg;
        m->nSessionId = session;
        Deliver(m);
    }
    Pavo::IPavoEntity* entity = nullptr;
    Wyn::CTreeMsgTransfer* worker = nullptr;
};

TEST_F(WorkerView, SecondOrganisationTreeWithLiveIcons)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetShowCount(true);
    w.SetSecondTreeAllowed(true);
    w.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, InitWithOptions(w));
    ASSERT_TRUE(WaitUntil([&] { return w.IsSecondTreeShown() && w.GetRootItem(); }, 10000));
    // S1 and S2 hold no device: they are kept out of the tree.
    EXPECT_EQ((QStringList{"Second (1/2)", "Zone 1", "Lobby"}), Labels(w.GetRootItem()));
    EXPECT_EQ(QStringLiteral("002"), w.GetRootItem()->GetId());
    TreeItem* lobby = w.FindItem("10$1$0$1");
    ASSERT_NE(lobby, nullptr);
    EXPECT_TRUE(lobby->IsVideoChannel());
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 1), lobby->icon());
    const QIcon* zone = w.FindItem("20$3$0$1")->icon();

    OpenVideo(1, "10$1$0$1");
    ASSERT_TRUE(WaitUntil([&] { return lobby->GetStatus() == 3; }, 5000));
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 2), lobby->icon()); // CameraReal.ico
    EXPECT_EQ(zone, w.FindItem("20$3$0$1")->icon());
    CloseVideo(1);
    ASSERT_TRUE(WaitUntil([&] { return lobby->GetStatus() == 1; }, 5000));
    EXPECT_EQ(TreeIconTable::Find(NodeTypeMask::Bit(6), 1), lobby->icon());

    // Hiding devices is refused while the second tree shows; the window lets the worker go.
    w.ReloadTree(true);
    EXPECT_TRUE(w.IsSecondTreeShown());
    w.UnregisterTreeListener();
    OpenVideo(2, "10$1$0$1");
    ASSERT_TRUE(worker->WaitIdle(5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(1, lobby->GetStatus());
}

TEST(TreeXmlInput, UnreadableSecondTreeIsLoggedAndShownEmpty)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    w.SetSecondTreeAllowed(true);
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->NotifySecondTree(1);
    ctrl->NotifyReCreateTree("", "<Department id=\"002\" name=\"S\"><Channel id=");
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_TRUE(w.IsSecondTreeShown());
    EXPECT_EQ(nullptr, w.GetRootItem());
    // Elements of other names are skipped, their children with them.
    ctrl->NotifyReCreateTree("", "<Department id=\"002\" name=\"S\"><Camera id=\"x\"><Channel id=\"c\"/></Camera>"
                                 "<Channel id=\"10$1$0$1\" name=\"Lobby\" unit_type=\"1\" device_type=\"2\" "
                                 "status=\"1\"/></Department>");
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_NE(nullptr, w.GetRootItem());
    EXPECT_EQ((QStringList{"S", "Lobby"}), Labels(w.GetRootItem()));
    EXPECT_EQ(nullptr, w.FindItem("c"));
}

// A tree read from the document opens its top item; events still queued
// when the window unregisters are dropped unhandled.
TEST(TreeXmlInput, TopItemOpensAndQueuedEventsGoWithTheListener)
{
    const char* doc = "<Department id=\"002\" name=\"S\"><Channel id=\"10$1$0$1\" name=\"Lobby\" "
                      "unit_type=\"1\" device_type=\"2\" status=\"1\"/></Department>";
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    w.SetSecondTreeAllowed(true);
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    ctrl->NotifySecondTree(1);
    ctrl->NotifyReCreateTree("", doc);
    ASSERT_TRUE(loaded.wait(5000));
    ASSERT_NE(nullptr, w.GetRootItem());
    EXPECT_TRUE(ctrl->isExpanded(ctrl->Model()->IndexFromItem(w.GetRootItem())));

    // Queued, then the window lets go before the user-interface thread runs.
    ctrl->NotifyDepartmentChange(6, "<Department id=\"002\"/>");
    ctrl->NotifyReCreateTree("", "<Department id=\"003\" name=\"T\"/>");
    w.UnregisterTreeListener();
    QCoreApplication::processEvents();
    EXPECT_EQ(1, loaded.count());
    EXPECT_EQ(QStringLiteral("002"), w.GetRootItem()->GetId());
    EXPECT_EQ(0, ctrl->UnregisterListener());
}

TEST(TreeXmlInput, SecondTreeChannelsFollowTheModuleRights)
{
    // Live view (module 1) shows encoder channels with right bit 0x1, alarm inputs with 0x40.
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeTypeMask(EveryKind());
    w.SetSecondTreeAllowed(true);
    w.SetTreeOption(1);
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.TreeCtrl()->NotifySecondTree(1);
    w.TreeCtrl()->NotifyReCreateTree(
        "", "<Department id=\"002\" name=\"S\">"
            "<Channel id=\"1$1$0$1\" name=\"Seen\" unit_type=\"1\" device_type=\"2\" chnl_right=\"1\"/>"
            "<Channel id=\"1$1$0$2\" name=\"Hidden\" unit_type=\"1\" device_type=\"2\" chnl_right=\"2\"/>"
            "<Channel id=\"1$3$0$1\" name=\"Zone\" unit_type=\"3\" device_type=\"1\" chnl_right=\"64\"/>"
            "<Channel id=\"1$3$0$2\" name=\"No zone\" unit_type=\"3\" device_type=\"1\" chnl_right=\"1\"/>"
            "</Department>");
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ((QStringList{"S", "Seen", "Zone"}), Labels(w.GetRootItem()));
}

// Devices added while a search result shows leave the result alone; with the
// search cleared they make the tree come again.
TEST_F(WorkerView, DevicesAddedWhileASearchShowsWaitForTheWholeTree)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetSecondTreeAllowed(true);
    w.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, InitWithOptions(w));
    ASSERT_TRUE(WaitUntil([&] { return w.IsSecondTreeShown() && w.GetRootItem(); }, 10000));
    Wyn::QDeviceTreeCtrl* ctrl = w.TreeCtrl();
    {
        // The search runs on the tree delivered again for it.
        QSignalSpy searched(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        w.OnSearchBtnClicked(QStringLiteral("Lobby"));
        ASSERT_TRUE(searched.wait(5000));
    }
    EXPECT_TRUE(ctrl->Options().m_bSearchView);
    const QStringList found = Labels(w.GetRootItem());
    ASSERT_FALSE(found.contains(QStringLiteral("Zone 1")));
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    auto addDevice = [&] {
        ctrl->NotifyDeviceChange(1, "<Department id=\"001\"><Device id=\"30\" name=\"New\"/></Department>");
        // The control takes the change, the worker answers what it asked, the control reads it.
        QCoreApplication::processEvents();
        ASSERT_TRUE(worker->WaitIdle(5000));
        QCoreApplication::processEvents();
    };
    addDevice();
    EXPECT_EQ(0, loaded.count());
    EXPECT_EQ(found, Labels(w.GetRootItem()));

    w.OnSearchBtnClicked(QString());
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_FALSE(ctrl->Options().m_bSearchView);
    EXPECT_TRUE(Labels(w.GetRootItem()).contains(QStringLiteral("Zone 1")));
    loaded.clear();
    addDevice();
    EXPECT_TRUE(loaded.count() == 1 || loaded.wait(5000));
    w.UnregisterTreeListener();
}

// Without permission for the second tree the window reads the first one.
TEST_F(WorkerView, WithoutPermissionTheFirstTreeIsShown)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    w.SetTreeMsgTransfer(worker);
    ASSERT_EQ(0, InitWithOptions(w));
    ASSERT_TRUE(WaitUntil([&] { return w.GetRootItem() != nullptr; }, 10000));
    EXPECT_FALSE(w.IsSecondTreeShown());
    EXPECT_TRUE(w.IsTypeFilterOn());
    EXPECT_EQ(QStringLiteral("001"), w.GetRootItem()->GetId());
    EXPECT_EQ(nullptr, w.FindItem("002"));
}

TEST_F(WorkerView, ShowEmptyDepartmentsSettingReachesOrganisationTrees)
{
    Wyn::QDeviceTreeWndOrg org(nullptr);
    Wyn::QDeviceTreeWndFav fav(nullptr);
    org.SetTreeMsgTransfer(worker);
    fav.SetTreeMsgTransfer(worker);
    ASSERT_FALSE(Wyn::TreeCtrlProbe::ShowEmptyDep(*org.TreeCtrl()));
    worker->SetShowDepWithoutDev(true);
    ASSERT_TRUE(WaitUntil([&] { return Wyn::TreeCtrlProbe::ShowEmptyDep(*org.TreeCtrl()); }, 5000));
    EXPECT_FALSE(Wyn::TreeCtrlProbe::ShowEmptyDep(*fav.TreeCtrl()));
    // A window made later takes the setting over.
    Wyn::QDeviceTreeWndOrg later(nullptr);
    later.SetTreeMsgTransfer(worker);
    EXPECT_TRUE(Wyn::TreeCtrlProbe::ShowEmptyDep(*later.TreeCtrl()));
}

} // namespace
} // namespace treetest
