#pragma once
// The form shared by the alarm and local-resource panels: the tree on top,
// below it the foldable block (show bar, or hide bar with "widget_11" for the
// condition window and calendar) and the search button.
#include <QString>

class QPushButton;
class QVBoxLayout;
class QWidget;

namespace Wyn {

class QDeviceTreeWndOrg;

struct QQueryFoldForm {
    QDeviceTreeWndOrg* tree = nullptr;
    QWidget* wgtBtnShow = nullptr;
    QWidget* wgtCalShow = nullptr;
    QWidget* widget11 = nullptr;
    QVBoxLayout* widget11Layout = nullptr;
    QPushButton* btnShow = nullptr;
    QPushButton* btnHide = nullptr;
    QPushButton* btnSearch = nullptr;

    // bodyName names the panel's one child; searchRow puts the button in a
    // horizontal "widget_13" with 5-pixel side margins.
    void Build(QWidget* panel, const char* bodyName, bool searchRow, const QString& searchText);
};

// A query panel's tree: a smaller step per level than the tree's 20, so that more channel names under their site
// and device stay whole in the narrow panel, and names longer than the panel cut in the middle ("Loadi...Bay 1"),
// whole in their tool tips, where the tree's own trees scroll sideways.
void QueryPanelTree(QDeviceTreeWndOrg* tree);

} // namespace Wyn
