#include "protocol/messages/CFLCUMfAlarm.h"

CFLCUMfAlarmRequest::CFLCUMfAlarmRequest() : CuKvRequest(OP_cuMfAlarm, 4224, 4224) {}

void CFLCUMfAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("status", status);
    fs.add("channelno", channelno);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("devtype", devtype);
    fs.add("id", id);
    fs.add("mfAlarmMsg1", mfAlarmMsg1);
    fs.add("mfAlarmMsg2", mfAlarmMsg2);
    fs.add("omtype", omtype);
    fs.add("message", message);
}

CFLCUMfAlarmResponse::CFLCUMfAlarmResponse() : CuEmptyAnswer(OP_cuMfAlarm, true) {}
