#include "ui/task/QTaskSetMenu.h"

namespace Wyn {

QTaskSetMenu::QTaskSetMenu(QWidget* parent) : QMenu(parent) {}

void QTaskSetMenu::BuildMenu()
{
    clear();
    QAction* clearWnd = addAction(tr("Clear current window info"));
    clearWnd->setData(int(ACTION_CLEAR_WND));
    clearWnd->setEnabled(true);
}

} // namespace Wyn
