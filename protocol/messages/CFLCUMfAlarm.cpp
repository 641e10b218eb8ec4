#include "protocol/messages/CFLCUMfAlarm.h"

#include "protocol/messages/CheckpointFields.h"

CFLCUMfAlarmRequest::CFLCUMfAlarmRequest() : CuKvRequest(OP_cuMfAlarm, 4224, 4224) {}

void CFLCUMfAlarmRequest::bind(CuFieldSet& fs)
{
    cuBindAlarmHead(fs, *this);
    fs.add("mfAlarmMsg1", mfAlarmMsg1);
    fs.add("mfAlarmMsg2", mfAlarmMsg2);
    fs.add("omtype", omtype);
    fs.add("message", message);
}
