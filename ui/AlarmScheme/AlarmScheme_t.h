#pragma once
// The in-memory alarm scheme record and its parts, copied by value.
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace Wyn {

// What the wizard edits; the list also keeps 2 (a status change) and -1 (none).
enum Operator_Scheme_e {
    OPERATOR_SCHEME_NONE = -1,
    OPERATOR_SCHEME_ADD = 0,
    OPERATOR_SCHEME_MODIFY = 1,
    OPERATOR_SCHEME_STATUS = 2
};

struct TimeSection {
    int32_t nBeginHour = 0, nBeginMinute = 0, nBeginSecond = 0;
    int32_t nEndHour = 23, nEndMinute = 59, nEndSecond = 59;
    int32_t nLevel = 1;
};

struct AlarmTypeSound {
    int32_t nAlarmType = 0;
    std::string strName;
    std::string strSoundFile;
};

// A linked alarm output (flag: 1 starts automatically) or camera (flag: preset, 0 none).
struct AlarmLinkChannel_t {
    std::string strChannelId;
    std::string strChannelName;
    int32_t nFlag = 0;
    int32_t nStayTime = 20;
};

typedef std::list<AlarmLinkChannel_t> VideoLinkList;
typedef std::list<AlarmLinkChannel_t> ActionLinkList;

struct AlarmSchemeSource_t {
    std::string strDeviceId;
    std::string strName;
    std::string strAlarmTypeName;
    int32_t nChannelIndex = -1;
    int32_t nInputIndex = -1;
    int32_t nAlarmType = 0;
    VideoLinkList lstLinkVideos;
    ActionLinkList lstLinkActions;
    std::string strSoundFile;
};

struct AlarmScheme_t {
    AlarmScheme_t() { Reset(); }
    void Reset();

    int32_t nStatus = 0;
    int64_t nSchemeId = 0;
    std::string strName;
    std::string strDescription;
    int32_t bMapFlash = 1;
    int32_t bLoopPlay = 0;
    int32_t nSoundMode = -1;
    int32_t bAutoPicture = 0;
    int32_t nTemplateId = 0;
    int32_t nDivide = 0;
    int32_t nOtherLevel = 1;
    std::vector<TimeSection> vecTimeSections;
    std::map<int32_t, AlarmTypeSound> mapSoundTable;
    std::list<AlarmSchemeSource_t> lstSources;
};

} // namespace Wyn
