#include "protocol/messages/CFLCUSystemAlarm.h"

CFLCUSystemAlarmRequest::CFLCUSystemAlarmRequest() : CuKvRequest(OP_cuSystemAlarm, 4224, 4224) {}

void CFLCUSystemAlarmRequest::bind(CuFieldSet& fs)
{
    bindSystemHead(fs);
    fs.add("message", message);
}
