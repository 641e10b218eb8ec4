// Device operations through the GB/T 28181 module and their answers.
#include "components/Ptz/CPtz.h"

#include <memory>
#include <new>

#include "components/Ptz/CallbackInfoPtz.h"
#include "qbx/DPrintLog.h"
#include "qbx/DStr.h"
#include "sdk/Src/IPavoGbt28181.h"
#include "sdk/Src/PavoRecords.h"

namespace Wyn {

namespace {

const char* Text(const char* s)
{
    return s ? s : "(null)";
}

} // namespace

// After a request the module took, the lock entry named by the device id counts as active.
#define PTZ_DEVICE_CALL(call)                                                                                          \
    do {                                                                                                               \
        if (!m_gbt)                                                                                                    \
            return -1;                                                                                                 \
        const int rc = m_gbt->call;                                                                                    \
        if (rc >= 0)                                                                                                   \
            RefreshLock(deviceId);                                                                                     \
        return rc;                                                                                                     \
    } while (0)

int CPtz::AdjustTime(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "AdjustTime: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(AdjustTime(deviceId, secondId));
}

int CPtz::GetDeviceStatusInfo(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "GetDeviceStatusInfo: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(GetDeviceStatusInfo(deviceId, secondId));
}

int CPtz::GetDeviceInfo(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "GetDeviceInfo: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(GetDeviceInfo(deviceId, secondId));
}

int CPtz::StartManualRecording(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "StartManualRecording: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(StartManualRecord(deviceId, secondId));
}

int CPtz::StopManualRecording(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "StopManualRecording: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(StopManualRecord(deviceId, secondId));
}

int CPtz::DeviceRecovery(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "DeviceRecovery: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(DeviceRecovery(deviceId, secondId, 0, 0));
}

int CPtz::StopRecovery(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "StopRecovery: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(StopRecovery(deviceId, secondId, 0, 0));
}

int CPtz::DeviceAlarmReset(const char* deviceId, const char* secondId)
{
    PTZ_DEVICE_CALL(DeviceAlarmReset(deviceId, secondId, 0, 0));
}

int CPtz::DeviceReboot(const char* deviceId, const char* secondId)
{
    QBX_TRACE("", "RestartDevice: szDevId is %s", Text(deviceId));
    PTZ_DEVICE_CALL(DeviceReboot(deviceId, secondId));
}

#undef PTZ_DEVICE_CALL

void CPtz::OnDeviceAnswer(qbx::DMessage* m)
{
    Pavo::PavoCBMessage* record = static_cast<CallbackInfoPtz*>(m)->Record();
    if (!record)
        return;
    const int result = record->nResult;
    switch (record->nCmd) {
    case Pavo::PAVO_CMD_GET_DEVICE_INFO_EX: {
        // The record is the component's: listeners read it during the call.
        std::unique_ptr<DeviceInfoMsg_s> info(new (std::nothrow) DeviceInfoMsg_s());
        if (!info)
            return;
        Pavo::GetDeviceInfoMsg* r = dynamic_cast<Pavo::GetDeviceInfoMsg*>(record);
        if (r && result == 0) {
            const char* texts[14] = {r->szDevId,    r->szSN,           r->szDevType,  r->szManu,    r->szModel,
                                     r->szFirmware, r->szMaxCamera,    r->szMaxAlarm, r->szDiskNum, r->szDiskTotal,
                                     r->szDiskUsed, r->szDiskRemained, r->szEncode,   r->szRecord};
            for (int i = 0; i < 14; ++i)
                qbx::DStr::strcpy_x(info->text[i], sizeof info->text[i], texts[i]);
        }
        ForEachListener([&](IPtzListener* l) { l->OnDeviceInfoResult(info.get(), result); });
        break;
    }
    case Pavo::PAVO_CMD_GET_DEVICE_STATUS_INFO_EX: {
        std::unique_ptr<DeviceStatusInfoMsg_s> status(new (std::nothrow) DeviceStatusInfoMsg_s());
        if (!status)
            return;
        Pavo::GetDeviceStatusInfoMsg* r = dynamic_cast<Pavo::GetDeviceStatusInfoMsg*>(record);
        if (r && result == 0) {
            const char* head[3] = {r->szFirstStatus, r->szEncode, r->szRecord};
            const char* tail[8] = {r->szDevId,    r->szStatus,       r->szAlarmNum, r->szOnline,
                                   r->szAlarmId1, r->szAlarmStatus1, r->szAlarmId2, r->szAlarmStatus2};
            for (int i = 0; i < 3; ++i)
                qbx::DStr::strcpy_x(status->head[i], sizeof status->head[i], head[i]);
            qbx::DStr::strcpy_x(status->wide, sizeof status->wide, r->szDeviceTime);
            for (int i = 0; i < 8; ++i)
                qbx::DStr::strcpy_x(status->tail[i], sizeof status->tail[i], tail[i]);
        }
        ForEachListener([&](IPtzListener* l) { l->OnDeviceStatusInfoResult(status.get(), result); });
        break;
    }
    case Pavo::PAVO_CMD_START_MANUAL_RECORD:
        ForEachListener([&](IPtzListener* l) { l->OnStartManualRecordResult(result); });
        break;
    case Pavo::PAVO_CMD_STOP_MANUAL_RECORD:
        ForEachListener([&](IPtzListener* l) { l->OnStopManualRecordResult(result); });
        break;
    case Pavo::PAVO_CMD_DEVICE_RECOVERY:
        ForEachListener([&](IPtzListener* l) { l->OnDeviceRecoveryResult(result); });
        break;
    case Pavo::PAVO_CMD_STOP_RECOVERY:
        ForEachListener([&](IPtzListener* l) { l->OnStopRecoveryResult(result); });
        break;
    case Pavo::PAVO_CMD_DEVICE_ALARM_RESET:
        ForEachListener([&](IPtzListener* l) { l->OnDeviceAlarmResetResult(result); });
        break;
    case Pavo::PAVO_CMD_DEVICE_REBOOT:
        ForEachListener([&](IPtzListener* l) { l->OnDeviceRebootResult(result); });
        break;
    case Pavo::PAVO_CMD_GBT_DEVICE_ALARM_NOTIFY:
        ForEachListener([&](IPtzListener* l) { l->OnDeviceAlarmNotify(result); });
        break;
    default: break;
    }
}

} // namespace Wyn
