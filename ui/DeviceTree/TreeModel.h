#pragma once
// The item model of a device tree: one column, items owned by an invisible root.
#include <QAbstractItemModel>

#include "ui/DeviceTree/TreeItem.h"

namespace Wyn {

class QTreeCtrlEx;

class TreeModel : public QAbstractItemModel {
public:
    explicit TreeModel(QTreeCtrlEx* view);
    ~TreeModel() override;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDropActions() const override { return Qt::MoveAction | Qt::CopyAction; }

    // The row notifications, callable by the view.
    void BeginInsertRows(TreeItem* parent, int first, int last);
    void EndInsertRows() { endInsertRows(); }
    void BeginRemoveRows(TreeItem* parent, int first, int last);
    void EndRemoveRows() { endRemoveRows(); }
    void BeginResetModel() { beginResetModel(); }
    void EndResetModel() { endResetModel(); }
    void ItemChanged(TreeItem* item);

    TreeItem* ItemFromIndex(const QModelIndex& index) const;
    QModelIndex IndexFromItem(TreeItem* item, int column = 0) const;
    TreeItem* TopItem() const { return m_pTopItem; }
    void SetTopItem(TreeItem* item) { m_pTopItem = item; }
    TreeItem* RootItem() const { return m_pRootItem; }

private:
    TreeItem* m_pTopItem = nullptr;
    TreeItem* m_pRootItem;
};

} // namespace Wyn
