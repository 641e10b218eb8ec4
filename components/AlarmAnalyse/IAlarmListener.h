#pragma once
// Listener of the alarm-analysis component. It is called on the component's
// thread, in registration order, with the component's mutex held; messages,
// records and texts are valid only during the call (keep a reference or a copy).
#include "components/AlarmAnalyse/AlarmLinkInfo.h"

namespace Pavo {
class QueryAlarmMsg;
class ConfirmAlarmMsg;
class ADSReportAlarmMsg;
class ADSPeccancyAlarmMsg;
class QueryIvsbAlarmPicMsg;
} // namespace Pavo

// Kind of a template or scheme notice.
enum AlarmCtrl_Notify_MsgType_e {
    ALARMCTRL_NOTIFY_TEMPLATE_ADD = 1, // also: the template list was loaded
    ALARMCTRL_NOTIFY_TEMPLATE_DEL = 2,
    ALARMCTRL_NOTIFY_TEMPLATE_CHANGE = 3,
    ALARMCTRL_NOTIFY_SCHEME_ADD = 4, // also: the scheme list was loaded
    ALARMCTRL_NOTIFY_SCHEME_DEL = 5,
    ALARMCTRL_NOTIFY_SCHEME_CHANGE = 6
};

namespace Wyn {

class IAlarmListener {
public:
    virtual ~IAlarmListener() = default;
    // An analysed alarm that matched an open scheme.
    virtual int OnAlarmNotify(AlarmLinkInfo* info) = 0;
    // A reported alarm of type 1201 to 1299, before any analysis.
    virtual int OnSystemAlarmNotify(AlarmLinkInfo* info)
    {
        (void)info;
        return 0;
    }
    // Answer to SaveAlarmScheme: 0 saved, 1 failed, 3 the returned document did not parse.
    virtual int OnSaveAlarmScheme(int result, long long schemeId, const char* schemeName) = 0;
    // Answer to DelAlarmScheme: 0 deleted, 1 failed (name empty).
    virtual int OnDelAlarmScheme(int result, long long schemeId, const char* schemeName) = 0;
    // Template list loaded, template added, changed or deleted; name may be null.
    virtual int OnUpdateTimeTemplate(AlarmCtrl_Notify_MsgType_e kind, int templateId, const char* name) = 0;
    // Scheme list loaded, scheme added, changed or deleted by a server notice.
    virtual int OnUpdateAlarmScheme(AlarmCtrl_Notify_MsgType_e kind, long long schemeId, const char* schemeName,
                                    const char* message) = 0;
    virtual int OnQueryAlarm(Pavo::QueryAlarmMsg* msg)
    {
        (void)msg;
        return 0;
    }
    virtual int OnConfirmAlarm(Pavo::ConfirmAlarmMsg* msg)
    {
        (void)msg;
        return 0;
    }
    // A reported alarm of type 301 to 999 (intelligent video), before any analysis.
    virtual int OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                                 const char* deviceName, long long time, const char* message, const char* alarmData,
                                 int alarmDataLen, const char* picData, int picDataLen)
    {
        (void)cameraId, (void)alarmType, (void)eventType, (void)channelName, (void)deviceName, (void)time;
        (void)message, (void)alarmData, (void)alarmDataLen, (void)picData, (void)picDataLen;
        return 0;
    }
    // A reported alarm of type 8, 40 to 70 or 81 to 89, before the analysis.
    virtual int OnADSReportAlarm(Pavo::ADSReportAlarmMsg* msg)
    {
        (void)msg;
        return 0;
    }
    // A traffic-violation alarm, before the analysis.
    virtual int OnADSPeccancyAlarm(Pavo::ADSPeccancyAlarmMsg* msg)
    {
        (void)msg;
        return 0;
    }
    virtual int OnQueryIvsbPicData(Pavo::QueryIvsbAlarmPicMsg* msg) = 0;
};

} // namespace Wyn
