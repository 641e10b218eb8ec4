#include "protocol/messages/CFLQueryRecord.h"

CFLQueryRecordRequest::CFLQueryRecordRequest() : CuKvRequest(OP_queryRecord, 192, 1024) {}

void CFLQueryRecordRequest::bind(CuFieldSet& fs)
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
    fs.add("_streamIds", _streamIds);
    fs.add("remoteChnlIP", remoteChnlIP);
    fs.add("recordTypeList", recordTypeList);
    fs.add("flag", flag);
}

CFLQueryRecordResponse::CFLQueryRecordResponse() : CuSeparateResponse(OP_queryRecord) {}
