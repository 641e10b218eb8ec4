#include "components/Task/XmlProject.h"

#include "components/Task/XmlChannel.h"

namespace Wyn {

XmlProject::XmlProject(const char* name) : m_name(CutText(name ? name : "", XMLPROJ_NAME_LEN - 1)) {}

XmlITask* XmlProject::AddItem(uint32_t id, uint32_t beginTime, uint32_t endTime, uint32_t runtime)
{
    m_items.push_back(XmlITask{id, beginTime, endTime, runtime});
    return &m_items.back();
}

bool XmlProject::HasItem(uint32_t id, uint32_t beginTime) const
{
    for (const XmlITask& i : m_items)
        if (i.id == id && i.beginTime == beginTime && i.runtime == 0)
            return true;
    return false;
}

XmlITask* XmlProject::FindItem(uint32_t id, uint32_t beginTime)
{
    for (XmlITask& i : m_items)
        if (i.id == id && i.beginTime == beginTime && i.runtime == 0)
            return &i;
    return nullptr;
}

int XmlProject::DeleteItem(uint32_t id, uint32_t beginTime)
{
    for (auto it = m_items.begin(); it != m_items.end(); ++it) {
        if (it->id == id && it->beginTime == beginTime && it->runtime == 0) {
            if (m_cursor == it)
                m_cursor = m_items.end();
            m_items.erase(it);
            return 0;
        }
    }
    return -1;
}

void XmlProject::RemoveTask(uint32_t id)
{
    for (auto it = m_items.begin(); it != m_items.end();) {
        if (it->id == id) {
            if (m_cursor == it)
                m_cursor = m_items.end();
            it = m_items.erase(it);
        } else {
            ++it;
        }
    }
}

void XmlProject::ClearItems()
{
    m_items.clear();
    m_cursor = m_items.end();
}

XmlITask* XmlProject::GetFirstItem()
{
    m_cursor = m_items.begin();
    return m_cursor == m_items.end() ? nullptr : &*m_cursor;
}

XmlITask* XmlProject::GetNextItem()
{
    if (m_cursor == m_items.end() || ++m_cursor == m_items.end())
        return nullptr;
    return &*m_cursor;
}

int XmlProject::CopyFrom(const XmlProject* source)
{
    if (!source)
        return -1;
    if (source == this)
        return 0;
    m_name = source->m_name;
    m_mode = source->m_mode;
    m_items = source->m_items;
    m_cursor = m_items.end();
    return 0;
}

XmlProject* XmlProject::Clone(const XmlProject* source)
{
    if (!source)
        return nullptr;
    auto* p = new XmlProject("");
    p->CopyFrom(source);
    return p;
}

} // namespace Wyn
