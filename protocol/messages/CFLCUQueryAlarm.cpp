#include "protocol/messages/CFLCUQueryAlarm.h"

CFLCUQueryAlarmRequest::CFLCUQueryAlarmRequest() : CuAlarmQuery(109) {}

void CFLCUQueryAlarmRequest::bind(CuFieldSet& fs)
{
    bindQuery(fs);
    fs.add("handle", handle);
}

CFLCUQueryAlarmResponse::CFLCUQueryAlarmResponse() : CuSeparateResponse(109) {}
