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

void TVWallScreen_Info::CopyFrom(const TVWallScreen_Info& source)
{
    if (&source == this)
        return;
    Clear();
    m_info = source.m_info;
    source.m_subs.CopyInto(m_subs);
    source.m_rects.CopyInto(m_rects);
}

std::unique_ptr<TVWallScreen_Info> TVWallScreen_Info::Clone() const
{
    auto copy = std::make_unique<TVWallScreen_Info>();
    copy->CopyFrom(*this);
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

void TVWall_Info::CopyFrom(const TVWall_Info& source)
{
    if (&source == this)
        return;
    m_info = source.m_info;
    source.m_groups.CopyInto(m_groups);
    source.m_screens.CopyInto(m_screens);
}

std::unique_ptr<TVWall_Info> TVWall_Info::Clone() const
{
    auto copy = std::make_unique<TVWall_Info>();
    copy->CopyFrom(*this);
    return copy;
}

} // namespace Wyn
