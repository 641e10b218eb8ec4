#include "protocol/messages/CFLAlarm.h"

#include "protocol/messages/CheckpointFields.h"

CFLAlarmRequest::CFLAlarmRequest() : CuKvRequest(OP_internalAlarm, 4224, 4224) {}

void CFLAlarmRequest::bind(CuFieldSet& fs)
{
    cuBindAlarmHead(fs, *this);
    fs.add("message", message);
}
