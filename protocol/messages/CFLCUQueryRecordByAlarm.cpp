#include "protocol/messages/CFLCUQueryRecordByAlarm.h"

CFLCUQueryRecordByAlarmRequest::CFLCUQueryRecordByAlarmRequest() : CuKvRequest(OP_cuRecQueryByAlarm, 256, 1024) {}

void CFLCUQueryRecordByAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("planId", planId);
    fs.add("alarmTime", alarmTime);
}
