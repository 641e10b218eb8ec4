#pragma once
// Items taken out of a tree with their subtrees: counts taken back, out of every map, rows announced.
namespace Wyn {

class TreeCheckSpread;
class TreeDepCounts;
class TreeIdIndex;
class TreeItem;
class TreeModel;

class TreeItemRemoval {
public:
    TreeItemRemoval(TreeIdIndex& ids, TreeDepCounts& counts, TreeCheckSpread& checked, TreeModel* model);

    // The item's row removed (announced to the model; the top item's leaves
    // no top item) and the item deleted; nothing for null or an item without parent.
    void Remove(TreeItem* item);
    // The item deleted without row notifications (the caller announces the row).
    void Delete(TreeItem* item);

private:
    // Counts taken back, and every item of the subtree out of the maps, in one walk.
    void Forget(TreeItem* item);

    TreeIdIndex& m_ids;
    TreeDepCounts& m_counts;
    TreeCheckSpread& m_checked;
    TreeModel* m_model;
};

} // namespace Wyn
