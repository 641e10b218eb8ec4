#include "model/ZqoDevIdIndex.h"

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
}

void ZqoDevIdIndex::Erase(std::string_view id)
{
    auto it = m_ids.find(id);
    if (it == m_ids.end())
        return;
    m_present.erase(*it);
    m_ids.erase(it);
    m_last.clear();
}

void ZqoDevIdIndex::Clear()
{
    m_present.clear();
    m_ids.clear();
    m_last.clear();
}

} // namespace Zqo
