#include "components/Task/XmlSplit.h"

namespace Wyn {

void XmlSplit::InitWnds()
{
    ClearWnds();
    // Bounded like the grid: at most 64 cells are ever laid out.
    const long long cells = static_cast<long long>(m_row) * m_col;
    for (long long i = 0; i < cells && i < 4096; ++i)
        m_wnds.emplace_back(new XmlWnd(static_cast<int>(i)));
}

XmlWnd* XmlSplit::FindWnd(int id)
{
    for (auto& w : m_wnds)
        if (w->id == id)
            return w.get();
    return nullptr;
}

int XmlSplit::InsertWnd(XmlWnd* wnd)
{
    if (!wnd)
        return -1;
    m_wnds.emplace_back(wnd);
    return 0;
}

void XmlSplit::ClearWnds()
{
    m_wnds.clear();
    m_cursor = m_wnds.end();
}

XmlWnd* XmlSplit::GetFirstWnd()
{
    m_cursor = m_wnds.begin();
    return m_cursor == m_wnds.end() ? nullptr : m_cursor->get();
}

XmlWnd* XmlSplit::GetNextWnd()
{
    if (m_cursor == m_wnds.end() || ++m_cursor == m_wnds.end())
        return nullptr;
    return m_cursor->get();
}

XmlSplit* XmlSplit::Clone() const
{
    auto* s = new XmlSplit(m_count, m_row, m_col);
    for (const auto& w : m_wnds)
        s->m_wnds.emplace_back(w->Clone());
    return s;
}

} // namespace Wyn
