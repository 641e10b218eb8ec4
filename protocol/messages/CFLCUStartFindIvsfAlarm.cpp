#include "protocol/messages/CFLCUStartFindIvsfAlarm.h"

CFLCUStartFindIvsfAlarmRequest::CFLCUStartFindIvsfAlarmRequest() : CuKvRequest(OP_CU_StartFindIvsfAlarm, 256, 256) {}

void CFLCUStartFindIvsfAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_address", _address);
    fs.add("_startTime", _startTime);
    fs.add("_endTime", _endTime);
    fs.add("_alarmType", _alarmType);
}
