#include "ui/tvwall/TVWallPopupPlace.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QRect>
#include <QWidget>

namespace Wyn {

void PlaceOneKeyPopup(QWidget* editor, const QWidget* drawingArea, QWidget* popup)
{
    if (!editor || !drawingArea || !popup)
        return;
    const QWidget* oper = editor->findChild<QWidget*>(QStringLiteral("wgtOperator"));
    const int a = oper ? oper->mapTo(editor, QPoint(0, 0)).x() : 0;
    const QRect area(drawingArea->mapTo(editor, QPoint(0, 0)), drawingArea->size());
    const int pw = popup->width();
    const int x = area.right() < a + pw + 30 ? area.right() - pw + 20 : a + 30;
    popup->move(x, area.bottom() - 85);
}

void PlaceOverOwner(const QWidget* owner, QWidget* window)
{
    if (!owner || !window)
        return;
    QRect shown = window->frameGeometry();
    shown.moveCenter(owner->mapToGlobal(owner->rect().center()));
    const QRect screen = QApplication::desktop()->availableGeometry(owner);
    shown.moveLeft(qBound(screen.left(), shown.left(), qMax(screen.left(), screen.right() - shown.width() + 1)));
    shown.moveTop(qBound(screen.top(), shown.top(), qMax(screen.top(), screen.bottom() - shown.height() + 1)));
    window->move(shown.topLeft());
}

} // namespace Wyn
