#include "components/Task/TVWallSchemeRecords.h"

#include "components/Task/TVWallText.h"

namespace Wyn {

void TVWallTaskScreen_Info::SetInfo(const TVWallTaskScreen_t& info)
{
    m_info = info;
    TVWallCutInPlace(m_info.decodeId, 63);
    TVWallCutInPlace(m_info.name, 127);
}

int TVWallTaskScreen_Info::CreateSubTvs(int count)
{
    for (int i = 0; i < count; ++i)
        m_subTvs.push_back(std::make_unique<TVWallSubTv_Info>(i));
    return 0;
}

void TVWallTaskScreen_Info::ClearSubTvs()
{
    m_subTvs.clear();
    m_placed = false;
}

TVWallSubTv_Info* TVWallTaskScreen_Info::GetFirstSubTv()
{
    m_cursor = 0;
    m_placed = !m_subTvs.empty();
    return m_placed ? m_subTvs[0].get() : nullptr;
}

TVWallSubTv_Info* TVWallTaskScreen_Info::GetNextSubTv()
{
    if (!m_placed || ++m_cursor >= m_subTvs.size()) {
        m_placed = false;
        return nullptr;
    }
    return m_subTvs[m_cursor].get();
}

int TVWallTaskScreen_Info::CopyFrom(const TVWallTaskScreen_Info* other)
{
    if (!other)
        return -1;
    if (other == this)
        return 0;
    SetInfo(other->m_info);
    if (m_info.splitNum < int(other->m_subTvs.size()))
        return -1;
    ClearSubTvs();
    CreateSubTvs(m_info.splitNum);
    for (size_t i = 0; i < other->m_subTvs.size(); ++i)
        if (other->m_subTvs[i])
            m_subTvs[i]->CopyFrom(other->m_subTvs[i].get());
    return 0;
}

std::unique_ptr<TVWallTaskScreen_Info> TVWallTaskScreen_Info::Clone() const
{
    auto copy = std::make_unique<TVWallTaskScreen_Info>(m_wndNo);
    if (copy->CopyFrom(this) != 0)
        return nullptr;
    return copy;
}

void TVWallTask_Info::SetInfo(const TVWallTask_t& info)
{
    m_info = info;
    TVWallCutInPlace(m_info.name, 63);
    TVWallCutInPlace(m_info.desc, 255);
}

void TVWallTask_Info::SetName(const std::string& name)
{
    m_info.name = TVWallCutText(name, 63);
}

void TVWallTask_Info::SetDesc(const std::string& desc)
{
    m_info.desc = TVWallCutText(desc, 255);
}

TVWallTaskScreen_Info* TVWallTask_Info::GetScreen(int index)
{
    if (index < 0 || index >= int(m_screens.size()))
        return nullptr;
    return m_screens[size_t(index)].get();
}

const TVWallTaskScreen_Info* TVWallTask_Info::GetScreen(int index) const
{
    if (index < 0 || index >= int(m_screens.size()))
        return nullptr;
    return m_screens[size_t(index)].get();
}

int TVWallTask_Info::InitScreens(int count)
{
    ClearScreens();
    for (int i = 0; i < count; ++i)
        m_screens.push_back(std::make_unique<TVWallTaskScreen_Info>(i));
    m_info.screen = count;
    return 0;
}

void TVWallTask_Info::ClearScreens()
{
    m_screens.clear();
}

int TVWallTask_Info::CopyFrom(const TVWallTask_Info* other)
{
    if (!other)
        return -1;
    if (other == this)
        return 0;
    ClearScreens();
    m_info = other->m_info;
    for (const auto& s : other->m_screens)
        if (s)
            m_screens.push_back(s->Clone());
    return 0;
}

std::unique_ptr<TVWallTask_Info> TVWallTask_Info::Clone() const
{
    auto copy = std::make_unique<TVWallTask_Info>(m_id);
    copy->CopyFrom(this);
    return copy;
}

TVWallProject_Info::TVWallProject_Info(const std::string& name, int type)
    : m_name(TVWallCutText(name, 63)), m_type(type)
{
}

bool TVWallProject_Info::HasITask(int beginTime, int taskId) const
{
    for (const auto& e : m_entries)
        if (e.id == taskId && e.beginTime == beginTime)
            return true;
    return false;
}

TVWallITask_t* TVWallProject_Info::AddITask(int taskId, int beginTime, int endTime, int span)
{
    m_entries.push_back({taskId, beginTime, endTime, span});
    return &m_entries.back();
}

int TVWallProject_Info::RemoveTask(int taskId)
{
    m_entries.remove_if([taskId](const TVWallITask_t& e) { return e.id == taskId; });
    m_placed = false;
    return 0;
}

void TVWallProject_Info::ClearITasks()
{
    m_entries.clear();
    m_placed = false;
}

TVWallITask_t* TVWallProject_Info::GetFirstITask()
{
    m_cursor = m_entries.begin();
    m_placed = m_cursor != m_entries.end();
    return m_placed ? &*m_cursor : nullptr;
}

TVWallITask_t* TVWallProject_Info::GetNextITask()
{
    if (!m_placed || ++m_cursor == m_entries.end()) {
        m_placed = false;
        return nullptr;
    }
    return &*m_cursor;
}

int TVWallProject_Info::CopyFrom(const TVWallProject_Info* other)
{
    if (!other)
        return -1;
    if (other == this)
        return 0;
    m_name = other->m_name;
    m_type = other->m_type;
    m_entries = other->m_entries;
    m_placed = false;
    return 0;
}

std::unique_ptr<TVWallProject_Info> TVWallProject_Info::Clone() const
{
    auto copy = std::make_unique<TVWallProject_Info>(m_name, m_type);
    copy->CopyFrom(this);
    return copy;
}

} // namespace Wyn
