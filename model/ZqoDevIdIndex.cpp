#include "model/ZqoDevIdIndex.h"

#include <algorithm>
#include <iterator>

#include "model/ZqoAttrTable.h"

namespace Zqo {

void ZqoDevIdIndex::Insert(std::string_view id)
{
    m_given = true;
    // Compared inline: most ids are short, and most repeat the last.
    if (id.size() == m_last.size() && SameBytes(id.data(), m_last.data(), id.size()))
        return;
    m_last.assign(id.data(), id.size());
    if (!m_keepOrder) {
        m_present.InsertWith(id, true, [&] { return std::string_view(m_pending.emplace_back(id)); });
        return;
    }
    if (m_present.Find(id))
        return;
    if (const std::string* filed = File(std::string(id))) {
        m_present.Insert(*filed, true);
        m_order.push_back(*filed);
    }
}

const std::string* ZqoDevIdIndex::File(std::string&& id) const
{
    Set::iterator it;
    if (m_ids.empty() || NodeIdLess(*m_ids.rbegin(), id)) {
        it = m_ids.emplace_hint(m_ids.end(), std::move(id));
    } else {
        it = m_ids.lower_bound(id);
        if (it != m_ids.end() && !NodeIdLess(id, *it))
            return nullptr;
        it = m_ids.emplace_hint(it, std::move(id));
    }
    return &*it;
}

void ZqoDevIdIndex::Settle() const
{
    if (m_pending.empty())
        return;
    std::vector<std::string*> sorted;
    sorted.reserve(m_pending.size());
    for (std::string& id : m_pending)
        sorted.push_back(&id);
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const std::string* a, const std::string* b) { return NodeIdLess(*a, *b); });
    for (std::string* id : sorted) {
        // The hashed view points at the pending text, which moves to the set.
        m_present.Erase(*id);
        if (const std::string* filed = File(std::move(*id)))
            m_present.Insert(*filed, true);
    }
    m_pending.clear();
}

void ZqoDevIdIndex::InsertParts(const std::vector<const ZqoDevIdIndex*>& parts)
{
    Settle();
    if (!m_ids.empty() || m_keepOrder) {
        for (const ZqoDevIdIndex* part : parts)
            for (std::string_view id : part->m_order)
                Insert(id);
    } else {
        // Each part holds the first of its equivalent ids; stable merges of
        // neighbouring runs put the one of the earliest part first among
        // equivalents, and that one stays, as it would have on inserting one
        // part after the other.
        std::vector<std::vector<std::string_view>> runs;
        runs.reserve(parts.size());
        for (const ZqoDevIdIndex* part : parts)
            if (!part->Ids().empty())
                runs.emplace_back(part->Ids().begin(), part->Ids().end());
        while (runs.size() > 1) {
            std::vector<std::vector<std::string_view>> next;
            next.reserve(runs.size() / 2 + 1);
            for (size_t k = 0; k + 1 < runs.size(); k += 2) {
                std::vector<std::string_view> both;
                both.reserve(runs[k].size() + runs[k + 1].size());
                std::merge(runs[k].begin(), runs[k].end(), runs[k + 1].begin(), runs[k + 1].end(),
                           std::back_inserter(both), NodeIdCompare());
                next.push_back(std::move(both));
            }
            if (runs.size() % 2)
                next.push_back(std::move(runs.back()));
            runs.swap(next);
        }
        std::vector<std::string_view> merged;
        if (!runs.empty())
            merged.swap(runs.front());
        merged.erase(std::unique(merged.begin(), merged.end(),
                                 [](std::string_view a, std::string_view b) { return !NodeIdLess(a, b); }),
                     merged.end());
        m_present.Reserve(merged.size());
        for (std::string_view id : merged) {
            auto it = m_ids.emplace_hint(m_ids.end(), id);
            m_present.Insert(*it, true);
        }
    }
    for (auto part = parts.rbegin(); part != parts.rend(); ++part)
        if ((*part)->m_given) {
            m_last = (*part)->m_last;
            m_given = true;
            break;
        }
}

void ZqoDevIdIndex::Erase(std::string_view id)
{
    Settle();
    auto it = m_ids.find(id);
    if (it == m_ids.end())
        return;
    m_present.Erase(*it);
    if (m_keepOrder) {
        auto o = std::find(m_order.begin(), m_order.end(), std::string_view(*it));
        if (o != m_order.end())
            m_order.erase(o);
    }
    m_ids.erase(it);
    m_last.clear();
}

void ZqoDevIdIndex::Clear()
{
    m_present.Clear();
    m_order.clear();
    m_pending.clear();
    m_ids.clear();
    m_last.clear();
    m_given = false;
}

} // namespace Zqo
