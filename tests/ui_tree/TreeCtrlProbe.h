#pragma once
// The tree control's state that tests check and no module asks for.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"

namespace Wyn {

struct TreeCtrlProbe {
    // The worker the control listens to, null when none.
    static CTreeMsgTransfer* Worker(const QDeviceTreeCtrl& c) { return c.m_pTreeMsgTransfer; }
    static bool IsTreeWaiting(const QDeviceTreeCtrl& c) { return c.m_bTreeWaiting; }
    static bool ShowEmptyDep(const QDeviceTreeCtrl& c) { return c.m_bShowEmptyDep; }
    static bool ShowCount(const QDeviceTreeCtrl& c) { return c.m_options.m_bShowCount; }
    static int TreeOption(const QDeviceTreeCtrl& c) { return c.m_options.m_filter.m_nModuleType; }
    static bool IsCheckable(const QDeviceTreeCtrl& c) { return c.m_options.m_bCheckable; }
    static bool IsCheckAlone(const QDeviceTreeCtrl& c) { return c.m_options.m_bCheckAlone; }
    static const QHash<TreeItem*, QString>& CheckedItems(const QDeviceTreeCtrl& c)
    {
        return c.m_mapCheckedItems.Items();
    }
    // Every item of the id, the latest indexed first.
    static QList<TreeItem*> ItemsOfId(const QDeviceTreeCtrl& c, const QString& id)
    {
        return c.m_mapIdItem.ItemsOfId(id);
    }
    // The control's sort mode (the window keeps the one it was last given).
    static int SortMode(const QDeviceTreeCtrl& c) { return c.m_nSortMode; }
    // The device counts of a department item.
    static TreeDepCounts::DepCount Counts(const QDeviceTreeCtrl& c, TreeItem* dep)
    {
        return c.m_mapDepCount.Value(dep);
    }
    // The language the tooltips are written for (read from the local settings file).
    static void SetLanguage(QDeviceTreeCtrl& c, int language) { c.m_nLanguage = language; }
    // Reads an organisation text as one whole pugixml document, each element
    // through ReadNodeToTree from the top one down, into items apart from the
    // tree; f sees the top item (null when none) before the items go again.
    static void ReadWholeDocument(QDeviceTreeCtrl& c, const std::string& text, const std::function<void(TreeItem*)>& f)
    {
        pugi::xml_document doc;
        std::unique_ptr<TreeBuild::Built> built(new TreeBuild::Built);
        if (doc.load_string(text.c_str())) {
            pugi::xml_node top = doc.first_child();
            while (top && top.type() != pugi::node_element)
                top = top.next_sibling();
            if (top)
                built->top = c.ReadNodeToTree(built.get(), top, nullptr, nullptr);
            c.m_mapDepCount.ShowCounts(built->counts);
        }
        f(built->top);
    }
    // The kept department of that id (kept out of the tree while it holds no device), null when none.
    static pugi::xml_node Kept(const QDeviceTreeCtrl& c, const char* id)
    {
        return c.m_xmlDoc.find_node([id](pugi::xml_node n) {
            return n.parent().type() == pugi::node_element && std::strcmp(n.attribute("id").as_string(""), id) == 0;
        });
    }
};

} // namespace Wyn
