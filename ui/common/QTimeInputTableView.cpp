#include "ui/common/QTimeInputTableView.h"

#include <QMouseEvent>
#include <QToolTip>

#include "ui/common/QTimeInputDelegate.h"

namespace Wyn {

QTimeInputTableView::QTimeInputTableView(QWidget* parent) : QTableView(parent)
{
    setMouseTracking(true);
}

int QTimeInputTableView::HitAt(const QPoint& pos, QModelIndex& index) const
{
    index = indexAt(pos);
    auto* delegate = qobject_cast<QTimeInputDelegate*>(itemDelegate());
    if (!index.isValid() || !delegate)
        return -2;
    const QRect cell = visualRect(index);
    return delegate->HitTest(pos - cell.topLeft(), cell, index);
}

void QTimeInputTableView::mouseMoveEvent(QMouseEvent* event)
{
    QModelIndex index;
    const int hit = HitAt(event->pos(), index);
    if (hit == -2 || !selectionModel() || !selectionModel()->isSelected(index)) {
        QToolTip::hideText();
        return;
    }
    if (hit == 0)
        QToolTip::showText(event->globalPos(), QObject::tr("add task"));
    else if (hit == 1)
        QToolTip::showText(event->globalPos(), QObject::tr("delete task"));
    else
        QToolTip::hideText();
}

void QTimeInputTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        const int hit = HitAt(event->pos(), index);
        if (hit != -2)
            m_nPressedIcon = hit;
    }
    QTableView::mousePressEvent(event);
}

void QTimeInputTableView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier) {
        QModelIndex index;
        const int hit = HitAt(event->pos(), index);
        if (hit >= 0 && hit == m_nPressedIcon)
            emit sgnOnMouseClickEvent(hit, index.row());
    }
    QTableView::mouseReleaseEvent(event);
}

} // namespace Wyn
