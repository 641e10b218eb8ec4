#pragma once
// Tree windows loaded from the tree message worker, and the icons their items show.
#include <QHash>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"
#include "tests/ui_tree/TreeCtrlProbe.h"

namespace treetest {

// The item and every item below it, with the icon each shows now.
inline void CollectIcons(Wyn::TreeItem* item, QHash<Wyn::TreeItem*, const QIcon*>& out)
{
    out.insert(item, item->icon());
    for (Wyn::TreeItem* c : item->children())
        CollectIcons(c, out);
}

inline QHash<Wyn::TreeItem*, const QIcon*> IconsOf(Wyn::TreeItem* root)
{
    QHash<Wyn::TreeItem*, const QIcon*> out;
    CollectIcons(root, out);
    return out;
}

// Every item of before but the changed ones still shows the icon it showed.
inline void ExpectIconsKept(const QHash<Wyn::TreeItem*, const QIcon*>& before,
                            std::initializer_list<Wyn::TreeItem*> changed)
{
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (std::find(changed.begin(), changed.end(), it.key()) == changed.end()) {
            EXPECT_EQ(it.value(), it.key()->icon()) << it.key()->GetName().toStdString();
        }
    }
}

// Departments, devices, channels and every device and channel kind.
inline Wyn::NodeTypeMask AllOrgKinds()
{
    Wyn::NodeTypeMask kinds = Wyn::NodeTypeMask::Bits({Wyn::KIND_DEPARTMENT, Wyn::KIND_DEVICE, Wyn::KIND_CHANNEL});
    for (int b = 4; b < 96; ++b)
        if (b != Wyn::KIND_FOLDER)
            kinds.Set(b);
    return kinds;
}

// Sets a window with a worker up with the options given to it before: its
// node kinds (every organisation kind when none were set), check boxes,
// counts and second tree; 0, or -1 without a worker.
inline int InitWithOptions(Wyn::QDeviceTreeWnd& w, const std::string& historyPath = std::string())
{
    Wyn::QDeviceTreeCtrl& c = *w.TreeCtrl();
    const Wyn::NodeTypeMask set = c.Options().m_filter.typeMask;
    return w.InitDeviceTreeCtrl(set.Any() ? set : AllOrgKinds(), Wyn::TreeCtrlProbe::IsCheckable(c),
                                Wyn::TreeCtrlProbe::ShowCount(c), 0xF, Wyn::TreeCtrlProbe::IsCheckAlone(c) ? 1 : 0,
                                w.IsSecondTreeAllowed(), historyPath, 0);
}

// Loads an organisation control of every kind from the worker, with the device counts shown.
inline ::testing::AssertionResult LoadCounted(Wyn::QDeviceTreeCtrl& ctrl, Wyn::CTreeMsgTransfer* worker)
{
    ctrl.SetTreeMsgTransfer(worker);
    QSignalSpy loaded(&ctrl.m_loadNotice, &Wyn::TreeLoadNotice::sgnTreeLoaded);
    if (ctrl.InitDeviceTreeCtrl(AllOrgKinds(), false, true, 1, 0xF, 0, false, qbx::DStr(), 0) != 0)
        return ::testing::AssertionFailure() << "no worker";
    if (!loaded.wait(10000))
        return ::testing::AssertionFailure() << "the tree did not load";
    return ::testing::AssertionSuccess();
}

// Loads an organisation window of every kind from the worker.
inline ::testing::AssertionResult LoadWnd(Wyn::QDeviceTreeWnd& w, Wyn::CTreeMsgTransfer* worker, int timeoutMs)
{
    w.SetTreeMsgTransfer(worker);
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    if (InitWithOptions(w) != 0)
        return ::testing::AssertionFailure() << "no worker";
    if (!loaded.wait(timeoutMs))
        return ::testing::AssertionFailure() << "the tree did not load";
    return ::testing::AssertionSuccess();
}

} // namespace treetest
