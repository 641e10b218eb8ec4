#pragma once
// The tree control's state that tests check and no module asks for.
#include <cstring>

#include "ui/DeviceTree/QDeviceTreeCtrl.h"

namespace Wyn {

struct TreeCtrlProbe {
    static bool IsTreeWaiting(const QDeviceTreeCtrl& c) { return c.m_bTreeWaiting; }
    static bool ShowEmptyDep(const QDeviceTreeCtrl& c) { return c.m_bShowEmptyDep; }
    static bool ShowCount(const QDeviceTreeCtrl& c) { return c.m_bShowCount; }
    static int TreeOption(const QDeviceTreeCtrl& c) { return c.m_filter.m_nModuleType; }
    static bool IsCheckable(const QDeviceTreeCtrl& c) { return c.m_bCheckable; }
    static bool IsCheckAlone(const QDeviceTreeCtrl& c) { return c.m_bCheckAlone; }
    static const QHash<TreeItem*, QString>& CheckedItems(const QDeviceTreeCtrl& c) { return c.m_mapCheckedItems; }
    // The kept department of that id (kept out of the tree while it holds no device), null when none.
    static pugi::xml_node Kept(const QDeviceTreeCtrl& c, const char* id)
    {
        return c.m_xmlDoc.find_node([id](pugi::xml_node n) {
            return n.parent().type() == pugi::node_element && std::strcmp(n.attribute("id").as_string(""), id) == 0;
        });
    }
};

} // namespace Wyn
