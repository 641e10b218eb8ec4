#pragma once
// One analysed alarm with its linkage: how to sound it and which video
// channels and alarm outputs its matched rule links to it.
#include <cstdint>
#include <map>
#include <string>

#include "qbx/DRefObj.h"

namespace Wyn {

struct AlarmLinkVideo {
    int32_t m_nPrePoint = 0;
    std::string m_strDeviceName;
    int32_t m_nStayTime = 0;
    // Kept by the alarm linkage module: its video window (-1 none), a text and a state
    // (0 closed, 1 opened, 2 failed).
    int32_t nWndIndex = -1;
    std::string strLinkText;
    int32_t nState = 0;
};

struct AlarmLinkAction {
    std::string m_strDeviceName;
    int32_t m_nStayTime = 0;
    // Kept by the alarm linkage module: when it switched the output on (seconds since 1970).
    int64_t nStartTime = 0;
    bool m_bAutoOpen = false;
    // Kept by the alarm linkage module: whether it switched the output on.
    bool bOn = false;
};

// Channel ids compared field by field at "$": fewer fields first, then the
// first differing field decides, the shorter first, equal lengths byte-wise.
struct AlarmChannelIdLess {
    bool operator()(const std::string& a, const std::string& b) const;
};

class AlarmLinkInfo : public qbx::DRefObj {
public:
    AlarmLinkInfo() = default;
    const char* GetObjInfo() const override { return "AlarmLinkInfo"; }
    // A new record (count 1) with every field of this one.
    AlarmLinkInfo* Copy() const;

    std::string m_strSourceId;
    std::string m_strSourceName;
    int32_t m_nAlarmType = 0;
    int32_t m_nAlarmStatus = 0;
    // Kept by the alarm linkage module: how often the alarm came.
    int32_t m_nTimesCount = 0;
    int64_t m_nAlarmTime = 0;
    int32_t m_nAlarmLevel = 0;
    bool m_bPlaySoundLoop = false;
    int32_t m_nLoopCount = -1;
    bool m_bAlarmAlwaysFlash = false;
    std::string m_strNoticeSound;
    // Kept by the alarm linkage module: the alarm is locked on screen.
    bool m_bLock = false;
    std::string m_strMessage;
    std::string m_strAlarmId;
    std::string m_strSchemeName;
    bool m_bAutoShowPic = false;
    int32_t m_nCarColor = 0, m_nCarNumColor = 0, m_nWayNo = 0, m_nPicPort = 0, m_nPicPortY = 0;
    std::string m_strPtsIp, m_strPtsIpY;
    std::string m_strPicMessage;
    std::string m_strPicPath[6];
    std::string m_strRuleSound;
    std::map<std::string, AlarmLinkVideo, AlarmChannelIdLess> m_mapLinkVideo;
    std::map<std::string, AlarmLinkAction> m_mapLinkAction;

protected:
    ~AlarmLinkInfo() override = default;
};

} // namespace Wyn
