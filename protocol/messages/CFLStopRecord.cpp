#include "protocol/messages/CFLStopRecord.h"

CFLStopRecordRequest::CFLStopRecordRequest() : CuKvRequest(OP_stopRecord, 128, 128) {}

void CFLStopRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("type", type);
    fs.add("cameraid", cameraid);
    fs.add("alarmTime", alarmTime);
    fs.add("_isRepair", _isRepair);
    fs.add("_endTime", _endTime);
}
