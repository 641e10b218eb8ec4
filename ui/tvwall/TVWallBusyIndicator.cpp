#include "ui/tvwall/TVWallBusyIndicator.h"

#include <QApplication>
#include <QDesktopWidget>

#include "ui/common/WaitingWidget.h"

namespace Wyn {

void TVWallBusyIndicator::Show(WaitingWidget* busy, const QWidget* editor)
{
    if (!busy)
        return;
    QRect shown = busy->geometry();
    shown.moveCenter(QApplication::desktop()->availableGeometry(editor).center());
    busy->move(shown.topLeft());
    busy->StartWaiting();
    busy->show();
}

void TVWallBusyIndicator::Close(WaitingWidget* busy)
{
    if (!busy || !busy->isVisible())
        return;
    busy->StopWaiting();
    busy->close();
}

} // namespace Wyn
