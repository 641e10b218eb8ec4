#include "components/Task/XmlTask.h"

namespace Wyn {

XmlTask::XmlTask(const char* name, uint32_t id, const char* text, int windows, int right)
    : m_windows(windows), m_right(right), m_id(id)
{
    SetName(name);
    SetText(text);
}

void XmlTask::SetName(const char* name)
{
    m_name = CutText(name ? name : "", XMLTASK_NAME_LEN - 1);
}

void XmlTask::SetText(const char* text)
{
    m_text = CutText(text ? text : "", XMLTASK_DESCRP_LEN - 1);
}

XmlWindow* XmlTask::GetWindow(int index) const
{
    return index >= 0 && index < XMLTASK_MAX_WINDOWS ? m_slots[index].get() : nullptr;
}

int XmlTask::InitWindows(int count)
{
    if (count > XMLTASK_MAX_WINDOWS)
        return -1;
    m_windows = count;
    for (int i = 0; i < count; ++i)
        if (!m_slots[i])
            m_slots[i].reset(new XmlWindow(i));
    return 0;
}

int XmlTask::ResizeWindows(int count)
{
    if (count > XMLTASK_MAX_WINDOWS)
        return -1;
    for (int i = count < 0 ? 0 : count; i < XMLTASK_MAX_WINDOWS; ++i)
        m_slots[i].reset();
    return InitWindows(count);
}

int XmlTask::SetWindow(XmlWindow* window)
{
    if (!window || window->Index() < 0 || window->Index() >= XMLTASK_MAX_WINDOWS)
        return -1;
    m_slots[window->Index()].reset(window);
    return 0;
}

void XmlTask::ClearWindows()
{
    for (auto& slot : m_slots)
        slot.reset();
    m_windows = 0;
}

XmlSplit* XmlTask::CreateSplit(int count, int row, int col)
{
    if (count < 1 || row < 1 || col < 1)
        return nullptr;
    if (!m_split)
        m_split.reset(new XmlSplit(count, row, col));
    return m_split.get();
}

int XmlTask::CopyFrom(const XmlTask* source)
{
    if (!source)
        return -1;
    if (source == this)
        return 0;
    m_id = source->m_id;
    m_name = source->m_name;
    m_windows = source->m_windows;
    m_text = source->m_text;
    m_right = source->m_right;
    for (int i = 0; i < XMLTASK_MAX_WINDOWS; ++i)
        m_slots[i].reset(source->m_slots[i] ? source->m_slots[i]->Clone() : nullptr);
    m_split.reset(source->m_split ? source->m_split->Clone() : nullptr);
    return 0;
}

XmlTask* XmlTask::Clone(const XmlTask* source)
{
    if (!source)
        return nullptr;
    auto* t = new XmlTask("", 0, "", 0, 0);
    t->CopyFrom(source);
    return t;
}

} // namespace Wyn
