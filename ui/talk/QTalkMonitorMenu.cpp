#include "ui/talk/QTalkMonitorMenu.h"

#include <QCoreApplication>

namespace Wyn {

void QTalkMonitorMenu::FillMenu(bool closeAllEnabled, bool closeVideoEnabled, bool closeAllOffered)
{
    if (!actions().isEmpty())
        clear();
    QAction* close = addAction(QCoreApplication::translate("QObject", "Close Video"));
    close->setData(CmdCloseVideo);
    if (closeAllOffered) {
        QAction* all = addAction(QCoreApplication::translate("QObject", "Close All Video"));
        all->setData(CmdCloseAll);
        all->setEnabled(closeAllEnabled);
    }
    close->setEnabled(closeVideoEnabled);
}

} // namespace Wyn
