#include "protocol/messages/CFLCUStopFindIvsfAlarm.h"

CFLCUStopFindIvsfAlarmRequest::CFLCUStopFindIvsfAlarmRequest() : CuKvRequest(OP_CU_StopFindIvsfAlarm, 256, 256) {}

void CFLCUStopFindIvsfAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_querySequence", _querySequence);
}
