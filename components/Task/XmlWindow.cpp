#include "components/Task/XmlWindow.h"

#include <cstring>

namespace Wyn {

XmlChannel* XmlWindow::AddChannel(const char* id, int subStream, uint32_t timeSpan, int presetPos, int rotateDegree)
{
    auto* c = new XmlChannel();
    c->id = CutText(id ? id : "", 63);
    c->subStream = subStream;
    c->timeSpan = timeSpan;
    c->presetPos = presetPos;
    c->rotateDegree = rotateDegree;
    m_channels.emplace_back(c);
    return c;
}

int XmlWindow::InsertChannel(XmlChannel* channel)
{
    if (!channel)
        return -1;
    m_channels.emplace_back(channel);
    return 0;
}

int XmlWindow::DeleteChannel(const char* id)
{
    if (!id)
        return -1;
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it) {
        if ((*it)->id == id) {
            if (m_browse == it)
                m_browse = m_channels.end();
            if (m_tour == it)
                m_tour = m_channels.end();
            m_channels.erase(it);
            return 0;
        }
    }
    return -1;
}

void XmlWindow::ClearChannels()
{
    m_channels.clear();
    m_browse = m_tour = m_channels.end();
}

XmlChannel* XmlWindow::GetFirstChannel()
{
    m_browse = m_channels.begin();
    return m_browse == m_channels.end() ? nullptr : m_browse->get();
}

XmlChannel* XmlWindow::GetNextChannel()
{
    if (m_browse == m_channels.end() || ++m_browse == m_channels.end())
        return nullptr;
    return m_browse->get();
}

XmlChannel* XmlWindow::NextTourChannel(bool advance)
{
    if (m_channels.empty())
        return nullptr;
    if (advance && m_tour != m_channels.end() && std::next(m_tour) != m_channels.end())
        ++m_tour;
    else
        m_tour = m_channels.begin();
    return m_tour->get();
}

XmlWindow* XmlWindow::Clone() const
{
    auto* w = new XmlWindow(m_index);
    for (const auto& c : m_channels)
        w->m_channels.emplace_back(c->Clone());
    return w;
}

} // namespace Wyn
