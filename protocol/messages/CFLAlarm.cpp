#include "protocol/messages/CFLAlarm.h"

CFLAlarmRequest::CFLAlarmRequest() : CuKvRequest(OP_internalAlarm, 4224, 4224) {}

void CFLAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("status", status);
    fs.add("channelno", channelno);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("message", message);
}

CFLAlarmResponse::CFLAlarmResponse() : CuEmptyAnswer(OP_internalAlarm, true) {}
