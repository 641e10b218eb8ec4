// The id index of a tree's items.
#include "ui/DeviceTree/TreeIdIndex.h"

#include <QHash>
#include <QSet>
#include <algorithm>

#include "ui/DeviceTree/TreeItem.h"
#include "ui/DeviceTree/TreeItemRules.h"

namespace Wyn {

uint32_t TreeIdIndex::HashOf(const QString& id)
{
    return qHash(id);
}

size_t TreeIdIndex::Home(uint32_t hash) const
{
    // Fibonacci hashing spreads the hash over the table's size.
    return size_t((uint64_t(hash) * 0x9E3779B97F4A7C15ull) >> m_shift);
}

bool TreeIdIndex::Holds(size_t i, uint32_t hash, const QString& id) const
{
    return m_items[i] && m_hashes[i] == hash && m_items[i]->GetId() == id;
}

// Entries of one id lie in the run of full slots from its home on, in the
// order they were indexed: an entry goes to the first empty slot, and
// removal only moves an entry back over none of its id.
template <class F>
void TreeIdIndex::EachOfId(const QString& id, F f) const
{
    if (m_items.empty())
        return;
    const uint32_t hash = HashOf(id);
    for (size_t i = Home(hash); m_items[i]; i = Next(i))
        if (Holds(i, hash, id))
            f(m_items[i]);
}

void TreeIdIndex::insert(TreeItem* item)
{
    if (!item)
        return;
    if ((m_count + 1) * 4 > m_items.size() * 3)
        Grow();
    Place(item, HashOf(item->GetId()));
    ++m_count;
}

void TreeIdIndex::Place(TreeItem* item, uint32_t hash)
{
    size_t i = Home(hash);
    while (m_items[i])
        i = Next(i);
    m_items[i] = item;
    m_hashes[i] = hash;
}

int TreeIdIndex::remove(TreeItem* item)
{
    if (!item || m_items.empty())
        return 0;
    int removed = 0;
    size_t i = Home(HashOf(item->GetId()));
    while (m_items[i]) {
        if (m_items[i] == item) {
            // The slot is filled again from behind: looked at once more.
            RemoveAt(i);
            ++removed;
            continue;
        }
        i = Next(i);
    }
    return removed;
}

void TreeIdIndex::RemoveAt(size_t i)
{
    // The entries after the hole that could sit in it move back.
    for (size_t j = Next(i); m_items[j]; j = Next(j)) {
        const size_t home = Home(m_hashes[j]);
        if ((j > i && (home <= i || home > j)) || (j < i && home <= i && home > j)) {
            m_items[i] = m_items[j];
            m_hashes[i] = m_hashes[j];
            i = j;
        }
    }
    m_items[i] = nullptr;
    m_hashes[i] = 0;
    --m_count;
}

void TreeIdIndex::Grow()
{
    std::vector<TreeItem*> items;
    std::vector<uint32_t> hashes;
    items.swap(m_items);
    hashes.swap(m_hashes);
    const size_t size = items.empty() ? 16 : items.size() * 2;
    m_items.assign(size, nullptr);
    m_hashes.assign(size, 0);
    m_shift = 64;
    for (size_t n = size; n > 1; n >>= 1)
        --m_shift;
    // Walked from the start of a run: the entries of an id keep their order.
    size_t start = 0;
    while (start < items.size() && items[start])
        ++start;
    for (size_t k = 0; k < items.size(); ++k) {
        const size_t i = (start + k) % items.size();
        if (items[i])
            Place(items[i], hashes[i]);
    }
}

QList<TreeItem*> TreeIdIndex::values(const QString& id) const
{
    QList<TreeItem*> out;
    EachOfId(id, [&](TreeItem* i) { out.prepend(i); });
    return out;
}

bool TreeIdIndex::contains(const QString& id) const
{
    bool found = false;
    EachOfId(id, [&](TreeItem*) { found = true; });
    return found;
}

QList<QString> TreeIdIndex::uniqueKeys() const
{
    QSet<QString> seen;
    QList<QString> out;
    ForEach([&](TreeItem* i) {
        if (!seen.contains(i->GetId())) {
            seen.insert(i->GetId());
            out.append(i->GetId());
        }
    });
    return out;
}

void TreeIdIndex::clear()
{
    std::vector<TreeItem*>().swap(m_items);
    std::vector<uint32_t>().swap(m_hashes);
    m_count = 0;
    m_shift = 64;
}

void TreeIdIndex::swap(TreeIdIndex& other)
{
    m_items.swap(other.m_items);
    m_hashes.swap(other.m_hashes);
    std::swap(m_count, other.m_count);
    std::swap(m_shift, other.m_shift);
}

TreeItem* TreeIdIndex::FirstItemOfId(const QString& id) const
{
    TreeItem* first = nullptr;
    EachOfId(id, [&](TreeItem* i) { first = first ? first : i; });
    return first;
}

TreeItem* TreeIdIndex::DepartmentOfId(const QString& id) const
{
    TreeItem* found = nullptr;
    EachOfId(id, [&](TreeItem* i) { found = IsDepartmentKindItem(i) ? i : found; });
    return found;
}

void TreeIdIndex::Forget(TreeItem* item)
{
    remove(item);
}

void TreeIdIndex::ForgetSubtree(TreeItem* item, const std::function<void(TreeItem*)>& also)
{
    if (!item)
        return;
    std::vector<TreeItem*> stack{item};
    while (!stack.empty()) {
        TreeItem* i = stack.back();
        stack.pop_back();
        remove(i);
        if (also)
            also(i);
        for (TreeItem* c : i->children())
            stack.push_back(c);
    }
}

} // namespace Wyn
