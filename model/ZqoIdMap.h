#pragma once
// Entries keyed by node id, kept in node-id order in one array. Documents
// bring ids in order, so filling one costs a comparison per entry and no
// node of its own; an id equivalent to one present is not added again. Ids
// are kept as ZqoText: those of the platform fit inline.
#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "model/ZqoId.h"
#include "model/ZqoText.h"

namespace Zqo {

template <class V>
class ZqoIdMap {
public:
    typedef std::pair<ZqoText, V> Entry;
    typedef typename std::vector<Entry>::const_iterator const_iterator;
    static constexpr size_t npos = static_cast<size_t>(-1);

    size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    const_iterator begin() const { return m_entries.begin(); }
    const_iterator end() const { return m_entries.end(); }
    const Entry& operator[](size_t i) const { return m_entries[i]; }

    // Room for n entries without moving them.
    void Reserve(size_t n) { m_entries.reserve(n); }
    // Index of the first entry whose id is not ordered before id.
    size_t LowerBound(std::string_view id) const
    {
        if (m_entries.empty() || NodeIdLess(m_entries.back().first, id))
            return m_entries.size();
        auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                                   [](const Entry& e, std::string_view k) { return NodeIdLess(e.first, k); });
        return static_cast<size_t>(it - m_entries.begin());
    }
    // Whether the entry at pos (from LowerBound) holds an id equivalent to id.
    bool HoldsAt(size_t pos, std::string_view id) const
    {
        return pos < m_entries.size() && !NodeIdLess(id, m_entries[pos].first);
    }
    // Index of the entry whose id is equivalent to id, or npos.
    size_t IndexOf(std::string_view id) const
    {
        size_t pos = LowerBound(id);
        return HoldsAt(pos, id) ? pos : npos;
    }
    // pos must come from LowerBound(id) with no change since.
    void InsertAt(size_t pos, std::string_view id, V value)
    {
        m_entries.emplace(m_entries.begin() + static_cast<std::ptrdiff_t>(pos), ZqoText(id), std::move(value));
    }
    // False, with nothing changed, when an equivalent id is there.
    bool Insert(std::string_view id, V value)
    {
        size_t pos = LowerBound(id);
        if (HoldsAt(pos, id))
            return false;
        InsertAt(pos, id, std::move(value));
        return true;
    }
    // Adds (id, value) at the end whatever its order: for filling from a
    // document, which Settle must end before any other use.
    void Append(std::string_view id, V value)
    {
        if (!m_entries.empty() && !NodeIdLess(m_entries.back().first, id))
            m_unsettled = true;
        m_entries.emplace_back(ZqoText(id), std::move(value));
    }
    // Puts what Append added in order; of equivalent ids the first added stays.
    void Settle()
    {
        if (!m_unsettled)
            return;
        m_unsettled = false;
        std::stable_sort(m_entries.begin(), m_entries.end(),
                         [](const Entry& a, const Entry& b) { return NodeIdLess(a.first, b.first); });
        m_entries.erase(std::unique(m_entries.begin(), m_entries.end(),
                                    [](const Entry& a, const Entry& b) { return !NodeIdLess(a.first, b.first); }),
                        m_entries.end());
    }
    void EraseAt(size_t pos) { m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(pos)); }
    bool Erase(std::string_view id)
    {
        size_t pos = IndexOf(id);
        if (pos == npos)
            return false;
        EraseAt(pos);
        return true;
    }
    void Clear()
    {
        m_entries.clear();
        m_unsettled = false;
    }

private:
    std::vector<Entry> m_entries;
    bool m_unsettled = false; // Append left entries out of order
};

} // namespace Zqo
