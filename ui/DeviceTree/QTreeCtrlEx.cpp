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
    connect(this, &QTreeView::pressed, this, &QTreeCtrlEx::_q_emitItemPressed);
    connect(this, &QTreeView::clicked, this, &QTreeCtrlEx::_q_emitItemClicked);
    connect(this, &QTreeView::doubleClicked, this, &QTreeCtrlEx::_q_emitItemDoubleClicked);
    connect(this, &QTreeView::activated, this, &QTreeCtrlEx::_q_emitItemActivated);
    connect(this, &QTreeView::entered, this, &QTreeCtrlEx::_q_emitItemEntered);
    connect(this, &QTreeView::expanded, this, &QTreeCtrlEx::_q_emitItemExpanded);
    connect(this, &QTreeView::collapsed, this, &QTreeCtrlEx::_q_emitItemCollapsed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, &QTreeCtrlEx::_q_emitCurrentItemChanged);
    connect(m_pModel, &QAbstractItemModel::dataChanged, this, &QTreeCtrlEx::_q_emitItemChanged);
}

namespace {

TreeItem* ItemOf(const QModelIndex& index)
{
    return static_cast<TreeItem*>(index.internalPointer());
}

} // namespace

void QTreeCtrlEx::_q_emitItemPressed(const QModelIndex& index)
{
    emit itemPressed(ItemOf(index), index.column());
}

void QTreeCtrlEx::_q_emitItemClicked(const QModelIndex& index)
{
    emit itemClicked(ItemOf(index), index.column());
}

void QTreeCtrlEx::_q_emitItemDoubleClicked(const QModelIndex& index)
{
    emit itemDoubleClicked(ItemOf(index), index.column());
}

void QTreeCtrlEx::_q_emitItemActivated(const QModelIndex& index)
{
    emit itemActivated(ItemOf(index), index.column());
}

void QTreeCtrlEx::_q_emitItemEntered(const QModelIndex& index)
{
    emit itemEntered(ItemOf(index), index.column());
}

void QTreeCtrlEx::_q_emitItemChanged(const QModelIndex& index)
{
    if (TreeItem* item = ItemOf(index))
        emit itemChanged(item, index.column());
}

void QTreeCtrlEx::_q_emitItemExpanded(const QModelIndex& index)
{
    emit itemExpanded(ItemOf(index));
}

void QTreeCtrlEx::_q_emitItemCollapsed(const QModelIndex& index)
{
    emit itemCollapsed(ItemOf(index));
}

void QTreeCtrlEx::_q_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous)
{
    emit currentItemChanged(ItemOf(current), ItemOf(previous));
}

void QTreeCtrlEx::_q_dataChanged(const QModelIndex&, const QModelIndex&) {}

void QTreeCtrlEx::_q_selectionChanged(const QItemSelection&, const QItemSelection&) {}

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
    const QModelIndex index = m_pModel->IndexFromItem(item);
    if (!index.isValid())
        return;
    // The column sized to its labels takes a label grown longer, in sight or
    // not; the model tells no one of a change.
    QMetaObject::invokeMethod(header(), "dataChanged", Q_ARG(QModelIndex, index), Q_ARG(QModelIndex, index),
                              Q_ARG(QVector<int>, QVector<int>()));
    if (isVisible() && visualRect(index).intersects(viewport()->rect()))
        dataChanged(index, index);
}

void QTreeCtrlEx::InsertTopItem(int row, TreeItem* item)
{
    TreeItem* root = m_pModel->RootItem();
    if (!item || item == root)
        return;
    row = qBound(0, row, root->childCount());
    m_pModel->BeginInsertRows(root, row, row);
    item->setParent(root);
    root->insertChild(row, item);
    m_pModel->SetTopItem(item);
    m_pModel->EndInsertRows();
}

void QTreeCtrlEx::ResetView()
{
    setModel(m_pModel);
    viewport()->update();
}

void QTreeCtrlEx::BeginInsertRows(TreeItem* parent, int first, int last)
{
    m_pModel->BeginInsertRows(parent, first, last);
}

void QTreeCtrlEx::EndInsertRows()
{
    m_pModel->EndInsertRows();
}

void QTreeCtrlEx::BeginRemoveRows(TreeItem* parent, int first, int last)
{
    m_pRemoveParent = parent;
    m_pModel->BeginRemoveRows(parent, first, last);
}

void QTreeCtrlEx::EndRemoveRows()
{
    m_pModel->EndRemoveRows();
    if (m_pRemoveParent == m_pModel->RootItem())
        m_pModel->SetTopItem(nullptr);
}

void QTreeCtrlEx::BeginResetModel()
{
    m_pModel->BeginResetModel();
}

void QTreeCtrlEx::EndResetModel()
{
    m_pModel->EndResetModel();
    m_pModel->SetTopItem(nullptr);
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
