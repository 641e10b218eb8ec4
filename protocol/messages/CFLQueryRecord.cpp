#include "protocol/messages/CFLQueryRecord.h"

#include "protocol/messages/CuRecordQueryFields.h"

CFLQueryRecordRequest::CFLQueryRecordRequest() : CuKvRequest(OP_queryRecord, 192, 1024) {}

void CFLQueryRecordRequest::bind(CuFieldSet& fs)
{
    cuBindRecordQuery(fs, *this);
    fs.add("_streamIds", _streamIds);
    fs.add("remoteChnlIP", remoteChnlIP);
    fs.add("recordTypeList", recordTypeList);
    fs.add("flag", flag);
}
