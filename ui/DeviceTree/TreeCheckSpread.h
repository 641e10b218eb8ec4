#pragma once
// Check boxes of a tree: the checked items with their ids, and checks spread to children and parents.
#include <QHash>
#include <QString>
#include <functional>

namespace Wyn {

class TreeItem;

class TreeCheckSpread {
public:
    // Told of every item whose check state was set (to repaint it).
    std::function<void(TreeItem*)> marked;
    // The spread up stops below the model's invisible root.
    void SetInvisibleRoot(const TreeItem* root) { m_root = root; }

    const QHash<TreeItem*, QString>& Items() const { return m_map; }
    bool contains(TreeItem* item) const { return m_map.contains(item); }
    void Forget(TreeItem* item) { m_map.remove(item); }
    void ForgetSubtree(TreeItem* item);
    void clear() { m_map.clear(); }

    // The item's check state set (checked 2, else 0) and listed or not.
    void Mark(TreeItem* item, bool checked);
    // A click on the item's box: lists or unlists it by the state the click
    // left; false when the click did not toggle the box.
    bool Toggled(TreeItem* item);
    // Every item below takes the state; then the parents: one with an
    // unchecked child is unchecked, one whose children are all checked is checked.
    void SpreadDown(TreeItem* item, bool checked);
    void SpreadUp(TreeItem* item);
    void Spread(TreeItem* item, bool checked)
    {
        SpreadDown(item, checked);
        SpreadUp(item);
    }

private:
    QHash<TreeItem*, QString> m_map;
    const TreeItem* m_root = nullptr;
};

} // namespace Wyn
