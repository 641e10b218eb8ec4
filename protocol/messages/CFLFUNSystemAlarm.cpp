#include "protocol/messages/CFLFUNSystemAlarm.h"

CFLFUNSystemAlarmRequest::CFLFUNSystemAlarmRequest() : CuKvRequest(OP_funSystemAlarm, 4224, 4224) {}

void CFLFUNSystemAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("status", status);
    fs.add("subType", subType);
    fs.add("alarmLevel", alarmLevel);
    fs.add("alarmTime", alarmTime);
    fs.add("diskCapacity", diskCapacity);
    fs.add("usedCapacity", usedCapacity);
    fs.add("message", message);
}
