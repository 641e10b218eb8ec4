#include "protocol/messages/CFLPeccancyAlarm.h"

CFLPeccancyAlarmRequest::CFLPeccancyAlarmRequest() : CuKvRequest(OP_peccancyAlarm, 4224, 4224) {}

void CFLPeccancyAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("type", type);
    fs.add("alarmTime", alarmTime);
    fs.add("id", id);
    fs.add("areaId", areaId);
    fs.add("areaType", areaType);
    fs.add("driverId", driverId);
    fs.add("currentSpeed", currentSpeed);
    fs.add("message", message);
    fs.add("diffSpeed", diffSpeed);
    fs.add("diffAlarmTime", diffAlarmTime);
    fs.add("limitSpeed", limitSpeed);
    fs.add("code", code);
    fs.add("longitude", longitude);
    fs.add("latidude", latidude);
    fs.add("State", State);
    fs.add("chnId", chnId);
    fs.add("devName", devName);
    fs.add("AlarmID", AlarmID);
}
