// Late trees: a hidden control in an area marked late reads its tree when
// first shown; a mark nearer the control, or a window of its own, decides
// otherwise.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "tests/ui_tree/GeneratedTree.h"
#include "tests/ui_tree/OrgWorker.h"
#include "tests/ui_tree/TreeCtrlTest.h"
#include "tests/ui_tree/TreeTestEnv.h"
#include "ui/DeviceTree/TreeLateAreas.h"
#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {
namespace {

using Wyn::QDeviceTreeCtrl;

TEST(LateTrees, HiddenControlsOfALateAreaReadWhenShown)
{
    struct Case {
        const char* what;
        int areaMark;   // -1 none, 0 at once, 1 late
        int middleMark; // the same, on the widget between the area and the control
        bool ownWindow; // the widget between is a window of its own
        bool readsWhileHidden;
    };
    const Case cases[] = {
        {"no mark", -1, -1, false, true},
        {"a late area", 1, -1, false, false},
        {"an area read at once", 0, -1, false, true},
        {"a nearer mark at once in a late area", 1, 0, false, true},
        {"a nearer late mark in an area read at once", 0, 1, false, false},
        {"a window of its own in a late area", 1, -1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OrgWorker t(GeneratedOrgText(2, 2, 2));
        QWidget area;
        auto* middle = new QWidget(&area, c.ownWindow ? Qt::Window : Qt::WindowFlags());
        auto* ctrl = new QDeviceTreeCtrl(middle, 1);
        if (c.areaMark >= 0)
            Wyn::TreeLateAreas::Mark(&area, c.areaMark == 1);
        if (c.middleMark >= 0)
            Wyn::TreeLateAreas::Mark(middle, c.middleMark == 1);
        QSignalSpy loaded(&ctrl->m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
        ctrl->SetTreeMsgTransfer(t.worker);
        ASSERT_EQ(0, ctrl->InitDeviceTreeCtrl(AllOrgKinds(), false, false, 1, 0xF, 0, false, qbx::DStr(), 0));
        if (c.readsWhileHidden) {
            ASSERT_TRUE(loaded.wait(10000));
            EXPECT_FALSE(Wyn::TreeCtrlProbe::IsTreeWaiting(*ctrl));
            ASSERT_NE(nullptr, ctrl->GetRootItem());
            continue;
        }
        // Nothing is read while hidden.
        QTest::qWait(300);
        EXPECT_EQ(0, loaded.count());
        EXPECT_TRUE(Wyn::TreeCtrlProbe::IsTreeWaiting(*ctrl));
        EXPECT_EQ(nullptr, ctrl->GetRootItem());
        // Shown: the tree is read, whole.
        area.show();
        ASSERT_TRUE(loaded.wait(10000));
        EXPECT_FALSE(Wyn::TreeCtrlProbe::IsTreeWaiting(*ctrl));
        ASSERT_NE(nullptr, ctrl->GetRootItem());
        EXPECT_EQ(2, ctrl->GetRootItem()->childCount());
        // Asked again while hidden, it waits for the next show.
        area.hide();
        ctrl->RequestTree();
        QTest::qWait(300);
        EXPECT_EQ(1, loaded.count());
        area.show();
        ASSERT_TRUE(loaded.wait(10000));
        EXPECT_EQ(2, loaded.count());
        ctrl->UnregisterListener();
    }
}

} // namespace
} // namespace treetest
