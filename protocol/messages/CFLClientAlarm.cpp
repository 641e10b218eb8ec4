#include "protocol/messages/CFLClientAlarm.h"

CFLClientAlarmRequest::CFLClientAlarmRequest() : CuKvRequest(OP_CU_ClientAlarm, 2112, 2112) {}

void CFLClientAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("deviceId", deviceId);
    fs.add("messageData", messageData);
    fs.add("type", type);
    fs.add("status", status);
    fs.add("channel", channel);
    fs.add("alarmTime", alarmTime);
    fs.add("clientID", clientID);
}
