#include "protocol/messages/CFLCUAlarmUpdateConfirm.h"

CFLCUAlarmUpdateConfirmRequest::CFLCUAlarmUpdateConfirmRequest() : CuKvRequest(OP_CU_AlarmUpdateConfirm, 4200, 4200) {}

void CFLCUAlarmUpdateConfirmRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("channel", channel);
    fs.add("type", type);
    fs.add("status", status);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("confirmTime", confirmTime);
    fs.add("message", message);
    fs.add("userId", userId);
    fs.add("alarmId", alarmId);
    fs.add("alarmNewLevel", alarmNewLevel);
}
