#include "components/Task/TVWallSubTv_Info.h"

#include <cstring>
#include <utility>

#include "components/Task/TVWallText.h"

namespace Wyn {

std::string TVWallWndKey(int screenId, int wndId)
{
    return std::to_string(screenId) + "-" + std::to_string(wndId);
}

void TVWallSubTv_Info::SetInfo(const TVWallSubTv_t& info)
{
    m_info = info;
    TVWallCutInPlace(m_info.name, 127);
}

void TVWallSubTv_Info::SetInfo(TVWallSubTv_t&& info)
{
    m_info = std::move(info);
    if (m_info.name.size() > 127)
        TVWallCutInPlace(m_info.name, 127);
}

TVWallChannel_Info* TVWallSubTv_Info::AddChannel(const char* id, const char* deviceId, int no, int subStream,
                                                 int timeSpan, int presetPos, int manufacturerType, int trackID,
                                                 const char* osdText, bool enableOsd, int connType)
{
    TVWallChannel_Info c;
    TVWallCopyField(c.id, sizeof c.id, id);
    TVWallCopyField(c.deviceId, sizeof c.deviceId, deviceId);
    c.no = no;
    c.subStream = subStream;
    c.timeSpan = timeSpan;
    c.presetPos = presetPos;
    c.manufacturerType = manufacturerType;
    c.trackID = trackID;
    if (osdText && *osdText)
        TVWallCopyField(c.OsdText, sizeof c.OsdText, osdText);
    c.enableOsd = enableOsd;
    c.connType = connType;
    m_channels.push_back(c);
    return &m_channels.back();
}

TVWallChannel_Info* TVWallSubTv_Info::AddChannelFrom(const TVWallChannelParam& p)
{
    TVWallChannel_Info c;
    TVWallCopyField(c.id, sizeof c.id, p.id.c_str());
    c.subStream = p.subStream;
    c.timeSpan = p.timeSpan;
    c.presetPos = p.presetPos;
    TVWallCopyField(c.deviceId, sizeof c.deviceId, p.deviceId.c_str());
    c.no = p.no;
    c.devType = p.devType;
    c.alarmType = p.alarmType;
    if (!p.OsdText.empty())
        TVWallCopyField(c.OsdText, sizeof c.OsdText, p.OsdText.c_str());
    c.manufacturerType = p.manufacturerType;
    c.trackID = p.trackID;
    c.enableOsd = p.enableOsd;
    c.connType = p.connType;
    c.patrolMode = p.patrolMode;
    c.fishFitMode = p.fishFitMode;
    c.fishShowMode = p.fishShowMode;
    TVWallCopyField(c.groupId, sizeof c.groupId, p.groupId.c_str());
    m_channels.push_back(c);
    return &m_channels.back();
}

int TVWallSubTv_Info::InsertChannel(std::unique_ptr<TVWallChannel_Info> channel)
{
    if (!channel)
        return -1;
    m_channels.push_back(*channel);
    return 0;
}

void TVWallSubTv_Info::ResetCursors()
{
    m_browsing = false;
    m_touring = false;
}

int TVWallSubTv_Info::RemoveChannel(const char* id)
{
    if (!id)
        return -1;
    for (auto it = m_channels.begin(); it != m_channels.end(); ++it)
        if (std::strcmp(it->id, id) == 0) {
            m_channels.erase(it);
            ResetCursors();
            return 0;
        }
    return -1;
}

void TVWallSubTv_Info::ClearChannels()
{
    m_channels.clear();
    ResetCursors();
}

TVWallChannel_Info* TVWallSubTv_Info::GetFirstChannel()
{
    m_browse = m_channels.begin();
    m_browsing = m_browse != m_channels.end();
    return m_browsing ? &*m_browse : nullptr;
}

TVWallChannel_Info* TVWallSubTv_Info::GetNextChannel()
{
    if (!m_browsing || ++m_browse == m_channels.end()) {
        m_browsing = false;
        return nullptr;
    }
    return &*m_browse;
}

TVWallChannel_Info* TVWallSubTv_Info::NextTourChannel(bool advance)
{
    if (m_channels.empty())
        return nullptr;
    if (advance && m_touring && std::next(m_tour) != m_channels.end()) {
        ++m_tour;
        return &*m_tour;
    }
    m_tour = m_channels.begin();
    m_touring = true;
    return &*m_tour;
}

int TVWallSubTv_Info::CopyFrom(const TVWallSubTv_Info* other)
{
    if (!other)
        return -1;
    if (other == this)
        return 0;
    m_info = other->m_info;
    m_channels = other->m_channels;
    ResetCursors();
    return 0;
}

std::unique_ptr<TVWallSubTv_Info> TVWallSubTv_Info::Clone() const
{
    auto copy = std::make_unique<TVWallSubTv_Info>(m_id);
    copy->CopyFrom(this);
    return copy;
}

} // namespace Wyn
