#pragma once
// Listener of the alarm-analysis component. Texts are UTF-8 and, like the
// data blocks, valid only during the call.
namespace Wyn {

class IAlarmListener {
public:
    virtual ~IAlarmListener() = default;
    // A reported alarm of type 301 to 999 (intelligent video), before any analysis.
    virtual int OnAlarmIvsNotify(const char* cameraId, int alarmType, int eventType, const char* channelName,
                                 const char* deviceName, long long time, const char* message, const char* alarmData,
                                 int alarmDataLen, const char* picData, int picDataLen) = 0;
};

} // namespace Wyn
