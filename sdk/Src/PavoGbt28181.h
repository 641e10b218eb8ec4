#pragma once
#include "sdk/Src/IPavoGbt28181.h"
#include "sdk/Src/PavoFuncBase.h"

namespace Pavo {

class PavoGbt28181 : public PavoFuncBaseImp<IPavoGbt28181> {
public:
    explicit PavoGbt28181(PavoEntityImpl* entity) : PavoFuncBaseImp<IPavoGbt28181>(entity) {}
    int GetModuleType() override { return PAVO_FUNC_GBT28181; }

    int AdjustTime(const char* deviceId, const char* time) override;
    int GetDeviceStatusInfo(const char* deviceId, const char* serial) override;
    int GetDeviceInfo(const char* deviceId, const char* serial) override;
    int StartManualRecord(const char* deviceId, const char* serial) override;
    int StopManualRecord(const char* deviceId, const char* serial) override;
    int DeviceRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) override;
    int StopRecovery(const char* deviceId, const char* serial, int recoveryType, int channel) override;
    int DeviceAlarmReset(const char* deviceId, const char* serial, int resetType, int channel) override;
    int DeviceReboot(const char* deviceId, const char* serial) override;
    int GetDecorderDeviceStatusInfo(const char* deviceId) override;
    int GetDecorderDeviceInfo(const char* deviceId) override;
    int DecorderDeviceReboot(const char* deviceId) override;

private:
    // Record T of cmd with the device id and, when given, the serial number.
    template <class T>
    int Send(int cmd, const char* deviceId, const char* serial, int target, int a = 0, int b = 0);
};

} // namespace Pavo
