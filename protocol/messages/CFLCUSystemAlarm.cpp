#include "protocol/messages/CFLCUSystemAlarm.h"

CFLCUSystemAlarmRequest::CFLCUSystemAlarmRequest() : CuKvRequest(OP_cuSystemAlarm, 4224, 4224) {}

void CFLCUSystemAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("status", status);
    fs.add("subType", subType);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("message", message);
}
