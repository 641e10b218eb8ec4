#include "ui/tvwall/TVWallDropGuard.h"

#include <QDropEvent>

#include "qbx/DPrintLog.h"

namespace Wyn {

TVWallDropGuard* TVWallDropGuard::Instance()
{
    static TVWallDropGuard guard;
    return &guard;
}

bool TVWallDropGuard::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (t != QEvent::DragEnter && t != QEvent::DragMove && t != QEvent::Drop)
        return QObject::eventFilter(watched, event);
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->source())
        return false;
    // A drag from another program carries no object of ours.
    if (t == QEvent::Drop)
        QBX_ERROR("tvwall", "drop from another process refused");
    drop->ignore();
    return true;
}

} // namespace Wyn
