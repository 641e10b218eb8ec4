#include "protocol/messages/CFLCUAlarm.h"

CFLCUAlarmRequest::CFLCUAlarmRequest() : CuKvRequest(OP_cuAlarm, 4224, 4224) {}

void CFLCUAlarmRequest::bind(CuFieldSet& fs)
{
    bindAlarmHead(fs);
    fs.add("gpsType", gpsType);
    fs.add("picPath", picPath);
    fs.add("lastTime", lastTime);
    fs.add("message", message);
}
