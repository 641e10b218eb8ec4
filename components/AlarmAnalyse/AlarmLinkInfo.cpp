#include "components/AlarmAnalyse/AlarmLinkInfo.h"

#include <vector>

namespace Wyn {

namespace {

std::vector<std::string> Fields(const std::string& id)
{
    std::vector<std::string> out;
    size_t from = 0;
    for (size_t at; (at = id.find('$', from)) != std::string::npos; from = at + 1)
        out.push_back(id.substr(from, at - from));
    out.push_back(id.substr(from));
    return out;
}

} // namespace

bool AlarmChannelIdLess::operator()(const std::string& a, const std::string& b) const
{
    std::vector<std::string> fa = Fields(a), fb = Fields(b);
    if (fa.size() != fb.size())
        return fa.size() < fb.size();
    for (size_t i = 0; i < fa.size(); ++i) {
        if (fa[i] == fb[i])
            continue;
        if (fa[i].size() != fb[i].size())
            return fa[i].size() < fb[i].size();
        return fa[i] < fb[i];
    }
    return false;
}

AlarmLinkInfo* AlarmLinkInfo::Copy() const
{
    AlarmLinkInfo* c = new AlarmLinkInfo();
    c->m_strSourceId = m_strSourceId;
    c->m_strSourceName = m_strSourceName;
    c->m_nAlarmType = m_nAlarmType;
    c->m_nAlarmStatus = m_nAlarmStatus;
    c->m_nTimesCount = m_nTimesCount;
    c->m_nAlarmTime = m_nAlarmTime;
    c->m_nAlarmLevel = m_nAlarmLevel;
    c->m_bPlaySoundLoop = m_bPlaySoundLoop;
    c->m_nLoopCount = m_nLoopCount;
    c->m_bAlarmAlwaysFlash = m_bAlarmAlwaysFlash;
    c->m_strNoticeSound = m_strNoticeSound;
    c->m_bLock = m_bLock;
    c->m_strMessage = m_strMessage;
    c->m_strAlarmId = m_strAlarmId;
    c->m_strSchemeName = m_strSchemeName;
    c->m_bAutoShowPic = m_bAutoShowPic;
    c->m_nCarColor = m_nCarColor;
    c->m_nCarNumColor = m_nCarNumColor;
    c->m_nWayNo = m_nWayNo;
    c->m_nPicPort = m_nPicPort;
    c->m_nPicPortY = m_nPicPortY;
    c->m_strPtsIp = m_strPtsIp;
    c->m_strPtsIpY = m_strPtsIpY;
    c->m_strPicMessage = m_strPicMessage;
    for (int i = 0; i < 6; ++i)
        c->m_strPicPath[i] = m_strPicPath[i];
    c->m_strRuleSound = m_strRuleSound;
    c->m_mapLinkVideo = m_mapLinkVideo;
    c->m_mapLinkAction = m_mapLinkAction;
    return c;
}

} // namespace Wyn
