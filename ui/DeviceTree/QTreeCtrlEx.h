#pragma once
// The tree view base: owns the model, gives item-based signals and API, and
// starts drags whose data names the tree window and the dragged item.
#include <QTreeView>

#include "ui/DeviceTree/TreeModel.h"

class QMimeData;

namespace Wyn {

// Drag data of a tree: "QTreeWnd-Dragdrop" holding "<window>,<item>" in unsigned decimal.
extern const char* const kTreeDragMime;

// The window and item of tree drag data; false when the data is not a tree drag.
bool ParseTreeDragData(const QMimeData* data, QWidget** window, TreeItem** item);

class QTreeCtrlEx : public QTreeView {
    Q_OBJECT
public:
    explicit QTreeCtrlEx(QWidget* parent);
    ~QTreeCtrlEx() override;

    TreeModel* Model() const { return m_pModel; }
    TreeItem* GetRootItem() const { return m_pModel ? m_pModel->TopItem() : nullptr; }
    TreeItem* GetInvisibleRoot() const { return m_pModel->RootItem(); }
    TreeItem* GetCurrentItem() const;
    void SetCurrentItem(TreeItem* item, int column = 0);
    void SetItemExpanded(TreeItem* item, int column, bool expanded);
    void ExpandToItem(TreeItem* item);
    void EditItem(TreeItem* item, int column = 0);
    TreeItem* ItemAt(const QPoint& pos) const;
    // Repaints the item's row when it is in sight.
    void RefreshItem(TreeItem* item);
    // Puts the item among the invisible root's children and makes it the top item.
    void InsertTopItem(int row, TreeItem* item);
    // Gives the view its model again, after every label changed at once.
    void ResetView();
    // The model's row notifications; removing the top row or resetting leaves no top item.
    void BeginInsertRows(TreeItem* parent, int first, int last);
    void EndInsertRows();
    void BeginRemoveRows(TreeItem* parent, int first, int last);
    void EndRemoveRows();
    void BeginResetModel();
    void EndResetModel();
    void SetOwnerWnd(QWidget* owner) { m_pOwnerWnd = owner; }
    QWidget* OwnerWnd() const { return m_pOwnerWnd; }
    TreeItem* DragItem() const { return m_pDragItem; }

    // The drag data for the current item; null when no drag may start.
    QMimeData* MakeDragData(TreeItem** dragged);

signals:
    void itemPressed(Wyn::TreeItem* item, int column);
    void itemClicked(Wyn::TreeItem* item, int column);
    void itemDoubleClicked(Wyn::TreeItem* item, int column);
    void itemActivated(Wyn::TreeItem* item, int column);
    void itemEntered(Wyn::TreeItem* item, int column);
    void itemChanged(Wyn::TreeItem* item, int column);
    void itemExpanded(Wyn::TreeItem* item);
    void itemCollapsed(Wyn::TreeItem* item);
    void currentItemChanged(Wyn::TreeItem* current, Wyn::TreeItem* previous);
    void itemSelectionChanged();

private slots:
    void _q_emitItemPressed(const QModelIndex& index);
    void _q_emitItemClicked(const QModelIndex& index);
    void _q_emitItemDoubleClicked(const QModelIndex& index);
    void _q_emitItemActivated(const QModelIndex& index);
    void _q_emitItemEntered(const QModelIndex& index);
    void _q_emitItemChanged(const QModelIndex& index);
    void _q_emitItemExpanded(const QModelIndex& index);
    void _q_emitItemCollapsed(const QModelIndex& index);
    void _q_emitCurrentItemChanged(const QModelIndex& current, const QModelIndex& previous);
    void _q_dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight);
    void _q_selectionChanged(const QItemSelection& selected, const QItemSelection& deselected);

protected:
    void startDrag(Qt::DropActions supported) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    virtual Qt::DropActions supportedDropActions() const;

    TreeItem* m_pDragItem = nullptr;
    TreeModel* m_pModel;
    TreeItem* m_pRemoveParent = nullptr;
    QWidget* m_pOwnerWnd = nullptr;
};

} // namespace Wyn
