#include "components/Task/TVWallSubTv_Info.h"

#include "qbx/DStr.h"

namespace Wyn {

std::string TVWallWndKey(int screenId, int wndId)
{
    return std::to_string(screenId) + "-" + std::to_string(wndId);
}

void TVWallSubTv_Info::SetInfo(const TVWallSubTv_t& info)
{
    m_info = info;
    if (m_info.name.size() > 127)
        m_info.name.resize(127);
}

TVWallChannel_Info* TVWallSubTv_Info::AddChannel(const char* id, const char* deviceId, int no, int subStream,
                                                 int timeSpan, int presetPos, int manufacturerType, int trackID,
                                                 const char* osdText, bool enableOsd, int connType)
{
    TVWallChannel_Info c;
    qbx::DStr::strcpy_x(c.id, sizeof c.id, id ? id : "");
    qbx::DStr::strcpy_x(c.deviceId, sizeof c.deviceId, deviceId ? deviceId : "");
    c.no = no;
    c.subStream = subStream;
    c.timeSpan = timeSpan;
    c.presetPos = presetPos;
    c.manufacturerType = manufacturerType;
    c.trackID = trackID;
    if (osdText && *osdText)
        qbx::DStr::strcpy_x(c.OsdText, sizeof c.OsdText, osdText);
    c.enableOsd = enableOsd;
    c.connType = connType;
    m_channels.push_back(c);
    return &m_channels.back();
}

} // namespace Wyn
