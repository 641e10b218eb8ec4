#include "ui/common/QComboListView.h"

#include <QMouseEvent>
#include <QScrollBar>
#include <QToolTip>

namespace Wyn {

QComboListView::QComboListView(QWidget* parent) : QListView(parent) {}

void QComboListView::mouseMoveEvent(QMouseEvent* event)
{
    if (!selectionModel())
        return;
    const QModelIndex index = indexAt(event->pos());
    if (index.isValid() && selectionModel()->isSelected(index)) {
        if (!model())
            return;
        const QString text = index.data(Qt::DisplayRole).toString();
        int available = contentsRect().width();
        if (verticalScrollBar()->isVisible())
            available -= verticalScrollBar()->width();
        if (fontMetrics().horizontalAdvance(text) + 5 < available)
            QToolTip::hideText();
        else
            QToolTip::showText(event->globalPos(), text);
    } else {
        QToolTip::hideText();
    }
    QListView::mouseMoveEvent(event);
}

} // namespace Wyn
