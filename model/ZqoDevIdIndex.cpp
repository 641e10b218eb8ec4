#include "model/ZqoDevIdIndex.h"

#include <algorithm>

namespace Zqo {

void ZqoDevIdIndex::Insert(std::string_view id)
{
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

void ZqoDevIdIndex::InsertInOrder(const ZqoDevIdIndex& part)
{
    for (std::string_view id : part.m_order)
        Insert(id);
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
}

} // namespace Zqo
