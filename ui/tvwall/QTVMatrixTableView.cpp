#include "ui/tvwall/QTVMatrixTableView.h"

#include <QMouseEvent>
#include <QToolTip>

#include "ui/tvwall/QTVMatrixTaskListDelegate.h"

namespace Wyn {

QTVMatrixTableView::QTVMatrixTableView(QWidget* parent) : QTableView(parent)
{
    setMouseTracking(true);
}

int QTVMatrixTableView::HitCode(const QPoint& pos) const
{
    const QModelIndex index = indexAt(pos);
    auto* delegate = qobject_cast<QTVMatrixTaskListDelegate*>(itemDelegate());
    if (!index.isValid() || !delegate)
        return -1;
    const QRect cell = visualRect(index);
    return delegate->HitTestOperation(pos - cell.topLeft(), cell, index);
}

void QTVMatrixTableView::mouseMoveEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (!index.isValid() || !selectionModel() || !selectionModel()->isSelected(index)) {
        QToolTip::hideText();
    } else {
        static const char* const kTips[] = {QT_TR_NOOP("OpenVideo"), QT_TR_NOOP("Up"), QT_TR_NOOP("Down"),
                                            QT_TR_NOOP("Delete")};
        const int code = HitCode(event->pos());
        if (code >= 0 && code <= 3)
            QToolTip::showText(event->globalPos(), tr(kTips[code]), this);
        else
            QToolTip::hideText();
    }
    QTableView::mouseMoveEvent(event);
}

void QTVMatrixTableView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && indexAt(event->pos()).isValid())
        m_pressCode = HitCode(event->pos());
    QTableView::mousePressEvent(event);
}

void QTVMatrixTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier && index.isValid()) {
        const int code = HitCode(event->pos());
        if (code != -1 && code == m_pressCode)
            emit sgnOnMouseClickEvent(code, index.row());
    }
    QTableView::mouseReleaseEvent(event);
}

} // namespace Wyn
