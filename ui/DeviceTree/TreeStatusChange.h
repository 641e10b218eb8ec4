#pragma once
// An item's new status: its status icon, its row repainted and, in an organisation tree, the online counts of the departments above it.
#include <functional>

namespace Wyn {

class TreeDepCounts;
class TreeItem;

class TreeStatusChange {
public:
    // treeType and iconFlags are the control's, read at each change.
    TreeStatusChange(TreeDepCounts& counts, const int& treeType, const int& iconFlags)
        : m_counts(counts), m_treeType(treeType), m_iconFlags(iconFlags)
    {
    }

    // Told of an item whose icon changed (to repaint its row).
    std::function<void(TreeItem*)> repaint;

    // Stores the status and its icon; an item counted as a device of an
    // organisation tree that went online or offline moves the online counts.
    void Set(TreeItem* item, int status) const;

private:
    TreeDepCounts& m_counts;
    const int& m_treeType;
    const int& m_iconFlags;
};

} // namespace Wyn
