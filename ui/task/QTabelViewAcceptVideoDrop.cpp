#include "QTabelViewAcceptVideoDrop.h"

#include <QDragEnterEvent>
#include <QItemSelectionModel>
#include <QMimeData>

#include "ui/DeviceTree/QTreeCtrlEx.h"

namespace Wyn {

QTabelViewAcceptVideoDrop::QTabelViewAcceptVideoDrop(QWidget* parent) : QTableView(parent)
{
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDragDropMode(QAbstractItemView::DropOnly);
}

void QTabelViewAcceptVideoDrop::SelectRows(int first, int last)
{
    if (!model() || !selectionModel())
        return;
    selectionModel()->clearSelection();
    selectionModel()->select(QItemSelection(model()->index(first, 0), model()->index(last, 7)),
                             QItemSelectionModel::Select);
}

void QTabelViewAcceptVideoDrop::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->mimeData()->hasFormat(QLatin1String(kTreeDragMime)) && event->source() != this)
        event->acceptProposedAction();
    else
        event->ignore();
}

void QTabelViewAcceptVideoDrop::dragMoveEvent(QDragMoveEvent* event)
{
    event->acceptProposedAction();
    setCurrentIndex(indexAt(event->pos()));
}

void QTabelViewAcceptVideoDrop::dropEvent(QDropEvent* event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(kTreeDragMime))) {
        event->ignore();
        return;
    }
    const QList<QByteArray> parts = event->mimeData()->data(QLatin1String(kTreeDragMime)).split(',');
    if (parts.size() != 2)
        return;
    // The values are only handed on; whoever owns the tree resolves them.
    const quintptr first = quintptr(parts[0].toULongLong(nullptr, 10));
    const quintptr second = quintptr(parts[1].toULongLong(nullptr, 10));
    event->acceptProposedAction();
    emit sgnTabelViewActive(reinterpret_cast<void*>(first), reinterpret_cast<void*>(second), currentIndex().row());
}

void QTabelViewAcceptVideoDrop::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    if (event->button() == Qt::RightButton)
        emit sgnMoveItemToOtherWnd(index.row());
    QTableView::mousePressEvent(event);
}

} // namespace Wyn
