#pragma once
// GB/T 28181 device function module (type 12).
#include "sdk/Src/IPavoFuncBase.h"

namespace Pavo {

class IPavoGbt28181 : public IPavoFuncBase {
public:
    virtual int AdjustTime(const char* deviceId, const char* time) = 0;
    virtual int GetDeviceStatusInfo(const char* deviceId, const char* serial) = 0;
    virtual int GetDeviceInfo(const char* deviceId, const char* serial) = 0;
    virtual int StartManualRecord(const char* deviceId, const char* serial) = 0;
    virtual int StopManualRecord(const char* deviceId, const char* serial) = 0;
    virtual int DeviceRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) = 0;
    virtual int StopRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) = 0;
    virtual int DeviceAlarmReset(const char* deviceId, const char* serial, int resetType, int channel) = 0;
    virtual int DeviceReboot(const char* deviceId, const char* serial) = 0;
    virtual int GetDecorderDeviceStatusInfo(const char* deviceId) = 0;
    virtual int GetDecorderDeviceInfo(const char* deviceId) = 0;
    virtual int DecorderDeviceReboot(const char* deviceId) = 0;
};

} // namespace Pavo
