#include "ui/tvwall/TVWallTaskBook.h"

#include <algorithm>

namespace Wyn {

void TVWallTaskBook::SetWalls(const std::vector<std::pair<int, std::string>>& walls)
{
    m_vecTVWall.clear();
    for (const auto& w : walls)
        m_vecTVWall.push_back({w.first, w.second});
}

bool TVWallTaskBook::HasWall(int wallId) const
{
    return std::any_of(m_vecTVWall.begin(), m_vecTVWall.end(),
                       [&](const TVWallNameEntry& w) { return w.id == wallId; });
}

std::string TVWallTaskBook::WallName(int wallId) const
{
    for (const TVWallNameEntry& w : m_vecTVWall)
        if (w.id == wallId)
            return w.name;
    return std::string();
}

bool TVWallTaskBook::AddWall(int wallId, const std::string& name)
{
    if (HasWall(wallId))
        return false;
    m_vecTVWall.push_back({wallId, name});
    return true;
}

bool TVWallTaskBook::RenameWall(int wallId, const std::string& name)
{
    auto pos =
        std::find_if(m_vecTVWall.begin(), m_vecTVWall.end(), [&](const TVWallNameEntry& w) { return w.id == wallId; });
    if (pos == m_vecTVWall.end() || pos->name == name)
        return false;
    m_vecTVWall.erase(pos);
    m_vecTVWall.push_back({wallId, name});
    return true;
}

void TVWallTaskBook::RemoveWall(int wallId)
{
    auto pos =
        std::find_if(m_vecTVWall.begin(), m_vecTVWall.end(), [&](const TVWallNameEntry& w) { return w.id == wallId; });
    if (pos != m_vecTVWall.end())
        m_vecTVWall.erase(pos);
}

int TVWallTaskBook::FirstWallId() const
{
    return m_vecTVWall.empty() ? -1 : m_vecTVWall.front().id;
}

const TVWallTaskRef* TVWallTaskBook::FindTask(int taskId) const
{
    for (const TVWallTaskRef& t : m_taskList)
        if (t.id == taskId)
            return &t;
    return nullptr;
}

void TVWallTaskBook::RemoveTask(int taskId)
{
    m_taskList.remove_if([&](const TVWallTaskRef& t) { return t.id == taskId; });
}

bool TVWallTaskBook::RenameTask(int taskId, const std::string& name)
{
    auto it =
        std::find_if(m_taskList.begin(), m_taskList.end(), [&](const TVWallTaskRef& t) { return t.id == taskId; });
    if (it == m_taskList.end())
        return false;
    TVWallTaskRef record = *it;
    record.name = name;
    m_taskList.erase(it);
    m_taskList.push_back(record);
    return true;
}

} // namespace Wyn
