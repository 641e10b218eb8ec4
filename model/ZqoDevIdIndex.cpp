#include "model/ZqoDevIdIndex.h"

namespace Zqo {

void ZqoDevIdIndex::Insert(std::string_view id)
{
    if (m_last != m_ids.end() && !NodeIdLess(*m_last, id) && !NodeIdLess(id, *m_last))
        return;
    auto it = m_ids.lower_bound(id);
    if (it != m_ids.end() && !NodeIdLess(id, *it)) {
        m_last = it;
        return;
    }
    m_last = m_ids.emplace_hint(it, id);
}

void ZqoDevIdIndex::Erase(std::string_view id)
{
    auto it = m_ids.find(id);
    if (it == m_ids.end())
        return;
    if (it == m_last)
        m_last = m_ids.end();
    m_ids.erase(it);
}

void ZqoDevIdIndex::Clear()
{
    m_ids.clear();
    m_last = m_ids.end();
}

} // namespace Zqo
