#pragma once
// Tree controls loaded from a tree manager, and the icons their items show.
#include <QHash>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"
#include "ui/DeviceTree/QDeviceTreeWnd.h"
#include "ui/DeviceTree/TreeItem.h"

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

// Loads an organisation control (mask 0x7) from the manager with the device counts shown.
inline ::testing::AssertionResult LoadCounted(Wyn::QDeviceTreeCtrl& ctrl, Wyn::ITreeDataMgrComponent* manager)
{
    ctrl.SetShowCount(true);
    QSignalSpy loaded(&ctrl, &Wyn::QDeviceTreeCtrl::sgnTreeLoaded);
    ctrl.InitDeviceTreeCtrl(manager, 0x7, 0, 1);
    if (!loaded.wait(10000))
        return ::testing::AssertionFailure() << "the tree did not load";
    return ::testing::AssertionSuccess();
}

// Loads an organisation window (mask 0x7) from the manager.
inline ::testing::AssertionResult LoadWnd(Wyn::QDeviceTreeWnd& w, Wyn::ITreeDataMgrComponent* manager, int timeoutMs)
{
    w.SetTreeDataManager(manager);
    QSignalSpy loaded(&w, &Wyn::QDeviceTreeWnd::sgnTreeLoaded);
    w.InitDeviceTreeCtrl(0x7, 0, 1);
    if (!loaded.wait(timeoutMs))
        return ::testing::AssertionFailure() << "the tree did not load";
    return ::testing::AssertionSuccess();
}

} // namespace treetest
