#pragma once
// The items of a tree by id, several per id, a lookup finding the earliest indexed.
#include <QList>
#include <QMultiHash>
#include <QString>
#include <functional>

namespace Wyn {

class TreeItem;

class TreeIdIndex {
public:
    using Hash = QMultiHash<QString, TreeItem*>;

    void insert(const QString& id, TreeItem* item) { m_hash.insert(id, item); }
    int remove(const QString& id, TreeItem* item) { return m_hash.remove(id, item); }
    // Every item of the id, the latest indexed first.
    QList<TreeItem*> values(const QString& id) const { return m_hash.values(id); }
    bool contains(const QString& id) const { return m_hash.contains(id); }
    QList<QString> uniqueKeys() const { return m_hash.uniqueKeys(); }
    int size() const { return m_hash.size(); }
    void clear() { m_hash.clear(); }
    // Trades the index whole with one built beside it.
    void swap(Hash& other) { m_hash.swap(other); }
    Hash::const_iterator begin() const { return m_hash.begin(); }
    Hash::const_iterator end() const { return m_hash.end(); }

    // Every item of the id, the latest indexed first (as values).
    QList<TreeItem*> ItemsOfId(const QString& id) const { return m_hash.values(id); }
    // The earliest indexed item of the id, null when none.
    TreeItem* FirstItemOfId(const QString& id) const;
    // A department item (top item included) of the id, the latest indexed; null when none shows.
    TreeItem* DepartmentOfId(const QString& id) const;
    // The item out of the index; the subtree: every item below it too, each
    // also handed to the given function (one walk for every map of the tree).
    void Forget(TreeItem* item);
    void ForgetSubtree(TreeItem* item, const std::function<void(TreeItem*)>& also = nullptr);

private:
    Hash m_hash;
};

} // namespace Wyn
