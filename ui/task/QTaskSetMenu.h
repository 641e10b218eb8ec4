#pragma once
// Right-click menu of the task editor's window grid.
#include <QMenu>

namespace Wyn {

class QTaskSetMenu : public QMenu {
    Q_OBJECT
public:
    enum { ACTION_CLEAR_WND = 1 };
    explicit QTaskSetMenu(QWidget* parent);

    // Clears the menu and adds "Clear current window info" (data 1).
    void BuildMenu();
    void FillMenu() { BuildMenu(); }
};

} // namespace Wyn
