#include "sdk/Src/PavoGbt28181.h"
#include "sdk/Src/PavoRecords.h"
#include <type_traits>

namespace Pavo {

template <class T>
int PavoGbt28181::Send(int cmd, const char* deviceId, const char* serial, int target, int a, int b)
{
    if (!deviceId)
        return -1;
    return PostWith<T>(cmd, target, [&](T& r) {
        CopyText(r.szDeviceId, deviceId);
        if (serial)
            CopyText(r.szExtText, serial);
        if constexpr (std::is_same<T, DeviceAlarmResetMsg>::value) {
            r.nResetType = a;
            r.nChannel = b;
        } else if constexpr (std::is_same<T, DeviceRecoveryMsg>::value || std::is_same<T, StopRecoveryMsg>::value) {
            r.nRecoveryType = a;
            r.nChannel = b;
        }
    });
}

int PavoGbt28181::AdjustTime(const char* deviceId, const char* time)
{
    if (!deviceId || !time || GateClosed())
        return -1;
    PavoFuncRequest req = Request<AdjustTimeMsg>();
    AdjustTimeMsg* r = req.Get<AdjustTimeMsg>();
    if (!r)
        return -1;
    CopyText(r->szDeviceId, deviceId);
    CopyText(r->szTime, time);
    return req.Post(PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::GetDeviceStatusInfo(const char* deviceId, const char* serial)
{
    return Send<GetDeviceStatusInfoExMsg>(PAVO_CMD_GET_DEVICE_STATUS_INFO_EX, deviceId, serial, PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::GetDeviceInfo(const char* deviceId, const char* serial)
{
    return Send<GetDeviceInfoExMsg>(PAVO_CMD_GET_DEVICE_INFO_EX, deviceId, serial, PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::StartManualRecord(const char* deviceId, const char* serial)
{
    return Send<StartManualRecordMsg>(PAVO_CMD_START_MANUAL_RECORD, deviceId, serial, PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::StopManualRecord(const char* deviceId, const char* serial)
{
    return Send<StopManualRecordMsg>(PAVO_CMD_STOP_MANUAL_RECORD, deviceId, serial, PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::DeviceRecovery(const char* deviceId, const char* serial, int recoveryType, int channel)
{
    return Send<DeviceRecoveryMsg>(PAVO_CMD_DEVICE_RECOVERY, deviceId, serial, PAVO_MDL_SERVER_MGR, recoveryType,
                                   channel);
}

int PavoGbt28181::StopRecovery(const char* deviceId, const char* serial, int recoveryType, int channel)
{
    return Send<StopRecoveryMsg>(PAVO_CMD_STOP_RECOVERY, deviceId, serial, PAVO_MDL_SERVER_MGR, recoveryType, channel);
}

int PavoGbt28181::DeviceAlarmReset(const char* deviceId, const char* serial, int resetType, int channel)
{
    return Send<DeviceAlarmResetMsg>(PAVO_CMD_DEVICE_ALARM_RESET, deviceId, serial, PAVO_MDL_SERVER_MGR, resetType,
                                     channel);
}

int PavoGbt28181::DeviceReboot(const char* deviceId, const char* serial)
{
    return Send<DeviceRebootMsg>(PAVO_CMD_DEVICE_REBOOT, deviceId, serial, PAVO_MDL_SERVER_MGR);
}

int PavoGbt28181::GetDecorderDeviceStatusInfo(const char* deviceId)
{
    return Send<GetDecorderDeviceStatusInfoExMsg>(PAVO_CMD_GET_DECORDER_DEVICE_STATUS_INFO_EX, deviceId, nullptr,
                                                  PAVO_MDL_CMS);
}

int PavoGbt28181::GetDecorderDeviceInfo(const char* deviceId)
{
    return Send<GetDecorderDeviceInfoExMsg>(PAVO_CMD_GET_DECORDER_DEVICE_INFO_EX, deviceId, nullptr, PAVO_MDL_CMS);
}

int PavoGbt28181::DecorderDeviceReboot(const char* deviceId)
{
    return Send<DecorderDeviceRebootMsg>(PAVO_CMD_DECORDER_DEVICE_REBOOT, deviceId, nullptr, PAVO_MDL_CMS);
}

} // namespace Pavo
