#include "protocol/messages/CFLCUAlarm.h"

CFLCUAlarmRequest::CFLCUAlarmRequest() : CuKvRequest(OP_cuAlarm, 4224, 4224) {}

void CFLCUAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("status", status);
    fs.add("channelno", channelno);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("gpsType", gpsType);
    fs.add("picPath", picPath);
    fs.add("lastTime", lastTime);
    fs.add("message", message);
}

CFLCUAlarmResponse::CFLCUAlarmResponse() : CuEmptyAnswer(OP_cuAlarm, true) {}
