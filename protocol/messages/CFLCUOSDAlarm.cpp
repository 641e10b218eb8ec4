#include "protocol/messages/CFLCUOSDAlarm.h"

CFLCUOSDAlarmRequest::CFLCUOSDAlarmRequest() : CuKvRequest(OP_cuOsdAlarm, 4224, 4224) {}

void CFLCUOSDAlarmRequest::bind(CuFieldSet& fs)
{
    fs.add("channelno", channelno);
    fs.add("id", id);
    fs.add("message", message);
}
