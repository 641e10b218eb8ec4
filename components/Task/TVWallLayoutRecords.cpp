#include "components/Task/TVWallLayoutRecords.h"

namespace Wyn {

int TVWallScreen_Info::AddRect(int id, const TVWallSubTvRect& rect)
{
    auto copy = std::make_unique<TVWallSubTvRect>(rect);
    return m_rects.Add(id, copy);
}

std::unique_ptr<TVWallSubTvRect> TVWallScreen_Info::FindRect(int id) const
{
    return m_rects.Find(id);
}

std::unique_ptr<TVWallSubTvRect> TVWallScreen_Info::GetFirstRect()
{
    return m_rects.First();
}

std::unique_ptr<TVWallSubTvRect> TVWallScreen_Info::GetNextRect()
{
    return m_rects.Next();
}

void TVWallScreen_Info::Clear()
{
    m_subs.Clear();
    m_rects.Clear();
}

std::unique_ptr<TVWallScreen_Info> TVWallScreen_Info::Clone() const
{
    auto copy = std::make_unique<TVWallScreen_Info>();
    copy->m_info = m_info;
    m_subs.CopyInto(copy->m_subs);
    m_rects.CopyInto(copy->m_rects);
    return copy;
}

std::unique_ptr<TVWallScreenGroup_Info> TVWallScreenGroup_Info::Clone() const
{
    auto copy = std::make_unique<TVWallScreenGroup_Info>();
    copy->SetInfo(m_code, m_deviceType);
    m_first.CopyInto(copy->m_first);
    m_second.CopyInto(copy->m_second);
    return copy;
}

void TVWall_Info::Clear()
{
    m_groups.Clear();
    m_screens.Clear();
}

std::unique_ptr<TVWall_Info> TVWall_Info::Clone() const
{
    auto copy = std::make_unique<TVWall_Info>();
    copy->m_info = m_info;
    m_groups.CopyInto(copy->m_groups);
    m_screens.CopyInto(copy->m_screens);
    return copy;
}

} // namespace Wyn
