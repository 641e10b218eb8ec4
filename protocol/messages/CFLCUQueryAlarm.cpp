#include "protocol/messages/CFLCUQueryAlarm.h"

CFLCUQueryAlarmRequest::CFLCUQueryAlarmRequest() : CuAlarmQuery(OP_cuQueryAlarm) {}

void CFLCUQueryAlarmRequest::bind(CuFieldSet& fs)
{
    bindQuery(fs);
    fs.add("handle", handle);
}
