#include "protocol/messages/CFLCUAlarmUpdate.h"

CFLCUAlarmUpdateRequest::CFLCUAlarmUpdateRequest() : CuKvRequest(OP_cuAlarmUpdate, 2112, 2048) {}

void CFLCUAlarmUpdateRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("devid", devid);
    fs.add("type", type);
    fs.add("status", status);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("userId", userId);
    fs.add("username", username);
    fs.add("confirmTime", confirmTime);
    fs.add("alarmNewLevel", alarmNewLevel);
    fs.add("alarmId", alarmId);
    fs.add("message", message);
}
