#include "protocol/messages/CFLCUQueryRecordByAlarmInfo.h"

CFLCUQueryRecordByAlarmInfoRequest::CFLCUQueryRecordByAlarmInfoRequest()
    : CuKvRequest(OP_queryRecordByAlarmInfo, 256, 1024)
{
}

void CFLCUQueryRecordByAlarmInfoRequest::bind(CuFieldSet& fs)
{
    fs.add("AlarmID", AlarmID);
    fs.add("DeviceID", DeviceID);
}
