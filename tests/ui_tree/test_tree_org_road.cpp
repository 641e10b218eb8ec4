// The organisation tree as the worker delivers it: messages handled one per
// signal in their order, the re-creation flag, device and department changes
// read in place on the first tree, and the sorted first tree relabelled.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "tests/ui_tree/TreeLabels.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/TreeLateAreas.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {
namespace {

using Wyn::NodeTypeMask;
using Wyn::TreeItem;

// Top (001) with A (001001) holding an NVR with two cameras, and B (001002) empty.
const char* const kFirst = R"XML(<?xml version="1.0" encoding="utf-8"?>
<Department id="001" name="Top">
  <Department id="001001" name="A">
    <Device id="20" name="Yard NVR" type="6" status="1" ip="198.51.100.20">
      <Channel id="20$1$0$1" name="Yard 1" unit_type="1" device_type="6" chnl_right="1" status="1"/>
      <Channel id="20$1$0$2" name="Yard 2" unit_type="1" device_type="6" chnl_right="1" status="0"/>
    </Device>
  </Department>
  <Department id="001002" name="B"/>
</Department>
)XML";

const char* const kYardInB = R"XML(<Department id="001002">
  <Device id="20" name="Yard NVR" type="6" status="1" ip="198.51.100.20">
    <Channel id="20$1$0$1" name="Yard 1" unit_type="1" device_type="6" chnl_right="1" status="1"/>
    <Channel id="20$1$0$2" name="Yard 2" unit_type="1" device_type="6" chnl_right="1" status="0"/>
  </Device>
</Department>)XML";

const char* const kDockInA = R"XML(<Department id="001001">
  <Device id="30" name="Dock NVR" type="6" status="0" ip="198.51.100.30">
    <Channel id="30$1$0$1" name="Dock 1" unit_type="1" device_type="6" chnl_right="1" status="0"/>
  </Device>
</Department>)XML";

// An organisation window of departments, NVRs and their cameras, showing the
// first tree of kFirst with counts.
class FirstTree : public ::testing::Test {
protected:
    void SetUp() override
    {
        w.SetShowCount(true);
        w.SetShowEmptyDepartments(true);
        w.SetTreeTypeMask(NodeTypeMask::Bits({0, 1, 2, 6, 19}));
        ctrl = w.TreeCtrl();
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifySecondTree(0);
        ctrl->NotifyReCreateTree(kFirst, "");
        ASSERT_TRUE(loaded.wait(5000));
        ASSERT_EQ((QStringList{"Top (1/1)", "A (1/1)", "Yard NVR", "Yard 1", "Yard 2", "B (0/0)"}),
                  Labels(w.GetRootItem()));
    }
    Wyn::QDeviceTreeWndOrg w{nullptr};
    Wyn::QDeviceTreeCtrl* ctrl = nullptr;
};

TEST_F(FirstTree, MessagesQueuedTogetherAreHandledOneBySignalInTheirOrder)
{
    QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
    // All queued before the user-interface thread runs: the removal of B
    // only works after the tree was read again, the device removal after that.
    ctrl->NotifySecondTree(0);
    ctrl->NotifyReCreateTree(kFirst, "");
    ctrl->NotifyDeviceChange(3, "<Device id=\"20\"><Channel id=\"20$1$0$1\"/><Channel id=\"20$1$0$2\"/></Device>");
    ctrl->NotifyDepartmentChange(6, "<Department id=\"001002\"/>");
    ASSERT_TRUE(WaitUntil([&] { return changed.count() >= 3; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(3, changed.count());
    EXPECT_EQ((QStringList{"Top (0/0)", "A (0/0)"}), Labels(w.GetRootItem()));
}

TEST_F(FirstTree, TheWindowHearsWhetherTheTreeWasAskedForOrTheOrganisationArrived)
{
    QSignalSpy recreated(&w, &Wyn::QDeviceTreeWnd::sgnReCreateTree);
    ctrl->NotifySecondTree(0);
    ctrl->NotifyGroupInfo(kFirst, "", false);
    ASSERT_TRUE(recreated.wait(5000));
    ctrl->NotifySecondTree(0);
    ctrl->NotifyReCreateTree(kFirst, "");
    ASSERT_TRUE(recreated.count() == 2 || recreated.wait(5000));
    ASSERT_EQ(2, recreated.count());
    EXPECT_FALSE(recreated.at(0).at(0).toBool());
    EXPECT_TRUE(recreated.at(1).at(0).toBool());
    EXPECT_EQ(&w, recreated.at(1).at(1).value<QWidget*>());
}

TEST_F(FirstTree, DeviceChangesAreReadWhereTheDocumentPutsThem)
{
    const struct {
        const char* what;
        int code;
        const char* doc;
        QStringList labels;
    } cases[] = {
        {"a device moved to B shows there with its channels and leaves A",
         2,
         kYardInB,
         {"Top (1/1)", "A (0/0)", "B (1/1)", "Yard NVR", "Yard 1", "Yard 2"}},
        {"a changed device the tree does not hold comes back as added, under its department",
         2,
         kDockInA,
         {"Top (1/2)", "A (1/2)", "Yard NVR", "Yard 1", "Yard 2", "Dock NVR", "Dock 1", "B (0/0)"}},
        {"devices added are read under their department",
         1,
         kDockInA,
         {"Top (1/2)", "A (1/2)", "Yard NVR", "Yard 1", "Yard 2", "Dock NVR", "Dock 1", "B (0/0)"}},
        {"a device changed in place takes its new name and status, with its new channels",
         2,
         "<Department id=\"001001\"><Device id=\"20\" name=\"Yard\" type=\"6\" status=\"0\">"
         "<Channel id=\"20$1$0$3\" name=\"Yard 3\" unit_type=\"1\" device_type=\"6\" chnl_right=\"1\"/>"
         "</Device></Department>",
         {"Top (0/1)", "A (0/1)", "Yard", "Yard 3", "B (0/0)"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ctrl->NotifySecondTree(0);
        QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
        ctrl->NotifyReCreateTree(kFirst, "");
        ASSERT_TRUE(loaded.wait(5000));
        TreeItem* top = w.GetRootItem();
        QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
        ctrl->NotifyDeviceChange(c.code, c.doc);
        ASSERT_TRUE(changed.wait(5000));
        // A requeued change is handled once more.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        EXPECT_EQ(top, w.GetRootItem()) << "not read again";
        EXPECT_EQ(c.labels, Labels(w.GetRootItem())) << Labels(w.GetRootItem()).join('|').toStdString();
        for (const char* id : {"20$1$0$1", "30$1$0$1"})
            EXPECT_GE(1, Wyn::TreeCtrlProbe::ItemsOfId(*ctrl, QString::fromLatin1(id)).size()) << id;
    }
}

TEST_F(FirstTree, AddressesShownOnASortedTreeSortItAgain)
{
    ctrl->NotifyDeviceChange(1, R"XML(<Department id="001001">
  <Device id="10" name="Gate NVR" type="6" status="1" ip="198.51.100.90">
    <Channel id="10$1$0$1" name="Gate 1" unit_type="1" device_type="6" chnl_right="1" status="1"/>
  </Device>
</Department>)XML");
    ASSERT_TRUE(WaitUntil([&] { return w.FindItem("10") != nullptr; }, 5000));
    TreeItem* a = w.FindItem("001001");
    w.SetSortMode(2);
    a = w.FindItem("001001");
    ASSERT_EQ(QStringLiteral("Gate NVR"), a->child(0)->data(0));
    w.SetNameMode(1);
    a = w.FindItem("001001");
    EXPECT_EQ(QStringLiteral("198.51.100.20"), a->child(0)->data(0));
    EXPECT_EQ(QStringLiteral("198.51.100.90"), a->child(1)->data(0));
    EXPECT_EQ(2, Wyn::TreeCtrlProbe::SortMode(*ctrl));
}

// A tree given no node kinds shows nothing of the document.
TEST(OrgRoad, ATreeWithoutNodeKindsShowsNothing)
{
    Wyn::QDeviceTreeWndOrg w(nullptr);
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.TreeCtrl()->NotifySecondTree(0);
    w.TreeCtrl()->NotifyReCreateTree(kFirst, "");
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_EQ(nullptr, w.GetRootItem());
    EXPECT_EQ(nullptr, w.FindItem("20$1$0$1"));
}

// A hidden tree of an area of late trees leaves a delivered organisation for
// when it is shown (it then asks the worker again); a shown one reads it.
TEST(OrgRoad, AHiddenLateTreeWaitsToBeShown)
{
    QWidget area;
    Wyn::TreeLateAreas::Mark(&area, true);
    Wyn::QDeviceTreeWndOrg w(&area);
    w.SetTreeTypeMask(NodeTypeMask::Bits({0, 1, 2, 6, 19}));
    QSignalSpy changed(&w, &Wyn::QDeviceTreeWnd::sgnTreeDataChanged);
    w.TreeCtrl()->NotifySecondTree(0);
    w.TreeCtrl()->NotifyGroupInfo(kFirst, "", false);
    w.TreeCtrl()->NotifyDeviceChange(3, "<Device id=\"20\"/>");
    ASSERT_TRUE(WaitUntil([&] { return changed.count() == 1; }, 5000));
    EXPECT_EQ(nullptr, w.GetRootItem());
    EXPECT_TRUE(Wyn::TreeCtrlProbe::IsTreeWaiting(*w.TreeCtrl()));
    area.show();
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.TreeCtrl()->NotifySecondTree(0);
    w.TreeCtrl()->NotifyReCreateTree(kFirst, "");
    ASSERT_TRUE(loaded.wait(5000));
    EXPECT_FALSE(Wyn::TreeCtrlProbe::IsTreeWaiting(*w.TreeCtrl()));
    EXPECT_NE(nullptr, w.FindItem("20"));
}

} // namespace
} // namespace treetest
