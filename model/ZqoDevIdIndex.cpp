#include "model/ZqoDevIdIndex.h"

#include <algorithm>
#include <iterator>

namespace Zqo {

void ZqoDevIdIndex::Insert(std::string_view id)
{
    m_given = true;
    if (id == m_last)
        return;
    m_last.assign(id.data(), id.size());
    if (m_present.count(id))
        return;
    Set::iterator it;
    if (m_ids.empty() || NodeIdLess(*m_ids.rbegin(), id)) {
        it = m_ids.emplace_hint(m_ids.end(), id);
    } else {
        it = m_ids.lower_bound(id);
        if (it != m_ids.end() && !NodeIdLess(id, *it))
            return;  // an equivalent id is there
        it = m_ids.emplace_hint(it, id);
    }
    m_present.insert(*it);
    if (m_keepOrder)
        m_order.push_back(*it);
}

void ZqoDevIdIndex::InsertParts(const std::vector<const ZqoDevIdIndex*>& parts)
{
    if (!m_ids.empty() || m_keepOrder) {
        for (const ZqoDevIdIndex* part : parts)
            for (std::string_view id : part->m_order)
                Insert(id);
    } else {
        // Each part holds the first of its equivalent ids; a stable merge puts
        // the one of the earliest part first among equivalents, and that one
        // stays, as it would have on inserting one part after the other.
        std::vector<std::string_view> merged, next;
        for (const ZqoDevIdIndex* part : parts) {
            next.clear();
            next.reserve(merged.size() + part->m_ids.size());
            std::merge(merged.begin(), merged.end(), part->m_ids.begin(), part->m_ids.end(),
                       std::back_inserter(next), NodeIdCompare());
            merged.swap(next);
        }
        merged.erase(std::unique(merged.begin(), merged.end(),
                                 [](std::string_view a, std::string_view b) { return !NodeIdLess(a, b); }),
                     merged.end());
        m_present.reserve(merged.size());
        for (std::string_view id : merged) {
            auto it = m_ids.emplace_hint(m_ids.end(), id);
            m_present.insert(*it);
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
    auto it = m_ids.find(id);
    if (it == m_ids.end())
        return;
    m_present.erase(*it);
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
    m_present.clear();
    m_order.clear();
    m_ids.clear();
    m_last.clear();
    m_given = false;
}

} // namespace Zqo
