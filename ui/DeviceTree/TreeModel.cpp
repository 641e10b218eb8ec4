#include "ui/DeviceTree/TreeModel.h"

namespace Wyn {

TreeModel::TreeModel(QTreeCtrlEx* view) : m_pRootItem(new TreeItem(view, nullptr)) {}

TreeModel::~TreeModel()
{
    delete m_pRootItem;
}

TreeItem* TreeModel::ItemFromIndex(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<TreeItem*>(index.internalPointer()) : m_pRootItem;
}

QModelIndex TreeModel::IndexFromItem(TreeItem* item, int column) const
{
    if (!item || item == m_pRootItem)
        return QModelIndex();
    const int r = item->row();
    return r < 0 ? QModelIndex() : createIndex(r, column, item);
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
        return QModelIndex();
    TreeItem* child = ItemFromIndex(parent)->child(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
        return QModelIndex();
    TreeItem* p = static_cast<TreeItem*>(index.internalPointer())->parent();
    if (!p || p == m_pRootItem)
        return QModelIndex();
    return createIndex(p->row(), 0, p);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
        return 0;
    return ItemFromIndex(parent)->childCount();
}

int TreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    const TreeItem* item = static_cast<TreeItem*>(index.internalPointer());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
    // The whole name, for a panel too narrow to show it.
    case Qt::ToolTipRole: return item->data(index.column());
    case Qt::DecorationRole: return item->icon() ? QVariant(*item->icon()) : QVariant();
    case Qt::CheckStateRole: return item->checkState(index.column()) == -1 ? QVariant() : QVariant(item->checkState(0));
    default: return QVariant();
    }
}

bool TreeModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return true;
    TreeItem* item = static_cast<TreeItem*>(index.internalPointer());
    if (role == Qt::CheckStateRole) {
        if (value == QVariant(0) || value == QVariant(2)) {
            item->setCheckState(0, value.toInt());
            emit dataChanged(index, index);
        }
    } else if (role == Qt::EditRole) {
        item->setData(0, value.toString());
        emit dataChanged(index, index);
    }
    return true;
}

QVariant TreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_pRootItem->data(section);
    return QVariant();
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::ItemFlags();
    return Qt::ItemFlags(static_cast<TreeItem*>(index.internalPointer())->flags());
}

void TreeModel::BeginInsertRows(TreeItem* parent, int first, int last)
{
    beginInsertRows(IndexFromItem(parent), first, last);
}

void TreeModel::BeginRemoveRows(TreeItem* parent, int first, int last)
{
    beginRemoveRows(IndexFromItem(parent), first, last);
}

void TreeModel::ItemChanged(TreeItem* item)
{
    const QModelIndex i = IndexFromItem(item);
    if (i.isValid())
        emit dataChanged(i, i);
}

} // namespace Wyn
