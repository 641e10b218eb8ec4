#pragma once
// The items of a tree by id, several per id, a lookup finding the earliest
// indexed. An item is indexed under its id, which stays as it is while the
// item is indexed. One flat table (open addressing, linear probing,
// backward-shift removal) of the items and their ids' hashes: no node per
// item, for the million items of a large organisation.
#include <QList>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace Wyn {

class TreeItem;

class TreeIdIndex {
public:
    // Indexed once more under its id (an item without an id too).
    void insert(TreeItem* item);
    // Every entry of the item; how many there were.
    int remove(TreeItem* item);
    // Every item of the id, the latest indexed first.
    QList<TreeItem*> values(const QString& id) const;
    bool contains(const QString& id) const;
    QList<QString> uniqueKeys() const;
    int size() const { return int(m_count); }
    void clear();
    // Trades the index whole with one built beside it.
    void swap(TreeIdIndex& other);
    // Calls f(item) for every entry, in no particular order; f must not change the index.
    template <class F>
    void ForEach(F f) const
    {
        for (TreeItem* item : m_items)
            if (item)
                f(item);
    }

    // Every item of the id, the latest indexed first (as values).
    QList<TreeItem*> ItemsOfId(const QString& id) const { return values(id); }
    // The earliest indexed item of the id, null when none.
    TreeItem* FirstItemOfId(const QString& id) const;
    // A department item (top item included) of the id, the latest indexed; null when none shows.
    TreeItem* DepartmentOfId(const QString& id) const;
    // The item out of the index; the subtree: every item below it too, each
    // also handed to the given function (one walk for every map of the tree).
    void Forget(TreeItem* item);
    void ForgetSubtree(TreeItem* item, const std::function<void(TreeItem*)>& also = nullptr);

private:
    static uint32_t HashOf(const QString& id);
    size_t Home(uint32_t hash) const;
    size_t Next(size_t i) const { return (i + 1) & (m_items.size() - 1); }
    // Whether slot i holds an item of the id whose hash is given.
    bool Holds(size_t i, uint32_t hash, const QString& id) const;
    // Calls f(item) for the items of the id in the order they were indexed.
    template <class F>
    void EachOfId(const QString& id, F f) const;
    void Place(TreeItem* item, uint32_t hash);
    void RemoveAt(size_t i);
    void Grow();

    std::vector<TreeItem*> m_items; // null: an empty slot
    std::vector<uint32_t> m_hashes;
    size_t m_count = 0;
    int m_shift = 64;
};

} // namespace Wyn
