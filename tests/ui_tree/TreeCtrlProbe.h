#pragma once
// The tree control's state that tests check and no module asks for.
#include <cstring>
#include <functional>
#include <memory>
#include <string>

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
    // Reads an organisation text as one whole pugixml document, each element
    // through ReadNodeToTree from the top one down, into items apart from the
    // tree; f sees the top item (null when none) before the items go again.
    static void ReadWholeDocument(QDeviceTreeCtrl& c, const std::string& text, const std::function<void(TreeItem*)>& f)
    {
        pugi::xml_document doc;
        std::unique_ptr<QDeviceTreeCtrl::Built> built(new QDeviceTreeCtrl::Built);
        if (doc.load_string(text.c_str())) {
            pugi::xml_node top = doc.first_child();
            while (top && top.type() != pugi::node_element)
                top = top.next_sibling();
            if (top)
                built->top = c.ReadNodeToTree(built.get(), top, nullptr, nullptr);
            c.ShowCounts(built.get());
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
