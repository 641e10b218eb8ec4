#include "protocol/messages/CFLCUQueryRecord.h"

CFLCUQueryRecordRequest::CFLCUQueryRecordRequest() : CuKvRequest(OP_cuQueryRecord, 256, 1024) {}

void CFLCUQueryRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("begintime", begintime);
    fs.add("endtime", endtime);
    fs.add("cameraid", cameraid);
    fs.add("source", source);
    fs.add("type", type);
    fs.add("_queryDiskPath", _queryDiskPath);
    fs.add("cardinfo", cardinfo);
    fs.add("_subStream", _subStream);
    fs.add("_beginIndex", _beginIndex);
    fs.add("_endIndex", _endIndex);
    fs.add("_alarmId", _alarmId);
    fs.add("flag", flag);
    fs.add("nvrId", nvrId);
    fs.add("recordTypeList", recordTypeList);
    fs.add("driveNo", driveNo);
    fs.add("startCluster", startCluster);
    fs.add("bHint", bHint);
    fs.add("bStreamType", bStreamType);
}

CFLCUQueryRecordResponse::CFLCUQueryRecordResponse() : CuSeparateResponse(OP_cuQueryRecord) {}
