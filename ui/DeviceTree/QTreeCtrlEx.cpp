#include "ui/DeviceTree/QTreeCtrlEx.h"

#include <QDrag>
#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QPainter>

namespace Wyn {

const char* const kTreeDragMime = "QTreeWnd-Dragdrop";

bool ParseTreeDragData(const QMimeData* data, QWidget** window, TreeItem** item)
{
    if (!data || !data->hasFormat(QLatin1String(kTreeDragMime)))
        return false;
    const QList<QByteArray> parts = data->data(QLatin1String(kTreeDragMime)).split(',');
    if (parts.size() != 2)
        return false;
    for (const QByteArray& p : parts) {
        if (p.isEmpty() || p.size() > 20)
            return false;
        for (char c : p)
            if (c < '0' || c > '9')
                return false;
    }
    bool okW = false, okI = false;
    const quint64 w = parts[0].toULongLong(&okW);
    const quint64 i = parts[1].toULongLong(&okI);
    if (!okW || !okI || !w || !i)
        return false;
    *window = reinterpret_cast<QWidget*>(quintptr(w));
    *item = reinterpret_cast<TreeItem*>(quintptr(i));
    return true;
}

QTreeCtrlEx::QTreeCtrlEx(QWidget* parent) : QTreeView(parent)
{
    header()->hide();
    header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    header()->setStretchLastSection(false);
    setAcceptDrops(true);
    setDragEnabled(true);
    setDragDropMode(QAbstractItemView::DragDrop);
    setDropIndicatorShown(true);
    setAnimated(true);
    setEditTriggers(QAbstractItemView::SelectedClicked);
    setAutoScroll(false);
    setUniformRowHeights(true);
    m_pModel = new TreeModel(this);
    setModel(m_pModel);
    auto item = [this](const QModelIndex& i) { return static_cast<TreeItem*>(i.internalPointer()); };
    connect(this, &QTreeView::pressed, this, [=](const QModelIndex& i) { emit itemPressed(item(i), i.column()); });
    connect(this, &QTreeView::clicked, this, [=](const QModelIndex& i) { emit itemClicked(item(i), i.column()); });
    connect(this, &QTreeView::doubleClicked, this,
            [=](const QModelIndex& i) { emit itemDoubleClicked(item(i), i.column()); });
    connect(this, &QTreeView::expanded, this, [=](const QModelIndex& i) { emit itemExpanded(item(i)); });
    connect(this, &QTreeView::collapsed, this, [=](const QModelIndex& i) { emit itemCollapsed(item(i)); });
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this,
            [=](const QModelIndex& c, const QModelIndex& p) { emit currentItemChanged(item(c), item(p)); });
}

QTreeCtrlEx::~QTreeCtrlEx()
{
    m_pOwnerWnd = nullptr;
    setModel(nullptr);
    delete m_pModel;
}

TreeItem* QTreeCtrlEx::GetCurrentItem() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? static_cast<TreeItem*>(i.internalPointer()) : nullptr;
}

void QTreeCtrlEx::SetCurrentItem(TreeItem* item, int column)
{
    if (item)
        setCurrentIndex(m_pModel->IndexFromItem(item, column));
}

void QTreeCtrlEx::SetItemExpanded(TreeItem* item, int column, bool expanded)
{
    setExpanded(m_pModel->IndexFromItem(item, column), expanded);
}

void QTreeCtrlEx::ExpandToItem(TreeItem* item)
{
    if (!item)
        return;
    QList<TreeItem*> chain;
    for (TreeItem* a = item->parent(); a && a != m_pModel->RootItem(); a = a->parent())
        chain.prepend(a);
    for (TreeItem* a : chain)
        setExpanded(m_pModel->IndexFromItem(a), true);
    setExpanded(m_pModel->IndexFromItem(item), true);
}

void QTreeCtrlEx::EditItem(TreeItem* item, int column)
{
    if (item)
        edit(m_pModel->IndexFromItem(item, column));
}

TreeItem* QTreeCtrlEx::ItemAt(const QPoint& pos) const
{
    const QModelIndex i = indexAt(pos);
    return i.isValid() ? static_cast<TreeItem*>(i.internalPointer()) : nullptr;
}

void QTreeCtrlEx::RefreshItem(TreeItem* item)
{
    m_pModel->ItemChanged(item);
}

QMimeData* QTreeCtrlEx::MakeDragData(TreeItem** dragged)
{
    TreeItem* item = GetCurrentItem();
    if (!m_pOwnerWnd || !item)
        return nullptr;
    if (dragged)
        *dragged = item;
    auto* data = new QMimeData;
    data->setData(QLatin1String(kTreeDragMime),
                  QStringLiteral("%1,%2").arg(quint64(quintptr(m_pOwnerWnd))).arg(quint64(quintptr(item))).toLatin1());
    return data;
}

void QTreeCtrlEx::startDrag(Qt::DropActions)
{
    TreeItem* item = nullptr;
    QMimeData* data = MakeDragData(&item);
    if (!data)
        return;
    m_pDragItem = item;
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    if (item->icon()) {
        const QPixmap icon = item->icon()->pixmap(20, QIcon::Normal, QIcon::Off);
        const QString label = item->data(0);
        QPixmap picture(fontMetrics().horizontalAdvance(label) + 20, 20);
        picture.fill(Qt::transparent);
        QPainter p(&picture);
        p.drawPixmap(QRect(0, 0, 20, 20), icon);
        p.setPen(Qt::black);
        p.drawText(QPointF(20.0, 15.0), label);
        p.end();
        drag->setPixmap(picture);
        drag->setHotSpot(QPoint(10, 25));
    }
    drag->exec(Qt::MoveAction);
}

void QTreeCtrlEx::dragEnterEvent(QDragEnterEvent* event)
{
    if (event->source() == this)
        event->accept();
    else
        event->ignore();
}

void QTreeCtrlEx::dragMoveEvent(QDragMoveEvent* event)
{
    if (event->source() != this) {
        event->ignore();
        return;
    }
    event->accept();
    if (TreeItem* under = ItemAt(event->pos()))
        SetCurrentItem(under);
}

Qt::DropActions QTreeCtrlEx::supportedDropActions() const
{
    return m_pModel->supportedDropActions() | Qt::MoveAction;
}

} // namespace Wyn
