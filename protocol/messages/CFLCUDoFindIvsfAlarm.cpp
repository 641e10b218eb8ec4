#include "protocol/messages/CFLCUDoFindIvsfAlarm.h"

CFLCUDoFindIvsfAlarmRequest::CFLCUDoFindIvsfAlarmRequest() : CuKvRequest(OP_CU_DoFindIvsfAlarm, 256, 256) {}

void CFLCUDoFindIvsfAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("_devId", _devId);
    fs.add("_querySequence", _querySequence);
    fs.add("_beginNum", _beginNum);
    fs.add("_needCount", _needCount);
}
