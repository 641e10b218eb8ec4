#include "protocol/messages/CFLDeleteRecord.h"

CFLDeleteRecordRequest::CFLDeleteRecordRequest() : CuKvRequest(OP_deleteRecord, 384, 384) {}

void CFLDeleteRecordRequest::bind(CuFieldSet& fs)
{
    fs.add("id", id);
    fs.add("ssId", ssId);
    fs.add("dbId", dbId);
    fs.add("handle", handle);
    fs.add("diskid", diskid);
    fs.add("filename", filename);
    bindUseless(fs);
}

CFLDeleteRecordResponse::CFLDeleteRecordResponse() : CuXmlResponse(OP_deleteRecord) {}

void CFLDeleteRecordResponse::bind(CuFieldSet& fs)
{
    fs.add("id", id, CuRequired);
    fs.add("ssId", ssId, CuRequired);
    fs.add("handle", handle, CuRequired);
    fs.add("diskid", diskid, CuRequired);
    fs.add("filename", filename, CuRequired);
}
