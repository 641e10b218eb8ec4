#pragma once
// The key of an alarm source and the link-video and alarm-output entries the
// linkage window keeps for it.
#include <QMetaType>
#include <cstdint>
#include <cstring>
#include <string>

#include "components/AlarmAnalyse/AlarmLinkInfo.h"

namespace Wyn {

struct AlarmSource_t {
    std::string strAlarmSourceId;
    int32_t nAlarmType = 0;

    bool operator==(const AlarmSource_t& o) const
    {
        return nAlarmType == o.nAlarmType && strAlarmSourceId == o.strAlarmSourceId;
    }
    bool operator!=(const AlarmSource_t& o) const { return !(*this == o); }
    // Type as unsigned first, then the id byte-wise up to its first zero byte.
    bool operator<(const AlarmSource_t& o) const
    {
        if (uint32_t(nAlarmType) != uint32_t(o.nAlarmType))
            return uint32_t(nAlarmType) < uint32_t(o.nAlarmType);
        return std::strcmp(strAlarmSourceId.c_str(), o.strAlarmSourceId.c_str()) < 0;
    }
    // Whether the record belongs to this source.
    bool Matches(const AlarmLinkInfo* info) const
    {
        return info && info->m_nAlarmType == nAlarmType && info->m_strSourceId == strAlarmSourceId;
    }
    static AlarmSource_t Of(const AlarmLinkInfo* info)
    {
        AlarmSource_t k;
        if (info) {
            k.strAlarmSourceId = info->m_strSourceId;
            k.nAlarmType = info->m_nAlarmType;
        }
        return k;
    }
};

// One linked camera: preset, text, stay time, window (-1 none), second text, state (0 closed, 1 opened, 2 failed).
typedef AlarmLinkVideo AlarmLinkVideoInfo;
// One alarm output: text, duration (s), start of its running time, auto switch, on.
typedef AlarmLinkAction AlarmLinkOutInfo;

// Resets a link video entry; its second text stays.
inline void ResetLinkVideo(AlarmLinkVideoInfo& v)
{
    v.m_nPrePoint = 0;
    v.m_strDeviceName.clear();
    v.m_nStayTime = 0;
    v.nWndIndex = -1;
    v.nState = 0;
}

// Seconds since 1970 now; tests replace it.
typedef qint64 (*AlarmLinkClock)();
qint64 AlarmLinkNow();
void SetAlarmLinkClock(AlarmLinkClock clock);

} // namespace Wyn

Q_DECLARE_METATYPE(Wyn::AlarmSource_t)
