// Items taken out of a tree and its maps.
#include "ui/DeviceTree/TreeItemRemoval.h"

#include "ui/DeviceTree/TreeCheckSpread.h"
#include "ui/DeviceTree/TreeDepCounts.h"
#include "ui/DeviceTree/TreeIdIndex.h"
#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeModel.h"

namespace Wyn {

TreeItemRemoval::TreeItemRemoval(TreeIdIndex& ids, TreeDepCounts& counts, TreeCheckSpread& checked, TreeModel* model)
    : m_ids(ids), m_counts(counts), m_checked(checked), m_model(model)
{
}

void TreeItemRemoval::Forget(TreeItem* item)
{
    m_counts.TakeBack(item);
    m_ids.ForgetSubtree(item, [this](TreeItem* i) {
        m_counts.Forget(i);
        m_checked.Forget(i);
    });
}

void TreeItemRemoval::Remove(TreeItem* item)
{
    if (!item)
        return;
    TreeItem* parent = item->parent();
    if (!parent)
        return;
    // Counts (and the labels and rows that show them) first, then the row.
    Forget(item);
    const int row = item->row();
    m_model->BeginRemoveRows(parent, row, row);
    parent->removeChild(item);
    m_model->EndRemoveRows();
    // The invisible root's child is the top item.
    if (parent == m_model->RootItem())
        m_model->SetTopItem(nullptr);
    delete item;
}

void TreeItemRemoval::Delete(TreeItem* item)
{
    if (!item)
        return;
    Forget(item);
    if (TreeItem* parent = item->parent())
        parent->removeChild(item);
    delete item;
}

} // namespace Wyn
