#include "protocol/messages/CFLCUQueryRecord.h"

#include "protocol/messages/CuRecordQueryFields.h"

CFLCUQueryRecordRequest::CFLCUQueryRecordRequest() : CuKvRequest(OP_cuQueryRecord, 256, 1024) {}

void CFLCUQueryRecordRequest::bind(CuFieldSet& fs)
{
    cuBindRecordQuery(fs, *this);
    fs.add("_alarmId", _alarmId);
    fs.add("flag", flag);
    fs.add("nvrId", nvrId);
    fs.add("recordTypeList", recordTypeList);
    fs.add("driveNo", driveNo);
    fs.add("startCluster", startCluster);
    fs.add("bHint", bHint);
    fs.add("bStreamType", bStreamType);
}
