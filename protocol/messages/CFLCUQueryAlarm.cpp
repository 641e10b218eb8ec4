#include "protocol/messages/CFLCUQueryAlarm.h"

CFLCUQueryAlarmRequest::CFLCUQueryAlarmRequest() : CuKvRequest(109, 1088, 1024) {}

void CFLCUQueryAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("userId", userId);
    fs.add("devid", devid);
    fs.add("channelno", channelno);
    fs.add("startTime", startTime);
    fs.add("endtime", endtime);
    fs.add("alarmLevel", alarmLevel);
    fs.add("source", source);
    fs.add("devtype", devtype);
    fs.add("type", type);
    fs.add("channelAlarmType", channelAlarmType);
    fs.add("planname", planname);
    fs.add("firstNo", firstNo);
    fs.add("count", count);
    fs.add("handle", handle);
}

CFLCUQueryAlarmResponse::CFLCUQueryAlarmResponse() : CuSeparateResponse(109) {}
